// Player: one seat of a match. Every card in a pile, and the hero, is in `cards_all`; a card is in at most one pile.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "match/data/game_action.h"
#include "match/model/card_map.h"

namespace DravikEngine {

// One thing that a seat did in its turn.
struct ActionHistory {
  std::uint16_t type = GameAction::None;
  Id card_id;
  Uid card_uid;
  Uid target_uid;
  Id ability_id;
  int target_id = 0;
  Slot slot;

  bool operator==(const ActionHistory&) const = default;
};

class Player : public TraitsAndStatuses {
 public:
  int player_id = 0;
  std::string username;
  std::string avatar;
  std::string cardback;
  std::string deck;
  bool is_ai = false;
  int ai_level = 0;
  bool connected = false;
  bool ready = false;

  int hp = 0;
  int hp_max = 0;
  int mana = 0;
  int mana_max = 0;
  int kill_count = 0;

  CardMap cards_all;
  Card* hero = nullptr;
  Pile cards_deck;  // The first is drawn first.
  Pile cards_hand;
  Pile cards_board;
  Pile cards_equip;
  Pile cards_discard;
  Pile cards_secret;
  Pile cards_temp;

  std::vector<ActionHistory> history_list;

  static constexpr std::array kPiles = {&Player::cards_deck,  &Player::cards_hand,    &Player::cards_board,
                                        &Player::cards_equip, &Player::cards_discard, &Player::cards_secret,
                                        &Player::cards_temp};

  explicit Player(int id) : player_id(id) {}

  // Copies what the rules need: not who sits here, nor the history.
  static void Clone(const Player& source, Player& dest);

  bool IsReady() const { return ready && !cards_all.empty(); }
  bool IsConnected() const { return connected || is_ai; }
  bool IsDead() const { return hp <= 0 || (cards_hand.empty() && cards_board.empty() && cards_deck.empty()); }

  // Null for a type that names no pile.
  const Pile* GetPile(PileType type) const;
  Pile* GetPile(PileType type) { return const_cast<Pile*>(std::as_const(*this).GetPile(type)); }

  Card* GetCard(const Uid& uid) const { return cards_all.Find(uid); }
  Card* GetHandCard(const Uid& uid) const { return FindCard(cards_hand, uid); }
  Card* GetBoardCard(const Uid& uid) const { return FindCard(cards_board, uid); }
  Card* GetEquipCard(const Uid& uid) const { return FindCard(cards_equip, uid); }
  Card* GetDeckCard(const Uid& uid) const { return FindCard(cards_deck, uid); }
  Card* GetDiscardCard(const Uid& uid) const { return FindCard(cards_discard, uid); }
  // Inline, as the listing of moves asks it for every slot of the board.
  Card* GetSlotCard(Slot slot) const {
    for (Card* card : cards_board) {
      if (card->slot == slot) return card;
    }
    return nullptr;
  }
  Card* GetBearerCard(const Card* equipment) const;
  bool IsOnBoard(const Card* card) const { return card && GetBoardCard(card->uid); }
  // The deck's card ids, as "a,b,a,".
  std::string GetAllCardsList() const;

  static bool HasCard(const Pile& pile, const Card* card) { return std::ranges::find(pile, card) != pile.end(); }
  static void AddCard(Pile& pile, Card* card) { pile.push_back(card); }
  static void RemoveCard(Pile& pile, const Card* card);
  void RemoveCardFromAllGroups(const Card* card);
  void UnequipFromAllCards(const Card* equip);
  // From wherever it is, to the end of one of this player's piles.
  void MoveCardTo(Pile& pile, Card* card);
  void RemoveAllCards();

  // Null and Slot::None when there is nothing to pick from.
  static Card* GetRandomCard(const Pile& pile);
  Slot GetRandomSlot() const { return Slot::GetRandom(player_id); }
  Slot GetRandomEmptySlot() const { return PickSlot(false); }
  Slot GetRandomOccupiedSlot() const { return PickSlot(true); }

  // These append to `list_mem`, and return it.
  std::vector<Slot>& GetEmptySlots(std::vector<Slot>& list_mem) const { return ListSlots(false, list_mem); }
  std::vector<Slot>& GetOccupiedSlots(std::vector<Slot>& list_mem) const { return ListSlots(true, list_mem); }

  // Unlike a card's, this does not count ongoing traits.
  bool HasTrait(Id id) const { return GetTrait(id); }
  bool HasTrait(const TraitData* trait) const { return trait && HasTrait(trait->key); }

  // A cost that the player chooses is paid later, when it is chosen.
  bool CanPayMana(const Card* card) const { return mana >= card->GetMana() || card->Data()->IsDynamicManaCost(); }
  void PayMana(const Card* card);
  bool CanPayAbility(const Card* card, const AbilityData* ability) const {
    return !(card->exhausted && ability->exhaust) && mana >= ability->mana_cost;
  }

  // `details` are the ability, if there was one, and the card, player or slot that was the target, if there was one.
  void AddHistory(std::uint16_t type, const Card* card, const auto&... details) {
    [[maybe_unused]] ActionHistory& entry = history_list.emplace_back(ActionHistory{type, card->card_id, card->uid});
    (Note(entry, details), ...);
  }

 private:
  static void Note(ActionHistory& entry, const AbilityData* ability) { entry.ability_id = ability->key; }
  static void Note(ActionHistory& entry, const Card* target) { entry.target_uid = target->uid; }
  static void Note(ActionHistory& entry, const Player* target) { entry.target_id = target->player_id; }
  static void Note(ActionHistory& entry, Slot target) { entry.slot = target; }

  bool IsOccupied(Slot slot) const { return GetSlotCard(slot); }
  std::vector<Slot>& ListSlots(bool occupied, std::vector<Slot>& list) const;
  Slot PickSlot(bool occupied) const;
};

}  // namespace DravikEngine
