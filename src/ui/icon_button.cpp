/*
 * Makes buttons with the same group name act as one choice. A click turns the whole group off,
 * turns this button on unless it was on already, and only then tells listeners, who see the final
 * state.
 */
#include "ui/icon_button.h"

namespace DravikEngine::UI {

void IconButton::OnCreate() {
  Enlist();
  button->onClick.Subscribe(*this, &IconButton::OnClick);
  if (active_img && !on_if_all_off) active_img->SetActive(active);
}

void IconButton::OnFrame() {
  // Lights the image but leaves `active` false; the next DeactivateAll puts it out.
  if (on_if_all_off && active_img && IsAllOff(group)) active_img->SetActive(true);
}

void IconButton::OnClick() {
  // Read before DeactivateAll, which clears this button too.
  const bool was_active = active;
  DeactivateAll(group);
  if (!was_active) Activate();
  onClick(this);
}

void IconButton::SetActive(bool act) {
  set_active(act);
  if (active_img) active_img->SetActive(act);
}

void IconButton::DeactivateAll(const std::string& group) {
  for (IconButton* button : GetAll(group)) button->Deactivate();
}

bool IconButton::IsAllOff(const std::string& group) { return std::ranges::none_of(GetAll(group), &IconButton::active); }

std::vector<IconButton*> IconButton::GetAll(const std::string& group) {
  std::vector<IconButton*> buttons = Listed::GetAll();
  std::erase_if(buttons, [&](const IconButton* button) { return button->group != group; });
  return buttons;
}

}  // namespace DravikEngine::UI
