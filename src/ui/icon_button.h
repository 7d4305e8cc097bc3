// A button of a group in which at most one is active. In QML: IconButtonView { group: "teams"; source: ... }.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

class IconButton : public Behaviour, public Listed<IconButton> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, group)
  // What it stands for, to the screen that uses it.
  DRAVIK_VALUE(std::string, value)
  DRAVIK_OPTIONAL_LINK(Node, active_img)
  DRAVIK_OPTIONAL_LINK(Node, disabled_img)
  // It is lit while its whole group is inactive: the choice of no filter.
  DRAVIK_VALUE(bool, on_if_all_off, false)
  DRAVIK_VALUE(bool, active, false)
  DRAVIK_LINK(Button, button)

  // Clicking the active one leaves none active.
  void OnClick();
  void Activate() { SetActive(true); }
  void Deactivate() { SetActive(false); }
  // Whether it is the chosen one. Node::SetActive shows and hides it.
  void SetActive(bool act);
  bool IsActive() const { return active; }

  static void DeactivateAll(const std::string& group);
  static bool IsAllOff(const std::string& group);
  static std::vector<IconButton*> GetAll(const std::string& group);

  Event<IconButton*> onClick;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace DravikEngine::UI
