// A tab: it shows its own panel and hides those of the other tabs of its group. In QML: Tab {}.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class TabButton : public Behaviour, public Listed<TabButton> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, group)
  DRAVIK_VALUE(bool, active, false)
  DRAVIK_OPTIONAL_LINK(Button, button)
  DRAVIK_OPTIONAL_LINK(Node, highlight)
  DRAVIK_OPTIONAL_LINK(UIPanel, ui_panel)
  // A count marker that goes with the panel.
  DRAVIK_OPTIONAL_LINK(Node, quantity)

  Q_INVOKABLE void OnClick();
  Q_INVOKABLE void Activate();
  Q_INVOKABLE void Deactivate();
  bool IsActive() const { return active; }

  static void SetAll(const std::string& group, bool act);
  static std::vector<TabButton*> GetAll(const std::string& group);
  using Listed::GetAll;

  Event<> onClick;
  static inline Event<TabButton*> onClickAny;

 private:
  void OnCreate() override { Enlist(); }
  void OnBegin() override;
  void OnFrame() override;
  void ShowPanel(bool show);
};

}  // namespace DravikEngine::UI
