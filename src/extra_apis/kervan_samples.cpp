/*
 * Sends fixed or configured sample requests through Meta and writes the replies to the log. A
 * typical method builds an action with Logging, whose success handler gets the reply both as text
 * and as a record, and hands it to Meta with the arguments. Login also logs errors. Login and
 * Regsiter run the text through WithoutTokenAndKey first, because their replies carry credentials.
 */
#include "extra_apis/kervan_samples.h"

#include "config/settings.h"
#include "extra_apis/meta.h"
#include "extra_apis/sample_logging.h"

namespace Assets::Script::Services::API_Service::KRV::Sample {
namespace {

std::string Setting(std::string_view key) { return Settings::Value("KervanSample")[key].ToText(); }

// Folds over the comma, so the values are logged from left to right, one entry for each.
void LogLines(const auto&... values) { (Log::Info("{}", values), ...); }

// `log` gets the reply's text and its record.
template <class T>
HttpRequestAction<T> Logging(const Owner& owner, void (*log)(const std::string&, const T&)) {
  // `log` is a plain function pointer: a function or a lambda without captures fits, and one that
  // captures does not compile. T must be named by the caller.
  HttpRequestAction<T> actions;
  actions.OnFinishedSuccess.Subscribe(
      owner, [log](const HttpRequest& request, const T& reply) { log(request.Response()->body, reply); });
  return actions;
}

// Fits replies whose result has a status, such as those of Construct, Destruct and BoostConstruct.
template <class T>
void LogStatus(const std::string& text, const T& reply) {
  LogLines(text, reply.result.status);
}

// Text that does not parse is replaced by an empty JSON value, so none of it reaches the log.
std::string WithoutTokenAndKey(const std::string& text) {
  const JsonValue reply = JsonValue::TryParse(text).value_or(JsonValue());
  return reply.Merged(JsonValue::Parse(R"({"result": {"token": "", "key": ""}})")).Dump();
}

}  // namespace

void ApiServiceSamples::IsLogin() { LogWhetherSignedIn(Meta::GetToken()); }

void ApiServiceSamples::LogOut() { Meta::LogOut(); }

void ApiServiceSamples::Login() {
  // Kept in a variable because LogErrorsAs takes the actions by reference and must add its handler
  // before Meta::Login receives them.
  auto actions = Logging<Auth::Login::LoginData>(*this, [](auto& text, auto&) { LogLines(WithoutTokenAndKey(text)); });
  LogErrorsAs("Error on Login", actions);
  Meta::Login(Setting("email"), Setting("password"), Setting("wallet_address"), actions);
}

// The one password serves as its own confirmation.
void ApiServiceSamples::Regsiter() {
  const std::string password = Setting("register_password");
  Meta::Register(Setting("register_name"), Setting("register_email"), password, password,
                 Setting("register_wallet_address"),
                 Logging<Auth::Register::RegisterData>(
                     *this, [](auto& text, auto& reply) { LogLines(WithoutTokenAndKey(text), reply.result.email); }));
}

// With free buildings 4 and 9 this writes five entries: the text, the email, the heading, 4 and 9.
void ApiServiceSamples::GameUserProfile() {
  Meta::GameUserProfile(Logging<Game::User::GameUserProfile::GameUserProfileData>(*this, [](auto& text, auto& reply) {
    LogLines(text, reply.result.email, "freeBuildings:");
    for (const auto& building : reply.result.freeBuildings) LogLines(building.id);
  }));
}

void ApiServiceSamples::Construct() {
  Meta::BuildingConstruct(921, 1, "15.658", "74.5874",
                          Logging<Game::Buildings::Construct::ConstructData>(*this, LogStatus));
}

void ApiServiceSamples::Landing() {
  Meta::Landing(1, Logging<Game::Landing::Landing::LandingData>(
                       *this, [](auto& text, auto& reply) { LogLines(text, reply.data.name); }));
}

// The first 1 is the land, which the request does not send; the second is the building.
void ApiServiceSamples::Destruct() {
  Meta::Destruct(1, 1, Logging<Game::Buildings::Destruct::DestructData>(*this, LogStatus));
}

void ApiServiceSamples::StartWorking() {
  Meta::StartWorking(6, Logging<Game::Buildings::StartWorking::StartWorkingData>(
                            *this, [](auto& text, auto& reply) { LogLines(text, reply.result.capacity); }));
}

void ApiServiceSamples::BoostConstruct() {
  Meta::BoostConstruct(4, Logging<Game::Buildings::BoostConstruct::BoostConstructData>(*this, LogStatus));
}

// Logs the version and two counts in place of the whole text.
void ApiServiceSamples::Details() {
  Meta::Details("1", Logging<Game::Details::DetailsData>(*this, [](auto&, auto& reply) {
                  LogLines(reply.result.version, reply.result.data.buildings.size(), reply.result.data.lands.size());
                }));
}

void ApiServiceSamples::Ping() {
  Meta::Ping("Hello", Logging<Game::Ping::PingData>(*this, [](auto& text, auto& reply) {
               LogLines(text, reply.result.serverTime, reply.result.response.key);
             }));
}

}  // namespace Assets::Script::Services::API_Service::KRV::Sample
