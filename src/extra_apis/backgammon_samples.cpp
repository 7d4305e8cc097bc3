#include "extra_apis/backgammon_samples.h"

#include "config/settings.h"
#include "extra_apis/backgammon.h"
#include "extra_apis/sample_logging.h"

namespace Assets::Script::Services::API_Service::backgammon::Sample {
namespace {

std::string Setting(std::string_view key) { return Settings::Value("BackgammonSample")[key].ToText(); }

// `line` makes the log's line of a reply.
template <class T>
HttpRequestAction<T> Logging(const Owner& owner, std::string error_line, std::string (*line)(const T&)) {
  HttpRequestAction<T> actions;
  actions.OnFinishedSuccess.Subscribe(owner,
                                      [line](const HttpRequest&, const T& reply) { Log::Info("{}", line(reply)); });
  LogErrorsAs(std::move(error_line), actions);
  return actions;
}

HttpRequestAction<Users::Auth::Login::LoginData> LoggingName(const Owner& owner) {
  return Logging<Users::Auth::Login::LoginData>(owner, "Error on Login",
                                                [](auto& reply) { return "Name=" + reply.result.name; });
}

// The rest of the row is personal.
std::string TextOf(const UserRow& user) { return fmt::format("user {} ({})", user.id, user.name); }

}  // namespace

void ApiServiceSamples::IsLogin() { LogWhetherSignedIn(Backgammon::GetToken()); }

void ApiServiceSamples::LogOut() { Backgammon::LogOut(); }

void ApiServiceSamples::Login() { Backgammon::Login(Setting("email"), Setting("password"), LoggingName(*this)); }

void ApiServiceSamples::LoginAsGuest() { Backgammon::LoginAsGuest(LoggingName(*this)); }

void ApiServiceSamples::GetOwnGames() {
  const auto actions = Logging<Games::GetOwnGames::OwnGamesData>(*this, "Error on GetOwnGames", [](auto& reply) {
    return reply.result.empty() ? "No games" : TextOf(reply.result.front().winner);
  });
  Backgammon::GetOwnGames(actions, 1, 10);
}

void ApiServiceSamples::ThirdParthyStartGame() {
  const auto actions = Logging<Games::ThirdParthyStartGame::StartGameData>(
      *this, "Error on ThirdParthyStartGame", [](auto& reply) { return TextOf(reply.result.first_user); });
  Backgammon::ThirdParthyStartGame("1", "3", "10", Setting("match_id"), Setting("apiKey"), actions);
}

void ApiServiceSamples::GetOwnProfile() {
  Backgammon::GetOwnProfile(Logging<Users::Account::GetOwnProfile::GetOwnData>(
      *this, "Error on GetOwnProfile", [](auto& reply) { return "email=" + reply.result.email; }));
}

void ApiServiceSamples::UpdateProfile() {
  const auto actions = Logging<Users::Account::UpdateProfile::UpdateProfileData>(
      *this, "Error on UpdateProfile", [](auto&) { return std::string("UpdateProfile successful"); });
  Backgammon::UpdateProfile({{"name", Setting("profile_name")}}, actions);
}

}  // namespace Assets::Script::Services::API_Service::backgammon::Sample
