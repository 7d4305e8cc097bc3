/*
 * Converts options between QML maps and C++ structs, and moves the selection through the list. An
 * arrow calls Step, which wraps the index and hands it to SetIndex and so to Select, which stores
 * it and has the subclass redraw. The image selector raises onChange in SetIndex, the int selector
 * in its own Step.
 */
#include "ui/option_selector.h"

#include "base/text.h"

namespace DravikEngine {
namespace {

std::string TextAt(const QVariant& option, const char* key) { return FromQml<std::string>(option.toMap()[key]); }

}  // namespace

template <>
UI::OptionString FromQml(const QVariant& value) {
  return {TextAt(value, "value"), TextAt(value, "title")};
}

template <>
UI::OptionImage FromQml(const QVariant& value) {
  return {TextAt(value, "value"), TextAt(value, "image")};
}

template <>
UI::OptionInt FromQml(const QVariant& value) {
  return {value.toMap()["value"].toInt(), TextAt(value, "title")};
}

template <>
QVariant ToQml(const UI::OptionString& option) {
  return QVariantMap{{"value", ToQml(option.value)}, {"title", ToQml(option.title)}};
}

template <>
QVariant ToQml(const UI::OptionImage& option) {
  return QVariantMap{{"value", ToQml(option.value)}, {"image", ToQml(option.image)}};
}

template <>
QVariant ToQml(const UI::OptionInt& option) {
  return QVariantMap{{"value", option.value}, {"title", ToQml(option.title)}};
}

}  // namespace DravikEngine

namespace DravikEngine::UI {

void OptionSelectorBase::Step(int by) {
  // Count is added because % keeps the sign of a negative number: from index 0 of 3, a left step
  // gives (0 - 1 + 3) % 3 = 2, the last. With no options the % would divide by zero.
  if (Count() > 0) SetIndex((position + by + Count()) % Count());
}

void OptionSelectorBase::Select(int index) {
  if (index < 0 || index >= Count()) return;
  position = index;
  ShowSelected();
}

void OptionSelectorImage::SetIndex(int index) {
  Select(index);
  onChange();
}

std::string OptionSelectorInt::GetSelectedTitle() const {
  const OptionInt option = GetSelected();
  return Text::IsBlank(option.title) ? std::to_string(option.value) : option.title;
}

void OptionSelectorInt::Step(int by) {
  if (is_locked) return;
  OptionSelectorBase::Step(by);
  onChange();
}

}  // namespace DravikEngine::UI
