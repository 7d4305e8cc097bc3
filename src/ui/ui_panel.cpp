/*
 * Fades a panel toward the state last asked for. Show and Hide set that state and raise their
 * event at once, while OnFrame moves the opacity and calls AfterHide when a fade out is done. At
 * speed 4, a frame of 0.05 s moves it by 0.2.
 */
#include "ui/ui_panel.h"

namespace DravikEngine::UI {
namespace {

constexpr float kNegligible = 0.01f;

}  // namespace

void UIPanel::OnCreate() {
  SetAlpha(0);
  visible = false;
}

void UIPanel::OnFrame() {
  const float alpha = Clamp01(Alpha() + (visible ? display_speed : -display_speed) * Time::Delta());
  SetAlpha(alpha);
  if (alpha < kNegligible && !visible) AfterHide();
}

void UIPanel::Toggle(bool instant) { visible ? Hide(instant) : Show(instant); }

void UIPanel::Show(bool instant) {
  visible = true;
  SetActive(true);
  // At a speed near 0 the fade would not end, so the opacity jumps.
  if (instant || display_speed < kNegligible) SetAlpha(1);
  onShow();
}

void UIPanel::Hide(bool instant) {
  visible = false;
  if (instant || display_speed < kNegligible) SetAlpha(0);
  onHide();
}

void UIPanel::SetVisible(bool visi) {
  if (visi != visible) visi ? Show() : Hide();
}

bool UIPanel::IsFullyVisible() const { return visible && Alpha() > 1 - kNegligible; }

}  // namespace DravikEngine::UI
