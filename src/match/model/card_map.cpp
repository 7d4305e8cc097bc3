/*
 * Adds, hands over and copies a player's cards, keeping each card's place_ equal to its index in
 * both cards_ and objects_.
 */
#include "match/model/card_map.h"

namespace DravikEngine {

Card* CardMap::Add() {
  if (objects_.size() == size()) objects_.push_back(std::make_unique<Card>());
  Card* card = objects_[size()].get();
  card->place_ = size();
  return cards_.emplace_back(card);
}

// The two maps trade objects, so that neither runs short nor piles them up however often a copy is reused.
void CardMap::GiveTo(CardMap& receiver, Card* card) {
  const std::size_t from = PlaceOf(card);
  const std::size_t to = receiver.Add()->place_;
  std::swap(objects_[from], receiver.objects_[to]);
  receiver.cards_[to] = card;
  card->place_ = to;

  cards_.erase(cards_.begin() + from);
  // Moves the traded spare behind the cards: giving B of A, B, C leaves A, C, spare, and C's
  // place_ then goes from 2 to 1.
  std::rotate(objects_.begin() + from, objects_.begin() + from + 1, objects_.end());
  for (std::size_t place = from; place < size(); ++place) cards_[place]->place_ = place;
}

void CardMap::CloneDict(const CardMap& source, CardMap& dest) {
  while (dest.size() < source.size()) dest.Add();
  dest.cards_.resize(source.size());
  auto copy = dest.begin();
  for (const Card* card : source) Card::Clone(*card, **copy++);
}

// Holds only while this map mirrors the one that owns the source's cards, as after CloneDict: a
// place_ there is used as an index here.
void CardMap::CloneListRef(const Pile& source, Pile& dest) const {
  dest.resize(source.size());
  std::ranges::transform(source, dest.begin(), [this](const Card* card) { return cards_[card->place_]; });
}

}  // namespace DravikEngine
