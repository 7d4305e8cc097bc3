/*
 * Answers questions about cards and the assets they draw on. The static lookups scan their type's
 * registry and hand back pointers, so an answer holds only as long as the loaded assets do. The
 * member functions search one card's own lists, where an entry may be null because loading reports
 * a bad reference but leaves it in place. Finding nothing is a normal result, given as null,
 * false, or an empty or zero value.
 */
#include "match/data/card_data.h"

#include <algorithm>

#include "base/text.h"
#include "match/data/ability_data.h"

namespace DravikEngine {

const VariantData* VariantData::GetDefault() {
  return FindFirst([](const VariantData& variant) { return variant.is_default; });
}

const VariantData* VariantData::GetSpecial() {
  return FindFirst([](const VariantData& variant) { return !variant.is_default; });
}

// Only a strictly lower rank replaces the current choice, so ties go to the rarity listed first:
// ranks 3, 1, 1 give the second entry. A rank of 99999 or more is never picked, and the result is
// null when there is no lower one.
const RarityData* RarityData::GetFirst() {
  constexpr int kNeverFirst = 99999;
  const RarityData* first = nullptr;
  for (const RarityData* rarity : GetAll()) {
    if (rarity->rank < (first ? first->rank : kNeverFirst)) first = rarity;
  }
  return first;
}

const StatusData* StatusData::Get(StatusType effect) {
  return FindFirst([effect](const StatusData& status) { return status.effect == effect; });
}

std::string StatusData::GetDesc(int value) const { return Text::Replace(desc, "<value>", std::to_string(value)); }

std::vector<const CardData*> CardData::GetAll(const PackData* pack) {
  return FindAll([pack](const CardData& card) { return card.HasPack(pack); });
}

std::vector<const CardData*> CardData::GetAllDeckbuilding() {
  return FindAll([](const CardData& card) { return card.deckbuilding; });
}

CardData CardData::Copy(const CardData& card) {
  CardData copy = card;
  // The id stays, and the copied lists hold the same pointers, so the copy shares its traits,
  // abilities and packs with the original.
  copy.mytharid.clear();
  copy.CardLevel = 0;
  return copy;
}

std::string CardData::GetTypeId() const {
  switch (type) {
    case CardType::Hero: return "hero";
    case CardType::Character: return "character";
    case CardType::Spell: return "spell";
    case CardType::Artifact: return "artifact";
    case CardType::Secret: return "secret";
    case CardType::Equipment: return "equipment";
    default: return "";
  }
}

std::string CardData::GetAbilitiesDesc() const {
  std::string lines;
  for (const AbilityData* ability : abilities) {
    if (!ability || Text::IsBlank(ability->desc)) continue;
    lines += "<b>" + ability->title + ":</b> " + ability->GetDesc(this) + "\n";
  }
  return lines;
}

const AbilityData* CardData::GetAbility(AbilityTrigger trigger) const {
  for (const AbilityData* ability : abilities) {
    if (ability && ability->trigger == trigger) return ability;
  }
  return nullptr;
}

bool CardData::HasAbility(AbilityTrigger trigger, AbilityTarget target) const {
  return std::ranges::any_of(abilities, [&](const AbilityData* each) { return each && each->Is(trigger, target); });
}

// Matches by id, so another object with the same id counts; HasPack compares addresses instead.
bool CardData::HasAbility(const AbilityData* ability) const {
  return ability && std::ranges::any_of(abilities, HasId(ability->id));
}

bool CardData::HasTrait(std::string_view trait_id) const { return std::ranges::any_of(traits, HasId(trait_id)); }

int CardData::GetStat(std::string_view trait_id) const {
  const TraitStat* stat = FindStat(trait_id);
  // Zero means either a missing stat or one whose value is 0; HasStat tells them apart.
  return stat ? stat->value : 0;
}

bool CardData::HasPack(const PackData* pack) const { return pack && std::ranges::find(packs, pack) != packs.end(); }

const TraitStat* CardData::FindStat(std::string_view trait_id) const {
  const auto found = std::ranges::find_if(stats, HasId(trait_id), &TraitStat::trait);
  return found == stats.end() ? nullptr : &*found;
}

}  // namespace DravikEngine
