/*
 * Sends requests through the shared API layer to a scripted server and records which callbacks
 * come back, in what order, and what is logged. `Noting` supplies callbacks that write their names
 * into `raised`, so a test compares that list with the outcome it expects. The configuration,
 * token, login time and key belong to `ApiServices` as a whole and not to a single request. The
 * fixture therefore sets the configuration before each test.
 */
#include <gmock/gmock.h>

#include "engine/io/key_value_store.h"
#include "services/card_game_api_handler.h"
#include "support/io/io_fixture.h"
#include "support/services/scripted_services.h"

namespace DravikEngine::Testing {
namespace {

using namespace API_Service;
using CardGame::CardGameApiHandler;
using testing::ElementsAre;
using testing::IsEmpty;

// The smallest reply type with a field, enough to tell a readable body from one with a wrong
// value.
struct Counted {
  int count = 0;
  DRAVIK_FIELDS(count)
};

class Pipeline : public IoTest, public ScriptedServices {
 protected:
  Pipeline() { CardGameApiHandler::SetConfig(); }

  void Send(ApiConfig config, bool with_before = false) {
    ApiServices::SendApi(config, Noting<Counted>(loop, with_before), "Probe");
  }
};

// The status decides first: 200, 201 and 304 succeed, 402 and 502 fail. A body that cannot be read
// under status 200 raises nothing and is only logged. A missing or an extra field does no harm,
// but a text where `count` needs a number does.
TEST_F(Pipeline, EachKindOfReplyRaisesItsOwnCallback) {
  const struct {
    ScriptedReply reply;
    std::vector<std::string> raised;
    std::string logged;
  } cases[] = {
      {{200, R"({"count":1,"extra":2})"}, {"success"}, "Probe  Response url=" + server.Url("/cards/x")},
      {{201, "{}"}, {"success"}, "Probe  url=" + server.Url("/cards/x") + "  method=GET"},
      {{304, ""}, {"success"}, "Response url="},
      {{402, "{}"}, {"fail"}, "the server sent an error.Status Code:402  Message:"},
      {{502, "<html>Bad gateway</html>"}, {"fail"}, "Status Code:502"},
      {{200, "<html>Sign in to this network</html>"}, {}, "Probe: "},
      {{200, R"({"count":"many"})"}, {}, R"(Probe: "count" has a bad value)"},
      {ScriptedReply::HangUp(), {"error"}, "Request Finished with Error! "},
      {ScriptedReply::Silence(), {"timed out"}, "Processing the request Timed Out!"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.logged);
    raised.clear();
    log.Clear();
    server.On("*", each.reply);
    Send({.URL = "x"});
    // No callback may run inside the sending call itself.
    EXPECT_THAT(raised, IsEmpty());
    // Long enough for the silent server's request to time out.
    loop.RunFor(90);
    EXPECT_EQ(raised, each.raised);
    EXPECT_TRUE(log.Contains(each.logged));
    // The content of a page sent in place of JSON must stay out of the log.
    EXPECT_FALSE(log.Contains("html"));
  }
}

TEST_F(Pipeline, ABeforeCallbackDelaysTheFinalOneByASecond) {
  for (const auto& [status, outcome] : {std::pair<int, std::string>{200, "success"}, {402, "fail"}}) {
    raised.clear();
    server.On("*", {status, "{}"});
    Send({.URL = "x"}, true);
    ASSERT_TRUE(loop.RunUntil([&] { return !raised.empty(); }));
    // 0.9 and then 1.1 seconds after the first callback lie on either side of the one-second
    // pause.
    loop.RunFor(0.9);
    EXPECT_THAT(raised, ElementsAre("before " + outcome));
    loop.RunFor(0.2);
    EXPECT_THAT(raised, ElementsAre("before " + outcome, outcome));
  }
}

TEST_F(Pipeline, WhatCannotBeSentIsLoggedAndRaisesNothing) {
  // Expects exactly one error line, so a refusal that is logged twice also fails.
  const auto expect_refused = [&](ApiConfig config, std::string_view reason) {
    log.Clear();
    Send(config);
    loop.RunFor(2);
    EXPECT_THAT(log.Lines(Log::Level::Error), ElementsAre(testing::StartsWith(std::string(reason))));
  };
  // The token is written to the store after the configuration was set, and sending does not look
  // there again.
  KeyValueStore::SetString("Token", "held only in the store");
  expect_refused({.URL = "x", .NeedAutorization = true}, "_token is empty");
  // A line break in a value would otherwise let it add a header of its own.
  expect_refused({.URL = "x", .Headers = {{"key", "a\r\nInjected: b"}}}, "Probe: ");
  // Without a base address even a complete URL is refused. This configuration and the null one
  // after it stay in force, so they come after the cases that need the real one.
  ApiServices::SetConfig(std::make_shared<ApiServicesConfig>());
  expect_refused({.URL = server.Url("/x")}, "BaseURL is empty");
  ApiServices::SetConfig(nullptr);
  expect_refused({.URL = "x"}, "Config is null");
  EXPECT_THAT(raised, IsEmpty());
  EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(Pipeline, CallbacksEndWithTheirOwnerEvenDuringThePause) {
  server.On("*", {200, "{}"});
  auto early = std::make_unique<Owner>(), late = std::make_unique<Owner>();
  ApiServices::SendApi({.URL = "x"}, Noting(*early, true), "Early");
  ApiServices::SendApi({.URL = "x"}, Noting(*late, true), "Late");
  // The first owner goes before its reply arrives, so neither of its callbacks runs. The second
  // goes half a second in, after its first callback and before its final one.
  early.reset();
  loop.RunFor(0.5);
  late.reset();
  loop.RunFor(2);
  EXPECT_THAT(raised, ElementsAre("before success"));
}

TEST_F(Pipeline, ARawBodyTakesTheFormsPlace) {
  Send({.URL = "x", .method = kPost, .fields = {{"a", "b"}}, .RawBody = "raw"});
  loop.RunFor(1);
  EXPECT_EQ(server.requests.at(0).body, "raw");
  EXPECT_EQ(server.requests[0].Header("Content-Type"), std::nullopt);
}

TEST_F(Pipeline, LoggedAddressesLeaveOutKeysAndTokens) {
  server.On("*", {200, "{}"});
  Send({.URL = "x?apiKey=s3cret&page=2&token=s3cret"});
  loop.RunFor(1);
  EXPECT_EQ(server.requests.at(0).target, "/cards/x?apiKey=s3cret&page=2&token=s3cret");
  // The address is logged once for the request and once for the response, with the values cut out
  // both times. The server still receives them whole.
  EXPECT_EQ(log.Count("/cards/x?apiKey=&page=2&token="), 2);
  EXPECT_FALSE(log.Contains("s3cret"));
}

// The expected values come from md5sum.
TEST_F(Pipeline, TheDigestCoversTheSessionAndOnlyTheTokenOutlastsARun) {
  ApiServices::SetToken("t0ken");
  ApiServices::Last_login = "2026-01-02 03:04:05";
  ApiServices::Key = "k3y";
  EXPECT_EQ(ApiServices::GenerateXapiKey(), "49f1e1ba8ba888795f01700837f82253");

  // Acts out the end of one run and the start of the next: memory is cleared and the store closed,
  // and then the token is found again, but not the login time or the key.
  ApiServices::Reset();
  KeyValueStore::Close();
  CardGameApiHandler::SetConfig();
  EXPECT_EQ(ApiServices::GenerateXapiKey(), "07b987cb9f03cf7546f63c1517d4da2e");
  EXPECT_EQ(ApiServices::GetMD5("café"), "333027b148fc48b3494f9b895f9c857a");
  EXPECT_EQ(ApiServices::GetMD5("a\U0001F0A1b"), "0166d849f21a9d699d896ea2a79a375f");  // One "?" for the card.

  CardGameApiHandler::LogOut();
  EXPECT_EQ(CardGameApiHandler::GetToken(), "");
}

TEST_F(Pipeline, SignInStoresTheSessionBetweenTheCallersTwoCallbacks) {
  server.On("*", {200, R"({"result":{"token":"n3w","lastLogin":"today","key":"k3y"}})"});
  ApiServices::SetToken("old");
  HttpRequestAction<KRV::Auth::Login::LoginData> actions;
  // Notes the token as it is at the moment of each callback, which shows on which side of the
  // storing the callback runs.
  const auto note_token = [&](const auto&...) { raised.push_back(ApiServices::GetToken()); };
  actions.OnBeforeFinishedSuccess.Subscribe(note_token);
  actions.OnFinishedSuccess.Subscribe(note_token);
  CardGameApiHandler::Login("ann@example.com", "hunter2", "", actions);
  loop.RunFor(2);

  EXPECT_THAT(raised, ElementsAre("old", "n3w"));
  EXPECT_EQ(ApiServices::Last_login + ApiServices::Key, "todayk3y");
  for (const char* secret : {"hunter2", "n3w", "k3y", "ann@"}) EXPECT_FALSE(log.Contains(secret)) << secret;
}

// What the card services read: every field, an empty one too, in order; the bearer token only for the own list.
TEST_F(Pipeline, TheCardServicesRequestsSendExactlyTheirFields) {
  using testing::Pair;
  server.On("*", {200, "{}"});
  ApiServices::SetToken("t0ken");
  CardGameApiHandler::Login("ann@example.org", "pw", "", Noting<KRV::Auth::Login::LoginData>(loop));
  CardGameApiHandler::Register("ann", "ann@example.org", "pw", "pw2", "0x1",
                               Noting<KRV::Auth::Register::RegisterData>(loop));
  CardGameApiHandler::UserMythars(Noting<CardGame::UserMythars::UserMytharsData>(loop));
  CardGameApiHandler::Mythars(3, Noting<CardGame::mythars::MytharsData>(loop));
  loop.RunFor(3);
  ASSERT_EQ(server.requests.size(), 4u);
  // The four requests are under way together and may arrive in any order; sorting by target gives
  // each a fixed place for the lines below.
  std::ranges::sort(server.requests, {}, &RecordedRequest::target);

  const RecordedRequest &list = server.requests[0], &login = server.requests[1], &join = server.requests[2],
                        &own = server.requests[3];
  EXPECT_EQ(list.target, "/cards/mythars?page=3&per_page=10&select=id,name,description,image,price");
  EXPECT_EQ(login.method + " " + login.target, "POST /cards/users/auth/login");
  EXPECT_THAT(login.Form(),
              ElementsAre(Pair("email", "ann@example.org"), Pair("password", "pw"), Pair("wallet_address", "")));
  EXPECT_EQ(join.target, "/cards/users/auth/register");
  EXPECT_THAT(join.Form(), ElementsAre(Pair("name", "ann"), Pair("email", "ann@example.org"), Pair("password", "pw"),
                                       Pair("password_confirmation", "pw2"), Pair("wallet_address", "0x1")));
  EXPECT_EQ(own.target, "/cards/users/mythars-game");
  EXPECT_EQ(own.Header("Authorization"), "Bearer t0ken");
  EXPECT_THAT(own.Form(), IsEmpty());
  for (const RecordedRequest* request : {&list, &login, &join}) {
    EXPECT_EQ(request->Header("Authorization"), std::nullopt) << request->target;
    EXPECT_EQ(request->Header("x-api-key"), std::nullopt) << request->target;
  }
}

TEST_F(Pipeline, AnIncompleteSignInReplyIsNoSuccess) {
  // The first two replies have no token, so the old one stays. The third has a token but no
  // `lastLogin`: the token is taken, yet the key is not and no success is raised.
  for (const auto& [body, token] : {std::pair{"{}", "old"},
                                    {R"({"result":{"lastLogin":"today"}})", "old"},
                                    {R"({"result":{"token":"n3w","key":"k3y"}})", "n3w"}}) {
    ApiServices::SetToken("old");
    server.On("*", {200, body});
    CardGameApiHandler::Login("ann@example.com", "hunter2", "", Noting<KRV::Auth::Login::LoginData>(loop));
    loop.RunFor(2);
    EXPECT_EQ(ApiServices::GetToken(), token) << body;
  }
  EXPECT_THAT(raised, IsEmpty());
  EXPECT_EQ(ApiServices::Last_login + ApiServices::Key, "");
  // One error for each of the three replies.
  EXPECT_EQ(log.Lines(Log::Level::Error).size(), 3);
}

}  // namespace
}  // namespace DravikEngine::Testing
