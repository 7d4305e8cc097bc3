// A dialog with OK and Cancel, or a notice that goes away by itself. In QML: NotificationPanelView {}.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class NotificationPanel : public UIPanel, public Singleton<NotificationPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, _titleText)
  DRAVIK_LINK(Label, _descriptionText)
  DRAVIK_LINK(Button, _okButton)
  DRAVIK_LINK(Button, _cancelButton)
  DRAVIK_LINK(Label, _TimerPaneldescriptionText)
  DRAVIK_LINK(Node, yesNoPanel)
  DRAVIK_LINK(Node, timerPanel)
  // Seconds for which a notice stays.
  DRAVIK_VALUE(float, maxtime, 3)

  using UIPanel::Show;
  // Without `onCancel` there is no Cancel button.
  void Show(const std::string& title, const std::string& description, std::function<void()> onOk = {},
            std::function<void()> onCancel = {});
  void Show(const std::string& description);
  // A text literal would otherwise be taken for `instant`.
  void Show(const char* description) { Show(std::string(description)); }

  void SetPanel(bool isTimer);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Bind(Button& button, std::function<void()> answer);

  float startTime = 0;
};

}  // namespace DravikEngine::UI
