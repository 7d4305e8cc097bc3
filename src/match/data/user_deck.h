// A player's deck, and one line of a deck or a collection, as they are saved, posted and sent to a match.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/record.h"

namespace DravikEngine {

struct CardData;
struct DeckData;
struct VariantData;

struct UserCardData {
  UserCardData() = default;
  UserCardData(std::string id, std::string variant, int quantity = 1)
      : tid(std::move(id)), variant(std::move(variant)), quantity(quantity) {}
  // A missing asset gives an empty id.
  UserCardData(const CardData* card, const VariantData* variant);

  std::string tid;  // A card's id; in a list of packs, a pack's.
  std::string variant;
  int quantity = 1;
  DRAVIK_FIELDS(tid, variant, quantity)

  bool operator==(const UserCardData&) const = default;
};

struct UserDeckData {
  UserDeckData() = default;
  UserDeckData(std::string tid, std::string title) : tid(std::move(tid)), title(std::move(title)) {}
  // One line for each copy, in the default variant.
  explicit UserDeckData(const DeckData& deck);

  static UserDeckData Default() { return {}; }

  std::string tid;
  std::string title;
  UserCardData hero;
  std::vector<UserCardData> cards;
  DRAVIK_FIELDS(tid, title, hero, cards)

  // The hero is not counted. Saturates, since the quantities may be a peer's.
  int GetQuantity() const;
  bool IsValid() const;
  // "a,b,a,"
  std::string CardsListData() const;

  bool operator==(const UserDeckData&) const = default;
};

}  // namespace DravikEngine
