// Every request of the pipeline's four clients, as it reaches a socket.
#include <gmock/gmock.h>

#include "extra_apis/backgammon.h"
#include "extra_apis/meta.h"
#include "platform/mini_game.h"
#include "services/card_game_api_handler.h"
#include "support/io/io_fixture.h"
#include "support/services/scripted_services.h"

namespace DravikEngine::Testing {
namespace {

using namespace API_Service;
using backgammon::Backgammon;
using Cards = CardGame::CardGameApiHandler;
using KRV::Meta;
using Platform = API_Service::MiniGame::MiniGame;

// One call and the request that must come of it. If fields is empty, the body is compared with
// raw_body as it stands, otherwise it is read as a form. Headers left empty mean that the client
// may add none of its own.
struct Case {
  std::string description;
  std::function<void()> send;
  std::string request_line;
  TextPairs headers;
  TextPairs fields;
  std::string raw_body;
};

std::vector<Case> Cases() {
  // Static, so that lambdas without captures can use it and it still exists when send runs, after
  // this function has returned.
  static const HttpRequestAction<JsonValue> any;
  // Both digests were computed with md5sum.
  const TextPairs::value_type bearer{"Authorization", "Bearer t0ken"};
  const TextPairs::value_type digest{"x-api-key", "49f1e1ba8ba888795f01700837f82253"};
  // An empty wallet address is still sent, as a field without a value.
  const TextPairs login{{"email", "e"}, {"password", "p"}, {"wallet_address", ""}};
  // The wallet address has to stay last: the RegisterNoCaptcha case takes all pairs but the last
  // one.
  const TextPairs registration{
      {"name", "n"}, {"email", "e"}, {"password", "p"}, {"password_confirmation", "c"}, {"wallet_address", "w"}};
  // The values after the request line are headers, then form fields, then the raw body. Details
  // and Ping therefore expect their query value as a header too, plain there but percent-encoded
  // in the address: "1&a=b" becomes 1%26a%3Db. The Backgammon cases depend on their order, as the
  // first Login sets the address that the later ones use.
  return {
      {"ForceUpdate", [] { Cards::GetVersion({}); }, "GET /cards/configs"},
      {"Login", [] { Cards::Login("e", "p", "", {}); }, "POST /cards/users/auth/login", {}, login},
      {"Register",
       [] { Cards::Register("n", "e", "p", "c", "w", {}); },
       "POST /cards/users/auth/register",
       {},
       registration},
      {"UserMythars", [] { Cards::UserMythars(any); }, "GET /cards/users/mythars-game", {bearer}},
      {"mythars", [] { Cards::Mythars(3, any); },
       "GET /cards/mythars?page=3&per_page=10&select=id,name,description,image,price"},
      {"admin/report",
       [] { Cards::AdminReport({}); },
       "POST /admin/report",
       {},
       {},
       R"({"issue":"not connected to the server"})"},

      {"RunningTournamnets",
       [] { Platform::RunningTournamnets(any); },
       "GET /platform/front/tournaments/running",
       {bearer}},
      {"GetLeaderBoards",
       [] { Platform::GetLeaderBoards(30, any); },
       "GET /platform/users/tournaments/30/leaderboards",
       {bearer}},
      {"Join", [] { Platform::Join(21, any); }, "POST /platform/users/tournaments/21/join", {bearer, digest}},
      {"GetLastScoreId",
       [] { Platform::GetLastScoreId("7", any); },
       "POST /platform/users/tournaments/own/last-id",
       {bearer},
       {{"tournament_id", "7"}}},
      {"SetScore",
       [] { Platform::SetScore(7, 120, "41", "55", any); },
       "POST /platform/users/tournaments/own/set-score",
       {bearer},
       {{"tournament_id", "7"}, {"score", "120"}, {"hash", "3cf79c0845a6b23c764b44a340135d70"}}},
      {"SetScore",
       [] { Platform::SetScore(7, -3, "41", "", any); },
       "POST /platform/users/tournaments/own/set-score",
       {bearer},
       {{"tournament_id", "7"}, {"score", "-3"}, {"hash", "726eefa534668a153468694c41680592"}}},
      {"GetMe", [] { Platform::GetMe(any); }, "GET /platform/users/profile/me", {bearer}},
      {"GetWallet", [] { Platform::GetWallet(any); }, "GET /platform/users/wallet", {bearer}},
      {"LoginNoCaptcha",
       [] { Platform::LoginNoCaptcha("e", "p", {}); },
       "POST /platform/users/auth/login-no-captcha",
       {},
       {{"email", "e"}, {"password", "p"}}},
      {"RegisterNoCaptcha",
       [] { Platform::RegisterNoCaptcha("n", "e", "p", "c", {}); },
       "POST /platform/users/auth/register-no-captcha",
       {},
       {registration.begin(), registration.end() - 1}},
      {"ActiveTournaments",
       [] { Platform::Activetournaments(any); },
       "GET /platform/users/tournaments/own/active",
       {bearer}},
      {"NewRunningTournaments",
       [] { Platform::NewRunningTournaments(any); },
       "GET /platform/users/tournaments/new",
       {bearer}},
      {"GetAllGamesWithSearch", [] { Platform::getAllGamesWithSearch(any); }, "GET /platform/front/games", {bearer}},
      {"ForceUpdate", [] { Platform::GetForceUpdate(any); }, "GET /platform/configs"},

      {"Login", [] { Meta::Login("e", "p", "", {}); }, "POST /kervan/users/auth/login", {}, login},
      {"Register",
       [] { Meta::Register("n", "e", "p", "c", "w", {}); },
       "POST /kervan/users/auth/register",
       {},
       registration},
      {"Details", [] { Meta::Details("", any); }, "GET /kervan/game/details?version=", {{"version", ""}}},
      {"Details",
       [] { Meta::Details("1&a=b", any); },
       "GET /kervan/game/details?version=1%26a%3Db",
       {{"version", "1&a=b"}}},
      {"Ping",
       [] { Meta::Ping("Hi #1", any); },
       "GET /kervan/game/ping?key=Hi%20%231",
       {{"key", "Hi #1"}, bearer, digest}},
      {"GameUserProfile", [] { Meta::GameUserProfile(any); }, "GET /kervan/game/users/profile", {bearer, digest}},
      {"Landing", [] { Meta::Landing(5, any); }, "GET /kervan/game/landing/5", {bearer, digest}},
      {"Construct",
       [] { Meta::BuildingConstruct(921, 1, "15.6", "74.5", any); },
       "POST /kervan/game/buildings/1/construct",
       {bearer, digest},
       {{"land_id", "921"}, {"coordinateX", "15.6"}, {"coordinateY", "74.5"}}},
      {"Destruct", [] { Meta::Destruct(7, 3, any); }, "POST /kervan/game/buildings/3/destruct", {bearer, digest}},
      {"StartWorking",
       [] { Meta::StartWorking(6, any); },
       "POST /kervan/game/buildings/6/startWorking",
       {bearer, digest}},
      {"BoostConstruct", [] { Meta::BoostConstruct(4, any); }, "POST /kervan/game/buildings/4/boost", {bearer, digest}},

      // Only the sign-in takes the slot; the rest go wherever it points.
      {"Login",
       [] { Backgammon::Login("e", "p", {}); },
       "POST /backgammon/auth/login",
       {},
       {{"email", "e"}, {"password", "p"}}},
      {"Login",
       [] { Backgammon::LoginAsGuest({}); },
       "POST /backgammon/auth/login",
       {},
       {{"email", ""}, {"password", ""}}},
      {"GetOwnProfile", [] { Backgammon::GetOwnProfile(any); }, "GET /backgammon/own", {bearer}},
      {"UpdateProfile",
       [] {
         // The keys are out of alphabetical order on purpose: a client that sorted its fields
         // would fail.
         Backgammon::UpdateProfile({{"z", "1"}, {"a", "2"}}, any);
       },
       "POST /backgammon/own",
       {bearer},
       {{"z", "1"}, {"a", "2"}}},
      {"GetOwnGames",
       [] { Backgammon::GetOwnGames(any, 2, 25); },
       "GET /backgammon/own/games?page=2&limit=25",
       {bearer}},
      {"ThirdParthyStartGame",
       [] { Backgammon::ThirdParthyStartGame("1", "3", "10", "m", "s3cret&x", any); },
       "POST /backgammon/games?apiKey=s3cret%26x",
       {},
       {{"first_user_id", "1"}, {"second_user_id", "3"}, {"coin", "10"}, {"match_id", "m"}}},
      {"ThirdParthyFinishGame",
       [] { backgammon::Games::ThirdParthyFinishGame("3", "10", "m", "s3cret/").Send(any); },
       "POST /backgammon/games/finish?apiKey=s3cret%2F",
       {},
       {{"winner_id", "3"}, {"coin", "10"}, {"match_id", "m"}}},
  };
}

// Leaves out what the HTTP client adds by itself.
TextPairs OwnHeaders(const RecordedRequest& request) {
  TextPairs own = request.headers;
  // Names are lowered only for this test, so those that stay keep their spelling and order for the
  // comparison. The content headers go as well, so a wrong content type would not show up here.
  std::erase_if(own, [](const auto& header) {
    const std::string name = Text::ToLower(header.first);
    return name == "host" || name == "connection" || name == "user-agent" || name == "mime-version" ||
           name.starts_with("accept") || name.starts_with("content-");
  });
  return own;
}

class Clients : public IoTest, public ScriptedServices {};

TEST_F(Clients, EveryRequestReachesTheSocketAsItsServiceExpects) {
  for (const Case& each : Cases()) {
    SCOPED_TRACE(each.request_line);
    // A reset frees the slot, so that the client of this case can claim it. The Backgammon cases
    // go without one, because only their sign-in claims the slot, and a reset would undo that for
    // the calls after it.
    if (each.request_line.find("/backgammon/") == std::string::npos) ApiServices::Reset();
    ApiServices::SetToken("t0ken");
    // The expected headers are constants, so the session values must be the same for each case.
    ApiServices::Last_login = "2026-01-02 03:04:05";
    ApiServices::Key = "k3y";
    // Both records are emptied, so that the count of one request and the search of the log concern
    // this case alone.
    server.requests.clear();
    log.Clear();
    each.send();
    loop.RunFor(0.2);

    // The next line reads the first element, so a wrong count has to stop here. That ends the
    // whole test, and the cases after it do not run.
    ASSERT_EQ(server.requests.size(), 1);
    const RecordedRequest& request = server.requests[0];
    EXPECT_EQ(request.method + " " + request.target, each.request_line);
    EXPECT_EQ(OwnHeaders(request), each.headers);
    if (each.fields.empty()) {
      EXPECT_EQ(request.body, each.raw_body);
    } else {
      EXPECT_EQ(request.Form(), each.fields);
    }
    // The description must match the log letter by letter, odd spellings included, followed by two
    // blanks.
    EXPECT_TRUE(log.Contains(each.description + "  url="));
    // Some addresses carry "s3cret" as their apiKey and many requests carry the token, so the
    // logged url must show neither.
    EXPECT_FALSE(log.Contains("s3cret") || log.Contains("t0ken"));
  }
}

TEST(KervanRecords, ThePingsEchoIsReadFromAKeyThatIsAPath) {
  // The field is filled from the key "/game/ping", which gives 1. The key that is spelled like the
  // field holds 2 and is passed over, even in strict reading.
  const auto response = FromJson<KRV::Game::Ping::Response>(R"({"/game/ping":1,"gameping":2})", JsonReading::Strict);
  EXPECT_EQ(response.gameping.AsInteger(), 1);
}

TEST_F(Clients, TheFirstFacadeKeepsTheSlotUntilABackgammonSignIn) {
  // Cards claims the slot first, so the Platform call goes to /cards/configs and not to
  // /platform/configs. After the guest sign-in the slot is Backgammon's, and the Meta call ends up
  // at /backgammon/game/details.
  Cards::SetConfig();
  Platform::GetForceUpdate<JsonValue>({});
  // Lets the request go out before the next sign-in changes the slot.
  loop.RunFor(0.2);
  Backgammon::LoginAsGuest({});
  loop.RunFor(0.2);
  Meta::Details<JsonValue>("1", {});
  loop.RunFor(0.2);
  EXPECT_EQ(server.Count("/cards/configs"), 1);
  EXPECT_EQ(server.Count("/backgammon/game/details"), 1);
}

TEST_F(Clients, SignInsStoreTheirTokenAfterTheCallersCallback) {
  // Signs in twice, each time with "old" as the token. The reply "{}" has no token, so "old" must
  // stay; the second reply must leave "new". In both rounds the caller's callback has to run
  // exactly once and still read "old", which shows that the token is stored after it.
  const auto check = [&]<class T>(std::string reply, auto sign_in, HttpRequestAction<T> actions) {
    // Subscribed once, outside the loop, since both rounds use the same actions. A second
    // subscription would note the token twice.
    actions.OnFinishedSuccess.Subscribe([&](const auto&...) { raised.push_back(ApiServices::GetToken()); });
    for (const auto& [body, token] : {std::pair<std::string, std::string>{"{}", "old"}, {reply, "new"}}) {
      raised.clear();
      ApiServices::SetToken("old");
      server.On("*", {200, body});
      sign_in(actions);
      loop.RunFor(0.2);
      EXPECT_THAT(raised, testing::ElementsAre("old")) << body;
      EXPECT_EQ(ApiServices::GetToken(), token) << body;
    }
  };
  // Backgammon and Meta read the token from inside "result", while the Platform's reply above has
  // it at the top level, as access_token.
  const std::string enveloped = R"({"result":{"token":"new","lastLogin":"today","key":"k3y"}})";
  check(R"({"access_token":"new"})", [](auto actions) { Platform::LoginNoCaptcha("e", "p", actions); },
        HttpRequestAction<API_Service::MiniGame::Auth::LoginNoCaptcha::LoginNoCaptchaData>());
  check(
      enveloped, [](auto actions) { Backgammon::LoginAsGuest(actions); },
      HttpRequestAction<backgammon::Users::Auth::Login::LoginData>());
  check(
      enveloped, [](auto actions) { Meta::Register("n", "e", "p", "p", "", actions); },
      HttpRequestAction<KRV::Auth::Register::RegisterData>());
  // The replies to the guest sign-in and to Register held a key as well, but neither stored it. Of
  // the sign-ins tried here, only Meta's Login does.
  EXPECT_EQ(ApiServices::Key, "");
  check(
      enveloped, [](auto actions) { Meta::Login("e", "p", "", actions); },
      HttpRequestAction<KRV::Auth::Login::LoginData>());
  EXPECT_EQ(ApiServices::Key, "k3y");
}

}  // namespace
}  // namespace DravikEngine::Testing
