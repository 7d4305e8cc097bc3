// Numbers shown as icons.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

// `value` full icons, then empty ones up to `max_value`. In QML: IconBarView {}, which shows mana.
class IconBar : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(int, value, 0)
  DRAVIK_VALUE(int, max_value, 4)
  DRAVIK_VALUE(bool, auto_refresh, true)
  DRAVIK_LINKS(Picture, icons)
  DRAVIK_VALUE(std::string, sprite_full)
  DRAVIK_VALUE(std::string, sprite_empty)

  void Refresh();
  void SetMat(Material material);

 private:
  void OnFrame() override;
};

// The picture at the index `value`.
class IconValue : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(int, value, 0)
  DRAVIK_VALUE(bool, auto_refresh, true)
  DRAVIK_VALUE(std::vector<std::string>, values)
  DRAVIK_LINK(Picture, image)

  void Refresh();
  void SetMat(Material material) { image->SetMaterial(material); }

 private:
  void OnFrame() override;
};

}  // namespace DravikEngine::UI
