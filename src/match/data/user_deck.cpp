/*
 * Builds a player's deck from a deck definition and reduces one to a count, a validity check or a
 * list of ids.
 */
#include "match/data/user_deck.h"

#include "base/numbers.h"
#include "base/text.h"
#include "match/data/content_data.h"

namespace DravikEngine {

UserCardData::UserCardData(const CardData* card, const VariantData* variant)
    : tid(card ? card->id : ""), variant(variant ? variant->id : "") {}

UserDeckData::UserDeckData(const DeckData& deck)
    : tid(deck.id), title(deck.title), hero(deck.hero, VariantData::GetDefault()) {
  for (const CardData* card : deck.cards) cards.emplace_back(card, VariantData::GetDefault());
}

int UserDeckData::GetQuantity() const {
  // Summed as a double, since two lines of 2147483647 would already overflow an int.
  double sum = 0;
  for (const UserCardData& line : cards) sum += line.quantity;
  return RoundToInt(sum);
}

bool UserDeckData::IsValid() const { return !tid.empty() && !Text::IsBlank(title); }

// Each line gives its id once, whatever its quantity.
std::string UserDeckData::CardsListData() const {
  std::string list;
  for (const UserCardData& line : cards) list += line.tid + ",";
  return list;
}

}  // namespace DravikEngine
