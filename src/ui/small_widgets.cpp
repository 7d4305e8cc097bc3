/*
 * Two of these widgets follow their values every frame; the other two look at the device once,
 * when they begin.
 */
#include "ui/small_widgets.h"

#include "base/game_tool.h"

namespace DravikEngine::UI {

void ToggleText::OnFrame() {
  if (toggle->IsOn() != previous) Refresh();
}

void ToggleText::Refresh() {
  previous = toggle->IsOn();
  toggle_txt->SetColor(previous ? on_color : off_color);
}

void ProgressBar::OnFrame() {
  constexpr float kSmallestMaximum = 0.01f;
  // The floor avoids a division by zero while the maximum is 0: a value of 0 then gives 0 / 0.01 =
  // 0.
  fill->SetFillAmount(value / std::max(value_max, kSmallestMaximum));
}

void DeviceVisibility::OnBegin() {
  if (!(GameTool::IsMobile() ? mobile : desktop)) SetActive(false);
}

void MobileResizeUI::OnBegin() {
  if (!GameTool::IsMobile()) return;
  SetPosition(Position() + position_offset);
  SetScale(Scale() * size);
}

}  // namespace DravikEngine::UI
