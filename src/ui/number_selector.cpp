/*
 * Clamps a number before showing it, so a step up from 9 under a maximum of 9 keeps 9.
 */
#include "ui/number_selector.h"

namespace DravikEngine::UI {

void NumberSelector::SetValue(int wanted) {
  set_value(std::max(value_min, std::min(wanted, value_max)));
  select_text->SetText(value);
}

void NumberSelector::Step(int by) {
  if (is_locked) return;
  SetValue(value + by);
  onChange();
}

}  // namespace DravikEngine::UI
