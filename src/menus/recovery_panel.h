// A forgotten password: first a code is mailed, then a new password is set with it. In QML: RecoveryPanelView {}.
#pragma once

#include "base/record.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

struct ResetPasswordRequest {
  std::string email;
  DRAVIK_FIELDS(email)
};

struct ResetConfirmPasswordRequest {
  std::string email;
  std::string code;
  std::string password;
  DRAVIK_FIELDS(email, code, password)
};

class RecoveryPanel : public UIPanel, public Singleton<RecoveryPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Input, reset_email)
  DRAVIK_LINK(Label, reset_error)
  DRAVIK_LINK(UIPanel, confirm_panel)
  DRAVIK_LINK(Input, confirm_code)
  DRAVIK_LINK(Input, confirm_password)
  DRAVIK_LINK(Input, confirm_pass_confirm)
  DRAVIK_LINK(Label, confirm_error)
  // For looks: one of its requests is under way.
  DRAVIK_VALUE(bool, waiting, false)

  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void RefreshPanel();

  Q_INVOKABLE void OnClickReset() { Start(ResetPassword()); }
  Q_INVOKABLE void OnClickResetConfirm() { Start(ResetPasswordConfirm()); }
  Q_INVOKABLE void OnClickBack() { Hide(); }

 private:
  void OnCreate() override;
  Task<> ResetPassword();
  Task<> ResetPasswordConfirm();
  // Shows a refusal in `error`.
  Task<bool> Post(std::string path, std::string json, Label* error);
};

}  // namespace DravikEngine::UI
