/*
 * Handles the session of the sibling service and the optional debug output. The token calls run
 * SetConfig themselves, and the sign-in calls reach it through Send, so ApiServices has been
 * offered a configuration before it is used. Login and Register add StoreSession to the caller's
 * actions before sending.
 */
#include "extra_apis/meta.h"

#include "base/log.h"

namespace Assets::Script::Services::API_Service::KRV {

std::string Meta::GetToken() {
  SetConfig();
  return ApiServices::GetToken();
}

void Meta::LogOut() {
  SetConfig();
  ApiServices::ClearToken();
}

void Meta::Login(std::string email, std::string password, std::string wallet_address,
                 HttpRequestAction<Auth::Login::LoginData> actions) {
  actions.OnFinishedSuccess.Subscribe(Auth::Login::StoreSession);
  Send(Auth::Login(email, password, wallet_address), std::move(actions));
}

void Meta::Register(std::string name, std::string email, std::string password, std::string passwordConfirmation,
                    std::string wallet_address, HttpRequestAction<Auth::Register::RegisterData> actions) {
  actions.OnFinishedSuccess.Subscribe(Auth::Register::StoreSession);
  Send(Auth::Register(name, email, password, passwordConfirmation, wallet_address), std::move(actions));
}

void Meta::LogForDebugging(std::string label, const TextPairs& pairs) {
  const ConfigPtr config = GetConfig();
  // A configuration that is absent counts as debugging switched off.
  if (!config || !config->Debug_FullDescription) return;
  // The pair land_id and 921 adds "land_id=921,"; the comma also follows the last pair.
  for (const auto& [name, value] : pairs) label += fmt::format("{}={},", name, value);
  Log::Info("{}", label);
}

}  // namespace Assets::Script::Services::API_Service::KRV
