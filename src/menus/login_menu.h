// The scene "LoginMenu": it signs the player in, silently if it can, and otherwise through its forms.
#pragma once

#include "accounts/web_request.h"
#include "startup/indicators.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class LoginMenu : public Behaviour, public Singleton<LoginMenu> {
  Q_OBJECT

 public:
  DRAVIK_LINK(UIPanel, login_panel)
  DRAVIK_LINK(Input, login_user)
  DRAVIK_LINK(Input, login_password)
  DRAVIK_LINK(Button, login_button)
  DRAVIK_LINK(Node, login_bottom)
  DRAVIK_LINK(Label, error_msg)
  DRAVIK_LINK(LoginWaitPanel, _loginWaitPanel)
  DRAVIK_LINK(UIPanel, register_panel)
  DRAVIK_LINK(Input, register_username)
  DRAVIK_LINK(Input, register_email)
  DRAVIK_LINK(Input, register_password)
  DRAVIK_LINK(Input, register_password_confirm)
  DRAVIK_LINK(Button, register_button)
  // Shown when the settings choose local saves in place of web accounts.
  DRAVIK_LINK(Node, test_area)
  DRAVIK_VALUE(std::string, music)
  // A sign-in or a registration is under way.
  DRAVIK_VALUE(bool, clicked, false)
  // For looks: the silent sign-in is under way.
  DRAVIK_VALUE(bool, refreshing, false)
  // Good news for the login form, where there is no error to show.
  DRAVIK_VALUE(std::string, notice)

  Q_INVOKABLE void OnClickLogin();
  Q_INVOKABLE void OnClickRegister();
  Q_INVOKABLE void OnClickSwitchLogin();
  Q_INVOKABLE void OnClickSwitchRegister();
  Q_INVOKABLE void OnClickSwitchReset();
  Q_INVOKABLE void OnClickGo() { FadeToScene("Menu"); }
  Q_INVOKABLE void OnClickQuit();
  Q_INVOKABLE void FadeToScene(std::string scene) { Start(FadeToRun(std::move(scene))); }

  // Fills in the login form, and says why.
  void OfferLogin(const std::string& user, const std::string& password, std::string reason);

  // As the menu's Sign out: the matchmaking connection closes, the session ends and the stored tokens go, and so does
  // the tournament platform's sign-in. The last user stays, for this scene's form.
  static void SignOut();

  // Except on a phone, whose keyboard would rise over the form.
  static void SelectField(Input& field);

  // A failure, in a sentence for the player. `refused` is said of a refusal that gives no reason of its own.
  static std::string Explain(const WebProblem& problem, std::string_view refused);

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnBegin() override;
  void OnFrame() override;

  Task<> RefreshLogin();
  void ShowForm();
  // After a session that the back end would not renew: signs out as Sign out does, and the form says why.
  bool TellOfASessionEnd();
  Task<> Login(std::string user, std::string password);
  Task<> Register();
  Task<> FadeToRun(std::string scene);
  void ClearMessages();
};

}  // namespace DravikEngine::UI
