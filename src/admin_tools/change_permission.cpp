#include "admin_tools/change_permission.h"

#include "accounts/api_client.h"
#include "admin_tools/permission_levels.h"

namespace DravikEngine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

}  // namespace

void ChangePermission::OnBegin() {
  username_txt->SetText(username);
  error->SetText("");
}

void ChangePermission::OnClickLogin() {
  const std::string user = username_txt->GetText();
  const std::string pass = password_txt->GetText();
  if (!user.empty() && !pass.empty()) Begin(Login(user, pass));
}

void ChangePermission::OnClickUpdate() {
  const std::string target = target_user_txt->GetText();
  const std::optional<int> level = Text::Parse(target_perm_txt->GetText());
  if (!target.empty() && level && target != logged_user) Begin(SetPermission(target, *level));
}

void ChangePermission::Begin(Task<> request) {
  if (request_.IsRunning()) return;
  error->SetText("");
  error->SetColor(kRed);
  request_ = Start(std::move(request));
}

Task<> ChangePermission::Login(std::string user, std::string pass) {
  const LoginResponse login = co_await ApiClient::Get()->Login(user, pass);
  if (login.success && login.permission_level >= kAdminLevel) {
    logged_user = user;
    permission_panel->Show(false);
  } else {
    error->SetText(login.success ? "Not an admin user" : login.error);
  }
}

Task<std::optional<std::string>> ChangePermission::GetUserID(std::string tuser) {
  const WebResponse response = co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/users/{}", tuser));
  if (response.success) co_return ApiTool::TryJsonToObject<UserData>(response.data).value_or(UserData()).id;
  error->SetText(response.error);
  co_return std::nullopt;
}

Task<> ChangePermission::SetPermission(std::string tuser, int permission) {
  const std::optional<std::string> id = co_await GetUserID(tuser);
  if (!id) co_return;
  const WebResponse response = co_await ApiClient::Get()->SendPostRequest(
      ApiClient::Url("/users/permission/edit/{}", *id), ApiTool::ToJson(ChangePermissionRequest{permission}));
  error->SetText(response.success ? "Success!" : response.error);
  error->SetColor(response.success ? kGreen : kRed);
}

}  // namespace DravikEngine
