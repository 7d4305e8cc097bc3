/*
 * Draws the contents of packs by weight and answers lookups over decks and packs, relying on the
 * registries and the rule values being loaded.
 */
#include "match/data/content_data.h"

#include "base/random.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine {
namespace {

// Null when there is nothing to draw from.
template <class Odds>
const Odds* DrawWeighted(const std::vector<Odds>& odds) {
  int total = 0;
  for (const Odds& each : odds) total += each.probability;
  int rest = Random::Next(total);
  // Each entry covers as many rolls as its weight. With weights 70, 25 and 5, a roll of 80 passes
  // the first, drops to 10 and picks the second.
  for (const Odds& each : odds) {
    if (rest < each.probability) return &each;
    rest -= each.probability;
  }
  return nullptr;
}

}  // namespace

bool DeckData::IsValid() const { return GetQuantity() >= GameplayData::Get()->deck_size; }

const DeckPuzzleData* DeckPuzzleData::Get(std::string_view id) {
  // The dynamic_cast inside the search is what makes the outer static_cast valid; a plain deck
  // with the same id does not end the search.
  return static_cast<const DeckPuzzleData*>(
      FindFirst([id](const DeckData& deck) { return deck.id == id && dynamic_cast<const DeckPuzzleData*>(&deck); }));
}

std::vector<const PackData*> PackData::GetAllAvailable() {
  return FindAll([](const PackData& pack) { return pack.available; });
}

const RarityData* PackData::DrawRarity(bool first_card) const {
  const PackRarity* drawn = DrawWeighted(first_card ? rarities_1st : rarities);
  return drawn ? drawn->rarity : RarityData::GetFirst();
}

const VariantData* PackData::DrawVariant() const {
  const PackVariant* drawn = DrawWeighted(variants);
  return drawn ? drawn->variant : VariantData::GetDefault();
}

}  // namespace DravikEngine
