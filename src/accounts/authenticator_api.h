// A web account. The session and the record are the scene's ApiClient's; in a scene without one, nobody is signed in.
#pragma once

#include "accounts/api_client.h"
#include "accounts/authenticator.h"

namespace DravikEngine {

class AuthenticatorApi : public Authenticator {
 public:
  static ApiClient* Client() { return ApiClient::Get(); }

  using Authenticator::Login;
  Task<bool> Login(std::string username, std::string password) override;
  Task<bool> RefreshLogin() override;
  // Whether the account was made, even if signing in to it then failed.
  Task<bool> Register(std::string email, std::string username, std::string password) override;
  Task<UserDataPtr> LoadUserData() override;
  void Logout() override;

  bool IsSignedIn() const override { return Client() && Client()->IsLoggedIn(); }
  bool IsExpired() const override { return Client() && Client()->IsExpired(); }
  int GetPermission() const override { return permission; }
  UserDataPtr GetUserData() const override { return Client() ? Client()->UserData() : nullptr; }
  std::string GetError() const override { return Client() ? Client()->GetLastError() : ""; }
  WebProblem GetProblem() const override { return Client() ? Client()->GetLastProblem() : WebProblem{}; }

 private:
  bool TakeIdentity(const LoginResponse& reply);

  int permission = 0;  // From the last sign-in by password.
};

}  // namespace DravikEngine
