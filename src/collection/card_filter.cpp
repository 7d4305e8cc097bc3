/*
 * LevelRule settles which levels of a card may appear, CardFilter tests one line against the
 * player's choices, and SortCards orders a finished list. FillMytharIDLists must run before
 * AllowToShow, and again when the owned cards change, since the answers come from the two sets
 * that it fills.
 */
#include "collection/card_filter.h"

#include <QCollator>
#include <algorithm>
#include <tuple>

#include "base/text.h"

namespace DravikEngine::UI {
namespace {

constexpr int kLevelStep = 1000;
constexpr int kLevels = 4;

// Beyond ASCII too.
std::string Lowered(const std::string& text) { return QString::fromStdString(text).toLower().toStdString(); }

bool Mentions(const CardData& card, const std::string& search) {
  if (Text::IsBlank(search)) return true;
  const auto holds = [part = Lowered(search)](const std::string& text) { return text.find(part) != std::string::npos; };
  return holds(card.id) || holds(Lowered(card.title)) || holds(Lowered(card.text));
}

}  // namespace

// Attack and Hp run from high to low, each breaking ties by the other; Mana runs from low to high,
// then by title. Lines that still tie keep their order.
void SortCards(std::vector<CardDataQ>& cards, CardOrder order) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  const auto by_title = [&](const CardData* a, const CardData* b) {
    return collator.compare(QString::fromStdString(a->title), QString::fromStdString(b->title)) < 0;
  };
  const auto comes_first = [&](const CardData* a, const CardData* b) {
    switch (order) {
      case CardOrder::Title: return by_title(a, b);
      case CardOrder::Attack: return std::tie(a->attack, a->hp) > std::tie(b->attack, b->hp);
      case CardOrder::Hp: return std::tie(a->hp, a->attack) > std::tie(b->hp, b->attack);
      case CardOrder::Mana: return a->mana != b->mana ? a->mana < b->mana : by_title(a, b);
    }
    return false;
  };
  std::ranges::stable_sort(cards, comes_first, &CardDataQ::card);
}

bool CardFilter::Passes(const CardDataQ& line) const {
  const CardData& card = *line.card;
  if (!card.deckbuilding) return false;
  if (team && card.team != team) return false;
  // Both ticked or neither means no test. With only not_owned ticked, owned is false, so a line
  // with 2 copies fails and one with 0 passes.
  if (owned != not_owned && owned != (line.quantity > 0)) return false;
  if (!types.empty() && !types.contains(card.type)) return false;
  // A card without a rarity fails as soon as any rank is chosen.
  if (!rarity_ranks.empty() && !(card.rarity && rarity_ranks.contains(card.rarity->rank))) return false;
  return Mentions(card, search);
}

// Owning mytharid 2005 allows 2005 and prohibits 5, 1005, 2005 and 3005, for 2005 % 1000 is 5.
void LevelRule::FillMytharIDLists(const std::set<std::string>& owned_card_ids) {
  _allowMytharIDHashSet.clear();
  _ProhabitMytharIDHashSet.clear();
  for (const std::string& id : owned_card_ids) {
    const CardData* card = CardData::Get(id);
    const std::optional<int> number = card ? Text::Parse(card->mytharid) : std::nullopt;
    if (!number) continue;
    _allowMytharIDHashSet.insert(card->mytharid);
    for (int level = 0; level < kLevels; ++level) {
      _ProhabitMytharIDHashSet.insert(std::to_string(*number % kLevelStep + level * kLevelStep));
    }
  }
}

// The allowed set is asked first because an owned level is in both sets. If only 2005 is owned, 5
// is prohibited and 1005 is not below 1000, so 2005 alone shows.
bool LevelRule::AllowToShow(const CardData& card) const {
  if (_allowMytharIDHashSet.contains(card.mytharid)) return true;
  const std::optional<int> number = Text::Parse(card.mytharid);
  return number && *number < kLevelStep && !_ProhabitMytharIDHashSet.contains(card.mytharid);
}

}  // namespace DravikEngine::UI
