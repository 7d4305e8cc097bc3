/*
 * Passes account calls on to the scene's ApiClient and keeps a copy of the identity it answers
 * with. Without a client, requests give false or null at once. A failed reply leaves the copy and
 * the permission as they were; Logout() clears both along with the client's session.
 */
#include "accounts/authenticator_api.h"

namespace DravikEngine {

Task<bool> AuthenticatorApi::Login(std::string username, std::string password) {
  if (!Client()) co_return false;
  const LoginResponse reply = co_await Client()->Login(std::move(username), std::move(password));
  if (reply.success) permission = reply.permission_level;
  co_return TakeIdentity(reply);
}

Task<bool> AuthenticatorApi::RefreshLogin() {
  if (!Client()) co_return false;
  co_return TakeIdentity(co_await Client()->RefreshLogin());
}

bool AuthenticatorApi::TakeIdentity(const LoginResponse& reply) {
  if (!reply.success) return false;
  logged_in = true;
  user_id = reply.id;
  username = reply.username;
  return true;
}

Task<bool> AuthenticatorApi::Register(std::string email, std::string username, std::string password) {
  if (!Client()) co_return false;
  // `email` and `password` are copied here because the sign-in after a success needs them again.
  const RegisterResponse reply = co_await Client()->Register(email, std::move(username), password);
  if (reply.success) co_await Login(std::move(email), std::move(password));
  co_return reply.success;
}

Task<UserDataPtr> AuthenticatorApi::LoadUserData() {
  if (!Client()) co_return nullptr;
  co_return co_await Client()->LoadUserData();
}

void AuthenticatorApi::Logout() {
  Authenticator::Logout();
  if (Client()) Client()->Logout();
  permission = 0;
}

}  // namespace DravikEngine
