/*
 * Creates cards, fills them from their definitions and answers questions about their abilities.
 * Abilities are held twice: as ids, in one list for the card's own and one for the ongoing ones,
 * and as definitions with a mask of their triggers. Each change to the id lists here ends in
 * LookUpAbilities, which rebuilds the definitions and the mask that the queries read.
 */
#include "match/model/card.h"

#include "match/model/player.h"

namespace DravikEngine {

Card* Card::Create(const CardData* icard, const VariantData* ivariant, Player* player) {
  return Create(icard, ivariant, player, GameTool::GenerateRandomID(11, Uid::kMaxLength));
}

Card* Card::Create(const CardData* icard, const VariantData* ivariant, Player* player, Uid uid) {
  Card* card = player->GetCard(uid);
  if (card) {
    // The object is reused for the same uid, so it must first leave the piles that still name it.
    player->RemoveCardFromAllGroups(card);
  } else {
    card = player->cards_all.Add();
  }
  // Wipes what a reused or spare object still holds. Clone does not touch place_, so the card
  // keeps its place in cards_all.
  Clone(Card(icard->key, uid, player->player_id), *card);
  card->SetCard(icard, ivariant);
  return card;
}

void Card::SetCard(const CardData* icard, const VariantData* cvariant) {
  card_id = icard->key;
  variant_id = cvariant ? cvariant->key : Id();
  mana = icard->mana;
  attack = icard->attack;
  hp = icard->hp;
  SetTraits(icard);
  SetAbilities(icard);
}

void Card::SetTraits(const CardData* icard) {
  traits.clear();
  for (const TraitData* trait : icard->traits) {
    if (trait) SetTrait(trait->key, 0);
  }
  for (const TraitStat& stat : icard->stats) {
    if (stat.trait) SetTrait(stat.trait->key, stat.value);
  }
}

void Card::SetAbilities(const CardData* icard) {
  abilities.clear();
  abilities_ongoing.clear();
  for (const AbilityData* ability : icard->abilities) {
    if (ability) abilities.push_back(ability->key);
  }
  LookUpAbilities();
}

void Card::Clear() {
  ClearOngoing();
  Refresh();
  damage = 0;
  status.clear();
  SetCard(Data(), Variant());
  equipped_uid = {};
}

void Card::AddAbility(const AbilityData* ability) {
  if (!ability) return;
  abilities.push_back(ability->key);
  LookUpAbilities();
}

void Card::AddOngoingAbility(const AbilityData* ability) {
  // An ability the card already has, its own or ongoing, is not added again; AddAbility has no
  // such test.
  if (!ability || HasAbility(ability)) return;
  abilities_ongoing.push_back(ability->key);
  LookUpAbilities();
}

void Card::RemoveAbility(const AbilityData* ability) {
  const auto found = ability ? std::ranges::find(abilities, ability->key) : abilities.end();
  if (found == abilities.end()) return;
  abilities.erase(found);
  LookUpAbilities();
}

void Card::LookUpAbilities() {
  abilities_data.clear();
  for (const std::vector<Id>* ids : {&abilities, &abilities_ongoing}) {
    for (const Id id : *ids) {
      // An id without a definition is dropped here, so places in abilities_data need not match
      // those in the id lists.
      if (const AbilityData* ability = AbilityData::Get(id)) abilities_data.push_back(ability);
    }
  }
  triggers_ = 0;
  for (const AbilityData* ability : abilities_data) triggers_ |= TriggerBit(ability->trigger);
}

const AbilityData* Card::GetAbility(AbilityTrigger trigger) const {
  if (!MayHaveAbility(trigger)) return nullptr;
  // The bit may come from another trigger 64 apart, as with 3 and 67, so the search can still
  // fail.
  const auto found = std::ranges::find(abilities_data, trigger, &AbilityData::trigger);
  return found == abilities_data.end() ? nullptr : *found;
}

bool Card::HasAbility(const AbilityData* ability) const {
  return ability && std::ranges::find(abilities_data, ability->key, &AbilityData::key) != abilities_data.end();
}

bool Card::HasAbility(AbilityTrigger trigger, AbilityTarget target) const {
  return std::ranges::any_of(abilities_data, [&](const AbilityData* each) { return each->Is(trigger, target); });
}

bool Card::HasActiveAbility(const Game& game, AbilityTrigger trigger) const {
  // Only the first ability with the trigger is judged, even if a later one would pass;
  // AreAbilityConditionsMet tries them all.
  const AbilityData* ability = GetAbility(trigger);
  return ability && CanDoAbilities() && ability->AreTriggerConditionsMet(game, this);
}

bool Card::AreAbilityConditionsMet(AbilityTrigger trigger, const Game& game, const Card* caster,
                                   const Card* triggerer) const {
  return std::ranges::any_of(abilities_data, [&](const AbilityData* each) {
    return each->trigger == trigger && each->AreTriggerConditionsMet(game, caster, triggerer);
  });
}

}  // namespace DravikEngine
