/*
 * Targets time how long the pointer rests on them and, once past their delay, hand themselves to
 * the one shared box in every frame. The box takes over the target's text and size, follows the
 * pointer, and hides itself when its target is no longer hovered.
 */
#include "ui/hover_text.h"

#include "engine/view/screen.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::UI {

Node& HoverTargetUI::GetCanvas() const { return Screen::Scene(); }

void HoverTargetUI::OnBegin() {
  if (!HoverTextBox::Get()) Instantiate(AssetData::Get()->hover_text_box, Screen::Scene());
}

void HoverTargetUI::OnFrame() {
  if (!hover) return;
  timer += Time::Delta();
  if (timer > delay && HoverTextBox::Get()) HoverTextBox::Get()->Show(this);
}

void HoverTargetUI::SetHover(bool now) {
  // Reset on leaving too, so that several short visits do not add up to the delay.
  timer = 0;
  hover = now;
}

void HoverTextBox::Show(HoverTargetUI* target) {
  current = target;
  for (Label* label : {text1.get(), text2.get()}) {
    label->SetMarkup(target->markup);
    label->SetText(target->text);
    label->SetFontSize(target->text_size);
  }
  for (UIPanel* panel : {panel_left.get(), panel_right.get()}) {
    panel->SetSize({static_cast<float>(target->width), static_cast<float>(target->height)});
  }
}

void HoverTextBox::OnFrame() {
  // Also when the target has ended under the pointer.
  if (!current || !current->IsHover()) return Hide();
  const Vec2 pointer = Pointer::WorldPosition();
  SetWorldPosition(pointer);
  // Exactly one side shows: the left panel at x = 2, the right one at x = -2 or 0.
  panel_left->SetVisible(pointer.x > 0);
  panel_right->SetVisible(pointer.x <= 0);
}

void HoverTextBox::Hide() {
  current = nullptr;
  panel_left->SetVisible(false);
  panel_right->SetVisible(false);
}

}  // namespace DravikEngine::UI
