/*
 * Moves cards between a seat's piles, copies one seat into another, and picks cards or slots at
 * random. The piles and the hero are plain pointers to cards in cards_all, so Clone fills
 * cards_all before it sets them, and RemoveAllCards empties it last. A move goes through
 * RemoveCardFromAllGroups, which also unties equipment from its bearer.
 */
#include "match/model/player.h"

namespace DravikEngine {

void Player::Clone(const Player& source, Player& dest) {
  dest.player_id = source.player_id;
  dest.is_ai = source.is_ai;
  dest.ai_level = source.ai_level;
  dest.hp = source.hp;
  dest.hp_max = source.hp_max;
  dest.mana = source.mana;
  dest.mana_max = source.mana_max;
  dest.kill_count = source.kill_count;

  CardMap::CloneDict(source.cards_all, dest.cards_all);
  // A pointer to one of the source's cards is no use in the copy, so the hero is translated by
  // place: place 3 in the source gives the card at place 3 in dest.
  dest.hero = source.hero ? dest.cards_all[source.cards_all.PlaceOf(source.hero)] : nullptr;
  for (const auto pile : kPiles) dest.cards_all.CloneListRef(source.*pile, dest.*pile);
  TraitsAndStatuses::Clone(source, dest);
}

const Pile* Player::GetPile(PileType type) const {
  switch (type) {
    case PileType::Board: return &cards_board;
    case PileType::Hand: return &cards_hand;
    case PileType::Deck: return &cards_deck;
    case PileType::Discard: return &cards_discard;
    case PileType::Secret: return &cards_secret;
    case PileType::Equipped: return &cards_equip;
    case PileType::Temp: return &cards_temp;
    default: return nullptr;
  }
}

Card* Player::GetBearerCard(const Card* equipment) const {
  for (Card* card : cards_board) {
    if (card->equipped_uid == equipment->uid) return card;
  }
  return nullptr;
}

std::string Player::GetAllCardsList() const {
  std::string list;
  for (const Card* card : cards_deck) list.append(card->card_id.view()).append(",");
  return list;
}

void Player::RemoveCard(Pile& pile, const Card* card) {
  if (const auto found = std::ranges::find(pile, card); found != pile.end()) pile.erase(found);
}

void Player::RemoveCardFromAllGroups(const Card* card) {
  for (const auto pile : kPiles) RemoveCard(this->*pile, card);
  UnequipFromAllCards(card);
}

void Player::UnequipFromAllCards(const Card* equip) {
  for (Card* card : cards_board) {
    if (card->equipped_uid == equip->uid) card->equipped_uid = {};
  }
}

void Player::MoveCardTo(Pile& pile, Card* card) {
  // This also clears equipped_uid on a bearer on the board, so a new bearer's link has to be set
  // after the move, or it is lost.
  RemoveCardFromAllGroups(card);
  AddCard(pile, card);
}

void Player::RemoveAllCards() {
  for (const auto pile : kPiles) (this->*pile).clear();
  hero = nullptr;
  cards_all.Clear();
}

Card* Player::GetRandomCard(const Pile& pile) { return pile.empty() ? nullptr : Random::Pick(pile); }

std::vector<Slot>& Player::ListSlots(bool occupied, std::vector<Slot>& list) const {
  for (const Slot slot : Slot::GetAll(player_id)) {
    if (IsOccupied(slot) == occupied) list.push_back(slot);
  }
  return list;
}

Slot Player::PickSlot(bool occupied) const {
  // Room for a whole side, so count cannot pass the end. If columns 2 and 5 fit, count is 2 and
  // the draw is index 0 or 1.
  std::array<Slot, Slot::kPerSide> fitting;
  int count = 0;
  for (const Slot slot : Slot::GetAll(player_id)) {
    if (IsOccupied(slot) == occupied) fitting[count++] = slot;
  }
  return count == 0 ? Slot::None : fitting[Random::Next(count)];
}

void Player::PayMana(const Card* card) {
  if (!card->Data()->IsDynamicManaCost()) mana -= card->GetMana();
}

}  // namespace DravikEngine
