/*
 * Fills in an ability's description, answers short questions about it, and exchanges it as JSON
 * through AbilityDataSave, a flat copy in which chained abilities appear as ids. Loading creates
 * no asset: it looks up the ability with the saved id and, if asked, copies title, description and
 * trigger onto it.
 */
#include "match/data/ability_data.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "match/abilities/effects.h"

namespace DravikEngine {

std::string AbilityData::GetDesc(const CardData* card) const {
  std::string text = Text::Replace(desc, "<name>", card ? card->title : "");
  text = Text::Replace(text, "<value>", std::to_string(value));
  return Text::Replace(text, "<duration>", std::to_string(duration));
}

bool AbilityData::IsSelector() const {
  using enum AbilityTarget;
  return target == SelectTarget || target == CardSelector || target == ChoiceSelector;
}

bool AbilityData::HasStatus(StatusType type) const {
  // The null test is needed because a reference that could not be resolved stays in the list as
  // null.
  return std::ranges::any_of(status, [type](const StatusData* each) { return each && each->effect == type; });
}

int AbilityData::GetDamage() const {
  int damage = 0;
  for (const auto& effect : effects) {
    // Each damage effect adds the whole value: with value 2, two of them give 4.
    if (dynamic_cast<const EffectDamage*>(effect.get())) damage += value;
  }
  return damage;
}

struct AbilityData::AbilityDataSave {
  std::string id, title, desc;
  AbilityTrigger trigger = AbilityTrigger::None;
  AbilityTarget target = AbilityTarget::None;
  int value = 0;
  int duration = 0;
  std::vector<std::string> chain_abilities_ids;
  int mana_cost = 0;
  bool exhaust = false;
  // Part of the format, and always empty.
  std::string board_fx_path, caster_fx_path, target_fx_path, projectile_fx_path, cast_audio_path, target_audio_path;
  bool charge_target = false;
  DRAVIK_FIELDS(id, title, desc, trigger, target, value, duration, chain_abilities_ids, mana_cost, exhaust,
                board_fx_path, caster_fx_path, target_fx_path, projectile_fx_path, cast_audio_path, target_audio_path,
                charge_target)
};

std::string AbilityData::SaveToJson() const {
  // These go by position and must follow the order of AbilityDataSave; the empty braces stand for
  // the chain ids, filled in below.
  AbilityDataSave save{id, title, desc, trigger, target, value, duration, {}, mana_cost, exhaust};
  save.charge_target = charge_target;
  for (const AbilityData* next : chain_abilities) {
    if (next) save.chain_abilities_ids.push_back(next->id);
  }
  return JsonValue::Parse(ToJson(save)).Dump(4);
}

const AbilityData* AbilityData::LoadFromJson(std::string_view json, bool applyToExisting) {
  AbilityDataSave save;
  ReadJson(JsonValue::TryParse(json).value_or(JsonValue()), save, JsonReading::Lenient);
  // The store makes its assets as non-const objects, which is what permits writing through this
  // cast.
  auto* ability = const_cast<AbilityData*>(Get(save.id));
  if (!ability) {
    Log::Error("AbilityData with id {} not found in database", save.id);
  } else if (applyToExisting) {
    ability->title = save.title;
    ability->desc = save.desc;
    ability->trigger = save.trigger;
  }
  return ability;
}

}  // namespace DravikEngine
