/*
 * Runs one panel in two forms, a question with buttons or a timed notice. startTime counts the
 * seconds of a notice, and a value above maxtime means that no countdown is running.
 */
#include "ui/notification_panel.h"

#include "base/log.h"

namespace DravikEngine::UI {

void NotificationPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
  // Starts as run out, at 4 for a maxtime of 3; from 0 it would count down with no notice shown.
  startTime = maxtime + 1;
}

void NotificationPanel::OnFrame() {
  UIPanel::OnFrame();
  if (startTime > maxtime) return;
  startTime += Time::Delta();
  if (startTime > maxtime) Hide();
}

void NotificationPanel::Show(const std::string& title, const std::string& description, std::function<void()> onOk,
                             std::function<void()> onCancel) {
  UIPanel::Show();
  SetPanel(false);
  _titleText->SetText(title);
  _descriptionText->SetText(description);
  // Tested before the move below, which may leave onCancel empty.
  _cancelButton->SetActive(onCancel != nullptr);
  Bind(*_okButton, std::move(onOk));
  Bind(*_cancelButton, std::move(onCancel));
}

void NotificationPanel::Bind(Button& button, std::function<void()> answer) {
  // The buttons are reused, so without this a click would also give the previous question's
  // answer.
  button.onClick.Clear();
  button.onClick.Subscribe(*this, [this, answer = std::move(answer)] {
    // The buttons are still there while it fades, and a double click must not answer twice.
    if (!IsVisible()) return;
    if (answer) answer();
    Hide();
  });
}

void NotificationPanel::Show(const std::string& description) {
  Log::Info("{}", description);
  UIPanel::Show();
  SetPanel(true);
  _TimerPaneldescriptionText->SetText(description);
  startTime = 0;
}

void NotificationPanel::SetPanel(bool isTimer) {
  yesNoPanel->SetActive(!isTimer);
  timerPanel->SetActive(isTimer);
}

}  // namespace DravikEngine::UI
