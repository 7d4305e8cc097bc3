/*
 * Switches tabs within a group. A click runs Activate, which clears the group through SetAll and
 * then shows this tab's panel; the events come after that, so their subscribers find the new tab
 * active. The highlight is left to OnFrame, which copies active to it.
 */
#include "ui/tab_button.h"

namespace DravikEngine::UI {

void TabButton::OnBegin() {
  if (button) button->onClick.Subscribe(*this, &TabButton::OnClick);
  if (active) ShowPanel(true);
}

void TabButton::OnFrame() {
  if (highlight) highlight->SetActive(active);
}

void TabButton::OnClick() {
  Activate();
  onClick();
  onClickAny(this);
}

void TabButton::Activate() {
  // Has to come first: this tab belongs to the same group, so clearing it later would hide its
  // panel again.
  SetAll(group, false);
  set_active(true);
  ShowPanel(true);
}

void TabButton::Deactivate() {
  set_active(false);
  ShowPanel(false);
}

void TabButton::ShowPanel(bool show) {
  if (!ui_panel) return;
  show ? ui_panel->Show() : ui_panel->Hide();
  if (quantity) quantity->SetActive(show);
}

void TabButton::SetAll(const std::string& group, bool act) {
  for (TabButton* tab : GetAll(group)) {
    tab->set_active(act);
    if (tab->ui_panel) tab->ui_panel->SetVisible(act);
    if (tab->quantity) tab->quantity->SetActive(act);
  }
}

std::vector<TabButton*> TabButton::GetAll(const std::string& group) {
  std::vector<TabButton*> tabs = GetAll();
  std::erase_if(tabs, [&](const TabButton* tab) { return tab->group != group; });
  return tabs;
}

}  // namespace DravikEngine::UI
