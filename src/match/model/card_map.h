// CardMap: every card that one player owns, in order of arrival. A card keeps its address for as long as it exists.
//
// The search copies the match for every node, so a map keeps the objects of cards that have gone for the next to
// come, and each card knows its place, by which a copy's piles find their own cards without a search.
#pragma once

#include <cassert>
#include <memory>
#include <vector>

#include "match/model/card.h"

namespace DravikEngine {

using Pile = std::vector<Card*>;

// The first card with that uid, or null.
inline Card* FindCard(const Pile& pile, const Uid& uid) {
  for (Card* card : pile) {
    if (card->uid == uid) return card;
  }
  return nullptr;
}

class CardMap {
 public:
  auto begin() const { return cards_.begin(); }
  auto end() const { return cards_.end(); }
  std::size_t size() const { return cards_.size(); }
  bool empty() const { return cards_.empty(); }
  Card* operator[](std::size_t place) const { return cards_[place]; }

  Card* Find(const Uid& uid) const { return uid.empty() ? nullptr : FindCard(cards_, uid); }

  // Of a card that is in this map.
  std::size_t PlaceOf(const Card* card) const {
    assert(cards_[card->place_] == card);
    return card->place_;
  }

  // One more card, which holds whatever it held last.
  Card* Add();
  void Clear() { cards_.clear(); }
  void GiveTo(CardMap& receiver, Card* card);

  // Afterwards `dest` holds exactly the source's cards, each at the same place.
  static void CloneDict(const CardMap& source, CardMap& dest);
  // Makes `dest` name this map's copies of the cards in `source`.
  void CloneListRef(const Pile& source, Pile& dest) const;

 private:
  Pile cards_;
  std::vector<std::unique_ptr<Card>> objects_;  // Those of `cards_` in the same order, then the spare ones.
};

}  // namespace DravikEngine
