// Game: the whole state of one match, and the one judge of what is legal in it.
//
// The server's is authoritative; clients hold a copy from the last snapshot, and the computer opponent searches
// clones. The queries allocate nothing, take null for "no such card", and do not ask whose turn it is.
#pragma once

#include <memory>
#include <string>

#include "base/binary.h"
#include "match/model/game_settings.h"
#include "match/model/player.h"

namespace DravikEngine {

// A set of a handful of values, in order of insertion.
template <class T>
class SmallSet {
 public:
  bool contains(const T& value) const { return std::ranges::find(values_, value) != values_.end(); }
  void insert(const T& value) {
    if (!contains(value)) values_.push_back(value);
  }
  void clear() { values_.clear(); }
  bool empty() const { return values_.empty(); }
  std::size_t size() const { return values_.size(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  bool operator==(const SmallSet&) const = default;

 private:
  friend class SnapshotReader;

  std::vector<T> values_;
};

// All of a match but its seats.
struct GameValues {
  std::string game_uid;
  GameSettings settings;
  int first_player = 0;
  int current_player = 0;  // Once the match has ended: the winner, or -1 for a draw.
  int turn_count = 0;
  float turn_timer = 0;
  GameState state = GameState::Connecting;
  GamePhase phase = GamePhase::None;

  SelectorType selector = SelectorType::None;
  int selector_player_id = 0;
  Id selector_ability_id;
  Uid selector_caster_uid;

  // Forgotten at each turn's start, but for `rolled_value`.
  Uid last_played;
  Uid last_target;
  Uid last_destroyed;
  Uid last_summoned;
  Uid ability_triggerer;
  int rolled_value = 0;
  int selected_value = 0;
  SmallSet<Id> ability_played;
  SmallSet<Uid> cards_attacked;

  bool operator==(const GameValues&) const = default;
};

class Game : public GameValues {
 public:
  static constexpr ObjectType kObjectType{"Game", 1};

  std::vector<Player> players;

  // To be cloned or read into.
  Game() = default;
  Game(std::string uid, int nb_players);
  Game(Game&&) = default;
  Game& operator=(Game&&) = default;

  // A deep copy, but for what Player::Clone leaves out. Allocates only where `dest` lacks room.
  static void Clone(const Game& source, Game& dest);
  static std::unique_ptr<Game> CloneNew(const Game& source);

  // The snapshot. Reading throws DataError unless the bytes hold a consistent match of cards that are known here.
  void Encode(ObjectWriter& writer) const;
  void Decode(ObjectReader& reader);

  const Player* GetPlayer(int id) const { return id >= 0 && id < std::ssize(players) ? &players[id] : nullptr; }
  const Player* GetActivePlayer() const { return GetPlayer(current_player); }
  const Player* GetOpponentPlayer(int id) const { return GetPlayer(id == 0 ? 1 : 0); }
  Player* GetPlayer(int id) { return const_cast<Player*>(std::as_const(*this).GetPlayer(id)); }
  Player* GetActivePlayer() { return GetPlayer(current_player); }
  Player* GetOpponentPlayer(int id) { return GetPlayer(id == 0 ? 1 : 0); }

  bool AreAllPlayersReady() const;
  bool AreAllPlayersConnected() const;
  bool HasStarted() const { return state != GameState::Connecting; }
  bool HasEnded() const { return state == GameState::GameEnded; }

  bool IsPlayerTurn(const Player* player) const { return IsPlayerActionTurn(player) || IsPlayerSelectorTurn(player); }
  bool IsPlayerActionTurn(const Player* player) const;
  bool IsPlayerSelectorTurn(const Player* player) const;

  Card* GetCard(const Uid& uid) const {
    for (const Player& player : players) {
      if (Card* card = player.GetCard(uid)) return card;
    }
    return nullptr;
  }
  Card* GetBoardCard(const Uid& uid) const { return FindIn(&Player::cards_board, uid); }
  Card* GetEquipCard(const Uid& uid) const { return FindIn(&Player::cards_equip, uid); }
  Card* GetHandCard(const Uid& uid) const { return FindIn(&Player::cards_hand, uid); }
  Card* GetDeckCard(const Uid& uid) const { return FindIn(&Player::cards_deck, uid); }
  Card* GetDiscardCard(const Uid& uid) const { return FindIn(&Player::cards_discard, uid); }
  Card* GetSecretCard(const Uid& uid) const { return FindIn(&Player::cards_secret, uid); }
  Card* GetTempCard(const Uid& uid) const { return FindIn(&Player::cards_temp, uid); }
  Card* GetSlotCard(Slot slot) const {
    for (const Player& player : players) {
      if (Card* card = player.GetSlotCard(slot)) return card;
    }
    return nullptr;
  }
  // An equipment's bearer, or any other card's equipment.
  Card* GetEquipPartner(const Card* card) const;

  bool IsOnBoard(const Card* card) const {
    return card && (IsInOwnPile(&Player::cards_board, *card) || GetBoardCard(card->uid));
  }
  bool IsEquipped(const Card* card) const {
    return card && (IsInOwnPile(&Player::cards_equip, *card) || GetEquipCard(card->uid));
  }
  bool IsInHand(const Card* card) const { return card && GetHandCard(card->uid); }
  bool IsInDeck(const Card* card) const { return card && GetDeckCard(card->uid); }
  bool IsInDiscard(const Card* card) const { return card && GetDiscardCard(card->uid); }
  bool IsInSecret(const Card* card) const { return card && GetSecretCard(card->uid); }
  bool IsInTemp(const Card* card) const { return card && GetTempCard(card->uid); }
  bool IsInPile(const Card* card, PileType type) const;
  bool IsInPlay(const Card* card) const { return IsOnBoard(card) || IsEquipped(card); }

  bool IsCardOnSlot(Slot slot) const { return GetSlotCard(slot); }
  bool IsBoardSlot(Slot slot) const { return slot.IsValid() && GetPlayer(slot.p); }

  Player* GetRandomPlayer();
  Card* GetRandomBoardCard();
  Slot GetRandomSlot();

  bool CanPlayCard(const Card* card, Slot slot, bool skip_cost = false) const;
  bool CanMoveCard(const Card* card, Slot slot, bool skip_cost = false) const;
  bool CanAttackTarget(const Card* attacker, const Player* target, bool skip_cost = false) const;
  bool CanAttackTarget(const Card* attacker, const Card* target, bool skip_cost = false) const;
  bool CanCastAbility(const Card* card, const AbilityData* ability) const;
  // For an option of a choice.
  bool CanSelectAbility(const Card* card, const AbilityData* ability) const;
  bool CanAnyPlayAbilityTrigger(const Card* card) const;

  bool IsPlayTargetValid(const Card* caster, const Player* target) const;
  bool IsPlayTargetValid(const Card* caster, const Card* target) const;
  // A slot stands for its player, or for the card on it.
  bool IsPlayTargetValid(const Card* caster, Slot target) const;

 private:
  Card* FindIn(Pile Player::*pile, const Uid& uid) const {
    for (const Player& player : players) {
      if (Card* card = FindCard(player.*pile, uid)) return card;
    }
    return nullptr;
  }

  // The rules mostly ask about a card that is where they look, in its owner's pile, where its pointer is found
  // without reading any other card. Only a miss needs the search by uid, which also finds a copy's card.
  bool IsInOwnPile(Pile Player::*pile, const Card& card) const {
    const Player* owner = GetPlayer(card.player_id);
    return owner && Player::HasCard(owner->*pile, &card);
  }

  bool IsFreeOwnSlot(const Card* card, Slot slot) const;
  bool CanAttackAtAll(const Card* attacker, const TraitsAndStatuses& target, bool skip_cost) const;
};

}  // namespace DravikEngine
