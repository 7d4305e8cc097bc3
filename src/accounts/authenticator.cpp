/*
 * Chooses the kind of account and supplies defaults that sign nobody in and keep no record. The
 * defaults lead to one another through virtual calls: Register() goes to Login() with a password,
 * which drops the password and goes to Login() by name, as RefreshLogin() does. A subclass that
 * overrides only the last thus changes them all.
 */
#include "accounts/authenticator.h"

#include "accounts/authenticator_api.h"
#include "accounts/authenticator_local.h"
#include "engine/runtime/wait.h"

namespace DravikEngine {

std::unique_ptr<Authenticator> Authenticator::Create(AuthenticatorType type) {
  if (type == AuthenticatorType::Api) return std::make_unique<AuthenticatorApi>();
  return std::make_unique<AuthenticatorLocal>();
}

Task<> Authenticator::Initialize() {
  inited = true;
  co_await NextFrame();
}

Task<bool> Authenticator::Login(std::string) {
  co_await NextFrame();
  co_return false;
}

Task<bool> Authenticator::Login(std::string username, std::string) { return Login(std::move(username)); }

Task<bool> Authenticator::RefreshLogin() { return Login(username); }

void Authenticator::LoginTest(std::string username) {
  // Copied before the move in the next line, which would leave nothing to copy.
  user_id = username;
  this->username = std::move(username);
  logged_in = true;
}

Task<bool> Authenticator::Register(std::string email, std::string, std::string password) {
  return Login(std::move(email), std::move(password));
}

Task<UserDataPtr> Authenticator::LoadUserData() {
  co_await NextFrame();
  co_return nullptr;
}

Task<bool> Authenticator::SaveUserData() {
  co_await NextFrame();
  co_return false;
}

void Authenticator::Logout() {
  user_id.clear();
  username.clear();
  logged_in = false;
}

}  // namespace DravikEngine
