/*
 * Reads the field types that take more than one plain scalar: colours, ranges and the polymorphic
 * parts of abilities. For a part, the class name in the JSON picks the C++ type, and the object's
 * members then go back through ReadMembers. Report logs and returns, so one bad field does not
 * stop the rest of the asset from being read.
 */
#include "match/data/asset_reader.h"

#include <charconv>

#include "base/log.h"
#include "match/abilities/conditions.h"
#include "match/abilities/effects.h"
#include "match/abilities/filters.h"

namespace DravikEngine {
namespace {

// Makes and reads the one of `Classes` that the object's "class" names. `names` lists them in the same order.
template <class Base, class... Classes>
std::unique_ptr<Base> ReadOneOf(std::string_view names, const AssetReader& reader, const JsonValue& json,
                                const std::string& field) {
  const std::string wanted = json["class"].ToText();
  std::unique_ptr<Base> made;
  // The lambda is generic so that ReadMembers sees the concrete class with its own fields, and not
  // just Base.
  const auto read = [&](auto object) {
    reader.ReadMembers(json.Members(), *object, field);
    made = std::move(object);
  };
  ((detail::TakeName(names) == wanted ? read(std::make_unique<Classes>()) : void()), ...);
  // TakeName has by now been called once per class, match or not, which keeps the names in step
  // with the types.
  if (!made) reader.ReportUnknownClass(field, wanted);
  return made;
}

// The stringised list supplies the names, so an asset's class text must equal the C++ class name,
// and renaming a class changes the format. The macro relies on json and field being in scope under
// these names.
#define DRAVIK_READ_ONE_OF(Base, ...) ReadOneOf<Base, __VA_ARGS__>(#__VA_ARGS__, *this, json, field)

// "#rrggbb" or "#rrggbbaa"
std::optional<Rgba> ParseColor(std::string text) {
  // The short form gets an opaque alpha: #ff8000 becomes #ff8000ff, which gives red 1, green
  // 128/255, blue 0 and alpha 1.
  if (text.size() == 7) text += "ff";
  if (text.size() != 9 || text[0] != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so #12g456 is refused. Eight
  // digits fill 32 bits exactly and cannot overflow.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 0xFF; };
  return Rgba{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void AssetReader::Report(const std::string& field, std::string_view problem) const {
  Log::Error("{}: \"{}\" {}", file_, field, problem);
}

void AssetReader::ReportUnknownClass(const std::string& parent, std::string_view name) const {
  Report(detail::JsonPath(parent, "class"), fmt::format("names the unknown class \"{}\"", name));
}

void AssetReader::ReadValue(const JsonValue& json, Rgba& color, const std::string& field) const {
  const std::optional<Rgba> read = ParseColor(json.ToText());
  read ? void(color = *read) : Report(field, "must be a colour, as #rrggbb or #rrggbbaa");
}

void AssetReader::ReadValue(const JsonValue& json, FloatRange& range, const std::string& field) const {
  const std::vector<JsonValue> ends = json.Items();
  if (ends.size() != 2) return Report(field, "must be [min, max]");
  // The ends are read one by one, so [null, 5] leaves x as it was and sets y to 5.
  Read(ends[0], range.x, field);
  Read(ends[1], range.y, field);
}

void AssetReader::ReadValue(const JsonValue& json, std::unique_ptr<ConditionData>& condition,
                            const std::string& field) const {
  // A new condition must be listed here, or assets that name it are reported. An unknown name also
  // sets the field to null, which ReadList then drops from a list.
  condition = DRAVIK_READ_ONE_OF(ConditionData, ConditionCardData, ConditionCardPile, ConditionCardType, ConditionCount,
                                 ConditionDamaged, ConditionDeckbuilding, ConditionEquipped, ConditionExhaust,
                                 ConditionOnce, ConditionOwner, ConditionOwnerAI, ConditionPlayerStat, ConditionRolled,
                                 ConditionSelectedValue, ConditionSelf, ConditionSlotDist, ConditionSlotEmpty,
                                 ConditionSlotRange, ConditionSlotValue, ConditionStat, ConditionStatCustom,
                                 ConditionStatus, ConditionTarget, ConditionTrait, ConditionTurn);
}

void AssetReader::ReadValue(const JsonValue& json, std::unique_ptr<FilterData>& filter,
                            const std::string& field) const {
  filter = DRAVIK_READ_ONE_OF(FilterData, FilterFirst, FilterLast, FilterHighestStat, FilterLowestStat, FilterRandom);
}

void AssetReader::ReadValue(const JsonValue& json, std::unique_ptr<EffectData>& effect,
                            const std::string& field) const {
  effect = DRAVIK_READ_ONE_OF(
      EffectData, EffectAddAbility, EffectAddStat, EffectAddStatCount, EffectAddStatRoll, EffectAddTrait, EffectAttack,
      EffectAttackRedirect, EffectChangeOwner, EffectClearStatus, EffectClearTemp, EffectCreate, EffectDamage,
      EffectDestroy, EffectDestroyEquip, EffectDiscard, EffectDraw, EffectExhaust, EffectHeal, EffectMana, EffectPlay,
      EffectRemoveAbility, EffectRemoveTrait, EffectRepeat, EffectResetStat, EffectRoll, EffectSelectedValue,
      EffectSendPile, EffectSetStat, EffectSetStatCustom, EffectSetTrait, EffectShuffle, EffectSummon, EffectTransform);
}

}  // namespace DravikEngine
