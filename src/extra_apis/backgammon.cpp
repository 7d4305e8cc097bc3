#include "extra_apis/backgammon.h"

namespace Assets::Script::Services::API_Service::backgammon {

void Backgammon::Login(std::string email, std::string password,
                       HttpRequestAction<Users::Auth::Login::LoginData> actions) {
  ApiServices::SetConfig(GetConfig());
  actions.OnFinishedSuccess.Subscribe([](const HttpRequest&, const Users::Auth::Login::LoginData& reply) {
    ApiServices::AcceptToken(reply.result.token);
  });
  Users::Auth::Login(email, password).Send(std::move(actions));
}

}  // namespace Assets::Script::Services::API_Service::backgammon
