/*
 * Moves what a sign-in or registration reply brings into the shared state of ApiServices.
 */
#include "services/auth_requests.h"

namespace Assets::Script::Services::API_Service::KRV::Auth {

void Login::StoreSession(const HttpRequest&, const LoginData& reply) {
  ApiServices::AcceptToken(reply.result.token);
  // The new token is already kept at this point; a throw here leaves Last_login and Key as they
  // were.
  if (!reply.result.lastLogin) throw DataError("the reply has no \"lastLogin\"");
  ApiServices::Last_login = *reply.result.lastLogin;
  ApiServices::Key = reply.result.key;
}

void Register::StoreSession(const HttpRequest&, const RegisterData& reply) {
  ApiServices::AcceptToken(reply.result.token);
}

}  // namespace Assets::Script::Services::API_Service::KRV::Auth
