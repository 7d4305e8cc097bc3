/*
 * Signs the player in behind a black screen if the stored session allows it, and otherwise brings
 * up the login form. OnBegin starts RefreshLogin, whose failure leads to ShowForm; from there
 * Login and Register each run as a coroutine. Both hold `clicked` while they wait, which disables
 * the two buttons and turns away a second submit. Their failures pass through Explain to become a
 * sentence in error_msg. A sign-in by form leaves through a fade, while a silent one changes scene
 * at once.
 */
#include "menus/login_menu.h"

#include <algorithm>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "audio/audio_tool.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/io/application.h"
#include "engine/io/key_value_store.h"
#include "menus/recovery_panel.h"
#include "net/dravik_network.h"
#include "services/api_services.h"
#include "ui/black_panel.h"

namespace DravikEngine::UI {
namespace {

constexpr std::string_view kLastUserKey = "dravik_last_user";
constexpr double kFadeSeconds = 1;

bool IsFilled(const Input* field) { return !Text::IsBlank(field->GetText()); }

constexpr std::string_view kWrongPassword = "The name or password is wrong.";
constexpr std::string_view kSessionEnded =
    "Your sign-in has ended, perhaps because your password was changed, so please sign in again.";
constexpr std::string_view kNotRegistered = "The server did not accept these details.";
constexpr int kUnauthorized = 401;

// The player is told what happened; the transport's own words go to the log.
std::string Failed(std::string_view what, std::string_view refused) {
  const WebProblem problem = Authenticator::Get()->GetProblem();
  Log::Info("{} failed: {}", what, Authenticator::Get()->GetError());
  return LoginMenu::Explain(problem, refused);
}

// After the last comes the first, and so it does when none has the focus.
void SelectNext(std::initializer_list<Input*> fields) {
  auto next = std::ranges::find_if(fields, &Input::IsFocused);
  // The iterator is advanced only if a field had the focus, so the end is never stepped past. A
  // hidden next field also sends the focus back to the first: with local saves the password is
  // inactive, and Tab stays on the name.
  if (next == fields.end() || ++next == fields.end() || !(*next)->IsActive()) next = fields.begin();
  LoginMenu::SelectField(**next);
}

}  // namespace

void LoginMenu::OnBegin() {
  AudioTool::Get()->PlayMusic("music", music);
  // Shown at once and lifted by ShowForm, so the forms stay unseen while a silent sign-in is
  // tried.
  BlackPanel::Get()->Show(true);
  ClearMessages();

  const bool local = Authenticator::IsTest();
  test_area->SetActive(local);
  login_password->SetActive(!local);
  login_bottom->SetActive(!local);
  login_user->SetText(KeyValueStore::GetString(kLastUserKey));
  // With a remembered name only the password is left to type; with local saves that field is
  // hidden, so the name gets the focus.
  SelectField(!local && IsFilled(login_user) ? *login_password : *login_user);

  // The back end would not renew the session, wherever the player was. Nothing is left to sign in with silently.
  if (TellOfASessionEnd()) return ShowForm();
  Start(RefreshLogin());
}

void LoginMenu::OnFrame() {
  login_button->SetInteractable(!clicked && IsFilled(login_user));
  register_button->SetInteractable(!clicked && IsFilled(register_username) && IsFilled(register_email) &&
                                   IsFilled(register_password) &&
                                   register_password->GetText() == register_password_confirm->GetText());

  // The recovery lies over the login form, and has the keys.
  if (RecoveryPanel::Get()->IsVisible()) return;
  const bool tab = Keyboard::WasPressed(Key::Tab);
  const bool enter = Keyboard::WasPressed(Key::Return);
  if (login_panel->IsVisible()) {
    if (tab) SelectNext({login_user, login_password});
    // Enter obeys the same condition as the button, set above for this frame.
    if (enter && login_button->IsInteractable()) OnClickLogin();
  } else if (register_panel->IsVisible()) {
    if (tab) SelectNext({register_username, register_email, register_password, register_password_confirm});
    if (enter && register_button->IsInteractable()) OnClickRegister();
  }
}

Task<> LoginMenu::RefreshLogin() {
  set_refreshing(true);
  const bool signed_in = co_await Authenticator::Get()->RefreshLogin();
  if (signed_in) co_return SceneNav::GoTo("Menu");
  // The stored sign-in of an earlier run may have been refused.
  TellOfASessionEnd();
  ShowForm();
}

bool LoginMenu::TellOfASessionEnd() {
  if (!ApiClient::Get() || !ApiClient::Get()->TakeSessionEnd()) return false;
  SignOut();
  // ShowForm clears no messages, so this text is still there when the form appears.
  error_msg->SetText(std::string(kSessionEnded));
  return true;
}

void LoginMenu::ShowForm() {
  set_refreshing(false);
  login_panel->Show();
  BlackPanel::Get()->Hide();
}

void LoginMenu::SignOut() {
  DravikNetwork::Get()->Disconnect();
  Authenticator::Get()->Logout();
  // The tournament platform's sign-in, with its wallet, goes with the account.
  API_Service::ApiServices::ClearToken();
}

void LoginMenu::OnClickLogin() {
  if (!clicked && IsFilled(login_user)) Start(Login(login_user->GetText(), login_password->GetText()));
}

// Both texts are taken by value because the coroutine outlives the click that started it.
Task<> LoginMenu::Login(std::string user, std::string password) {
  _loginWaitPanel->SetActive(true);
  set_clicked(true);
  ClearMessages();

  const bool signed_in = co_await Authenticator::Get()->Login(user, std::move(password));
  if (signed_in) {
    KeyValueStore::SetString(kLastUserKey, user);
    // `clicked` and the wait panel stay set on this path, so no second sign-in can start during
    // the fade.
    co_return FadeToScene("Menu");
  }
  error_msg->SetText(Failed("Signing in", kWrongPassword));
  set_clicked(false);
  _loginWaitPanel->SetActive(false);
}

void LoginMenu::OnClickRegister() {
  if (clicked || !IsFilled(register_username) || !IsFilled(register_email)) return;
  if (register_password->GetText() == register_password_confirm->GetText()) Start(Register());
}

Task<> LoginMenu::Register() {
  _loginWaitPanel->SetActive(true);
  set_clicked(true);
  ClearMessages();

  // Copied before the wait, so the login form is offered what was registered even if the fields
  // change meanwhile.
  const std::string user = register_username->GetText();
  const std::string password = register_password->GetText();
  const bool registered = co_await Authenticator::Get()->Register(register_email->GetText(), user, password);
  if (registered) {
    login_panel->Show();
    register_panel->Hide();
    OfferLogin(user, password, "Your account is ready. Sign in to play.");
  } else {
    error_msg->SetText(Failed("Registering", kNotRegistered));
  }
  // Reset after success too, unlike in Login, because the player stays in this scene and has yet
  // to sign in.
  set_clicked(false);
  _loginWaitPanel->SetActive(false);
}

void LoginMenu::OfferLogin(const std::string& user, const std::string& password, std::string reason) {
  login_user->SetText(user);
  login_password->SetText(password);
  // A stale error would otherwise stand beside the good news.
  error_msg->SetText("");
  set_notice(std::move(reason));
  SelectField(*login_password);
}

void LoginMenu::OnClickSwitchLogin() {
  login_panel->Show();
  register_panel->Hide();
  login_user->SetText("");
  login_password->SetText("");
  ClearMessages();
  SelectField(*login_user);
}

void LoginMenu::OnClickSwitchRegister() {
  login_panel->Hide();
  register_panel->Show();
  ClearMessages();
  SelectField(*register_username);
}

void LoginMenu::OnClickSwitchReset() { RecoveryPanel::Get()->Show(); }
void LoginMenu::OnClickQuit() { Application::Quit(); }

Task<> LoginMenu::FadeToRun(std::string scene) {
  BlackPanel::Get()->Show();
  AudioTool::Get()->FadeOutMusic("music");
  // The scene is replaced only after the screen and the music have had a second to fade.
  co_await WaitSeconds(kFadeSeconds);
  SceneNav::GoTo(scene);
}

void LoginMenu::ClearMessages() {
  error_msg->SetText("");
  set_notice("");
}

// A 401 gives `refused` even when the server sent a reason; a 409 with the reason "Name taken"
// gives that text, and a 409 without one gives `refused`. None and ServerError share the last
// sentence, so a failure with no recorded problem still gets an answer.
std::string LoginMenu::Explain(const WebProblem& problem, std::string_view refused) {
  switch (problem.kind) {
    case WebProblem::Kind::Unreachable: return "The server cannot be reached. Check your connection and try again.";
    case WebProblem::Kind::Refused:
      // A sign-in refused for its password has nothing more to say; other refusals say why, in words for players.
      return std::string(problem.status == kUnauthorized || problem.reason.empty() ? refused : problem.reason);
    case WebProblem::Kind::None:
    case WebProblem::Kind::ServerError: break;
  }
  return "The server answered with an error. Please try again in a moment.";
}

// Not GameTool::IsMobile, which holds everywhere and would leave a real keyboard's Tab without effect.
void LoginMenu::SelectField(Input& field) {
  if (!Application::IsMobilePlatform()) field.Focus();
}

}  // namespace DravikEngine::UI
