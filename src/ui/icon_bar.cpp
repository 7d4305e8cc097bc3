/*
 * Draws a number as a row of full and empty icons, or as one picture picked by index.
 */
#include "ui/icon_bar.h"

namespace DravikEngine::UI {

void IconBar::OnFrame() {
  if (auto_refresh) Refresh();
}

void IconBar::Refresh() {
  for (int i = 0; i < icons.size(); ++i) {
    // With value 5 and max_value 4, five icons show, all full.
    icons[i]->SetActive(i < value || i < max_value);
    icons[i]->SetSource(i < value ? sprite_full : sprite_empty);
  }
}

void IconBar::SetMat(Material material) {
  for (Picture* icon : icons) icon->SetMaterial(material);
}

void IconValue::OnFrame() {
  if (auto_refresh) Refresh();
}

void IconValue::Refresh() {
  // An index outside the list leaves the last picture standing.
  if (value < 0 || value >= std::ssize(values)) return;
  image->SetSource(values[value]);
  image->SetActive(!values[value].empty());
}

}  // namespace DravikEngine::UI
