#include "menus/recovery_panel.h"

#include "accounts/api_client.h"
#include "base/log.h"
#include "menus/login_menu.h"

namespace DravikEngine::UI {

void RecoveryPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
}

void RecoveryPanel::Show(bool instant) {
  UIPanel::Show(instant);
  RefreshPanel();
  LoginMenu::SelectField(*reset_email);
}

void RecoveryPanel::Hide(bool instant) {
  UIPanel::Hide(instant);
  confirm_panel->Hide();
}

void RecoveryPanel::RefreshPanel() {
  confirm_panel->Hide(true);
  for (Input* field : {reset_email.get(), confirm_code.get(), confirm_password.get(), confirm_pass_confirm.get()}) {
    field->SetText("");
  }
  reset_error->SetText("");
  confirm_error->SetText("");
}

Task<> RecoveryPanel::ResetPassword() {
  if (ApiClient::Get()->IsBusy()) co_return;
  reset_error->SetText("");
  const ResetPasswordRequest request{reset_email->GetText()};
  if (request.email.empty()) co_return;

  const bool sent = co_await Post("/users/password/reset", ApiTool::ToJson(request), reset_error);
  if (!sent) co_return;
  confirm_panel->Show();
  LoginMenu::SelectField(*confirm_code);
}

Task<> RecoveryPanel::ResetPasswordConfirm() {
  if (ApiClient::Get()->IsBusy()) co_return;
  confirm_error->SetText("");
  const ResetConfirmPasswordRequest request{reset_email->GetText(), confirm_code->GetText(),
                                            confirm_password->GetText()};
  const std::string repeated = confirm_pass_confirm->GetText();
  if (request.code.empty() || request.password.empty() || repeated.empty()) co_return;
  if (request.password != repeated) co_return confirm_error->SetText("Passwords don't match");

  const bool changed = co_await Post("/users/password/reset/confirm", ApiTool::ToJson(request), confirm_error);
  if (!changed) co_return;
  LoginMenu::Get()->OfferLogin(request.email, "", "Your password was changed. Sign in with the new one.");
  Hide();
}

Task<bool> RecoveryPanel::Post(std::string path, std::string json, Label* error) {
  set_waiting(true);
  const WebResponse response = co_await ApiClient::Get()->SendPostRequest(ApiClient::ServerURL() + path, json);
  set_waiting(false);
  if (!response.success) Log::Info("{} failed: {}", path, response.error);
  error->SetText(response.success ? ""
                                  : LoginMenu::Explain(WebProblem::Of(response), "The server did not accept this."));
  co_return response.success;
}

}  // namespace DravikEngine::UI
