// Which cards the collection shows, and in what order.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "match/data/card_data.h"

namespace DravikEngine::UI {

// Copies of a card in one variant.
struct CardDataQ {
  const CardData* card = nullptr;
  const VariantData* variant = nullptr;
  int quantity = 0;
};

// In the order of the drop-down. Any other value sorts nothing.
enum class CardOrder { Title, Attack, Hp, Mana };

void SortCards(std::vector<CardDataQ>& cards, CardOrder order);

// What the player has ticked and typed. A group in which nothing is chosen lets every card pass.
struct CardFilter {
  const TeamData* team = nullptr;
  bool owned = false;
  bool not_owned = false;
  std::set<CardType> types;
  std::set<int> rarity_ranks;
  std::string search;

  bool Passes(const CardDataQ& line) const;
};

// A card is shown at each level that is owned, or else at level 1. Its levels have mytharids 1000 apart.
class LevelRule {
 public:
  void FillMytharIDLists(const std::set<std::string>& owned_card_ids);
  // Never one whose mytharid is not a number.
  bool AllowToShow(const CardData& card) const;

 private:
  std::set<std::string> _allowMytharIDHashSet;
  std::set<std::string> _ProhabitMytharIDHashSet;
};

}  // namespace DravikEngine::UI
