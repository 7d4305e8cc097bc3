/*
 * Follows a session from sign-in through keep-alives and refreshes to its end, and then the match
 * server's own client with its queue of requests. Time is the loop's: a test scripts the replies,
 * runs the loop for so many seconds, and counts what reached the server. The stored tokens are
 * shared by all clients of a test except those made for the server, so the order of sign-ins and
 * checks matters. A failed keep-alive leads to a refresh, and the reply to that decides whether
 * the session goes on, is tried again or ends.
 */
#include "accounts/scripted_back_end.h"
#include "engine/io/key_value_store.h"
#include "match/model/game.h"

namespace DravikEngine::Testing {
namespace {

using namespace std::chrono_literals;
using SessionTest = ScriptedBackEnd;

TEST_F(SessionTest, SendsTheBodiesThatTheBackEndExpects) {
  loop.Await(client.Register("a@b.org", "ann", "p\"w"));
  EXPECT_EQ(Last().target, "/api/users/register");
  EXPECT_EQ(Last().body, R"({"email":"a@b.org","username":"ann","password":"p\"w","avatar":""})");
  loop.Await(client.Login("a@b.org", "pw"));
  // The name typed decides the field: with an "@" it is sent as the email, without one as the
  // username. The other field is sent empty.
  EXPECT_EQ(Last().body, R"({"email":"a@b.org","username":"","password":"pw"})");
  loop.Await(client.Login("ann", "pw"));
  EXPECT_EQ(Last().body, R"({"email":"","username":"ann","password":"pw"})");
  EXPECT_EQ(Last().Header("Authorization"), "") << "the earlier session is over by then";
  loop.Await(client.RefreshLogin());
  EXPECT_EQ(Last().target, "/api/auth/refresh");
  EXPECT_EQ(Last().body, R"({"refresh_token":"refresh-1"})");
}

TEST_F(SessionTest, OnlyAGoodStatusWithATokenSignsIn) {
  // Each lacks something: the first has a token but a bad status, the second is no JSON, the third
  // claims success without a token, and the last has no body.
  const ScriptedReply failures[] = {
      {401, R"({"success":true,"access_token":"t","error":"No"})"},
      {200, "<html>Welcome to the hotel's network</html>"},
      {200, R"({"id":"u1","success":true})"},
      {204, ""},
  };
  for (const ScriptedReply& failure : failures) {
    SCOPED_TRACE(failure.body);
    server.On("/api/auth", {.body = kSession});
    // Signs in anew for each case, so that there is a session and a stored token for the failed
    // login to clear.
    SignIn();
    server.On("/api/auth", failure);
    const LoginResponse reply = loop.Await(client.Login("ann", "pw"));
    EXPECT_FALSE(reply.success);
    EXPECT_NE(reply.error, "");
    EXPECT_EQ(client.GetLastError(), reply.error);
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_EQ(KeyValueStore::GetString("dravik_refresh_token"), "");
  }
}

TEST_F(SessionTest, StoresTokensExceptOnTheServer) {
  ApiClient& on_server = loop.Spawn<ApiClient>(true);
  ASSERT_TRUE(loop.Await(on_server.Login("ann", "pw")).success);
  // Must be checked before SignIn() below, which stores the tokens of the ordinary client.
  EXPECT_FALSE(KeyValueStore::HasKey("dravik_access_token"));

  SignIn();
  EXPECT_EQ(KeyValueStore::GetString("dravik_access_token"), "access-1");
  // A new client picks up the stored tokens by itself, while one made for the server does not read
  // them.
  EXPECT_EQ(loop.Spawn<ApiClient>().RefreshToken(), "refresh-1");
  EXPECT_EQ(loop.Spawn<ApiClient>(true).RefreshToken(), "");
}

TEST_F(SessionTest, RetriesAFailingRefreshEveryFiveSecondsAndSendsNothingElse) {
  loop.frame_time = 0.1;
  server.On("/api/auth/refresh", {503, ""});
  SignIn();
  // Just short of the session's end. With a keep-alive every 300 seconds, 3589 seconds hold 11 of
  // them, the last at 3300.
  loop.RunFor(3589);
  EXPECT_TRUE(client.IsConnected());
  EXPECT_EQ(server.Count("/api/auth/keep"), 11);

  ASSERT_TRUE(loop.RunUntil([&] { return client.IsExpired(); }, 2.5));
  // Fails at once, as an expired session sends nothing but refreshes. The total below shows that
  // no request went out for it.
  EXPECT_FALSE(loop.Await(client.LoadUserData()));
  loop.RunFor(22);
  // One at the expiry and then one every five seconds: at 0, 5, 10, 15 and 20 of the 22 seconds.
  EXPECT_EQ(server.Count("/api/auth/refresh"), 5);
  // The sign-in, the 11 keep-alives and the 5 refreshes make 17, which leaves no room for any
  // other request.
  EXPECT_EQ(server.requests.size(), 1u + 11 + 5);
  EXPECT_TRUE(client.IsLoggedIn());

  server.On("/api/auth/refresh", {.body = kSession});
  // Six seconds are enough for the next attempt, which comes within five.
  EXPECT_TRUE(loop.RunUntil([&] { return client.IsConnected(); }, 6));
}

// A refresh token that the back end does not know, or has revoked, can never renew the session; anything else may pass.
TEST_F(SessionTest, OnlyARefusedRefreshEndsTheSession) {
  const struct {
    const char* what;
    ScriptedReply reply;
    bool ends;
  } refreshes[] = {
      {"an unknown token", {401, R"({"error":"Please sign in again"})"}, true},
      {"a revoked token", {403, ""}, true},
      {"an outage", {503, ""}, false},
      {"an error page", {500, "<html>Oops</html>"}, false},
      {"no answer", ScriptedReply::HangUp(), false},
  };
  int ended = 0;
  client.onSessionEnded.Subscribe(loop, [&] { ++ended; });
  loop.frame_time = 0.1;
  for (const auto& [what, reply, ends] : refreshes) {
    SCOPED_TRACE(what);
    // Needed in each round, because a refused refresh in the round before has ended the session.
    SignIn();
    ended = 0;
    // The keep-alive due after 300 seconds fails, which sets off the refresh without waiting for
    // the session to expire.
    server.On("/api/auth/keep", {503, ""});
    server.On("/api/auth/refresh", reply);
    // The server's count runs on through all the cases, so each compares with what it found.
    const int before = server.Count("/api/auth/refresh");
    loop.RunFor(300.5);
    ASSERT_EQ(server.Count("/api/auth/refresh"), before + 1) << "at once after the failed keep-alive";
    loop.RunFor(21);

    // If the session goes on, the 21 seconds add attempts after 5, 10, 15 and 20 seconds, so 1 and
    // 4 make 5. If it has ended, the first stays the only one.
    EXPECT_EQ(server.Count("/api/auth/refresh"), before + (ends ? 1 : 5));
    EXPECT_EQ(client.IsLoggedIn(), !ends);
    EXPECT_EQ(ended, ends ? 1 : 0);
    EXPECT_EQ(KeyValueStore::GetString("dravik_refresh_token"), ends ? "" : "refresh-1");
    EXPECT_EQ(KeyValueStore::GetString("dravik_access_token"), ends ? "" : "access-1");
    // Taking the end also clears it, so it is reported once; the next line finds it gone.
    EXPECT_EQ(client.TakeSessionEnd(), ends);
    EXPECT_FALSE(client.HasSessionEnded());
  }

  // At a start, with the tokens of an earlier run, or with none.
  client.Logout();
  server.On("/api/auth/refresh", {401, ""});
  EXPECT_FALSE(loop.Await(client.RefreshLogin()).success);
  EXPECT_FALSE(client.HasSessionEnded()) << "without a stored token there is no session to end";
  // Puts tokens in the store as an earlier run would have left them; LoadTokens() then reads them
  // into this client.
  KeyValueStore::SetString("dravik_access_token", "access-0");
  KeyValueStore::SetString("dravik_refresh_token", "refresh-0");
  client.LoadTokens();
  EXPECT_FALSE(loop.Await(client.RefreshLogin()).success);
  EXPECT_TRUE(client.TakeSessionEnd()) << "a stored token that is refused at a start ends its session";
  EXPECT_EQ(KeyValueStore::GetString("dravik_refresh_token"), "");
  EXPECT_EQ(KeyValueStore::GetString("dravik_access_token"), "");
}

TEST_F(SessionTest, ASessionRequestRefusedAsUnauthorizedRefreshesOnTheNextFrame) {
  SignIn();
  loop.RunFor(1);
  // A 403 refuses this one request and not the token. The 401 to ConfirmToken further down
  // concerns the token of another player, which was sent in place of the session's own.
  server.On("/api/users/edit/bob", {403, R"({"error":"Not yours"})"});
  EXPECT_FALSE(loop.Await(client.SendPostRequest(ApiClient::Url("/users/edit/bob"), "{}")).success);
  server.On("/api/auth/validate", {401, ""});
  EXPECT_FALSE(loop.Await(client.ConfirmToken("a player's", "u2", "bob")));
  EXPECT_TRUE(client.IsConnected()) << "neither says anything of this session's token";

  server.On("/api/users/ann", {401, R"({"error":"Please sign in again"})"});
  EXPECT_FALSE(loop.Await(client.LoadUserData()));
  EXPECT_TRUE(client.IsExpired());
  // Counted in the log, because after a single frame the request need not have reached the server
  // yet.
  const int sent = log.Count("/auth/refresh, method=POST");
  loop.StepFrame();
  EXPECT_EQ(log.Count("/auth/refresh, method=POST"), sent + 1);
  server.On("/api/auth/refresh", {.body = kSession});
  EXPECT_TRUE(loop.RunUntil([&] { return client.IsConnected(); }, 1));
}

TEST_F(SessionTest, ALateReplyDoesNotUndoALogout) {
  SignIn();
  // Holds back the replies to both requests until Release(), which comes after the logout and then
  // answers with a session that would otherwise be good.
  server.On("*", ScriptedReply::Silence());
  client.Start(client.RefreshLogin());
  client.Start(client.LoadUserData());
  loop.RunFor(1);
  client.Logout();
  server.Release({.body = kSession});
  // Both replies must have been dealt with before the checks, or these would pass merely because
  // nothing had come yet.
  ASSERT_TRUE(loop.RunUntil([&] { return !client.IsBusy(); }));
  EXPECT_FALSE(client.IsLoggedIn());
  EXPECT_FALSE(client.UserData());
  EXPECT_EQ(KeyValueStore::GetString("dravik_refresh_token"), "");
}

TEST_F(SessionTest, LoadsARecordWithItsAccessSpans) {
  SignIn();
  server.On("/api/users/ann", {.body = R"({"username":"ann","server_time":"2026-03-02T12:00:00Z",
                                           "deck_access":"2026-03-01T12:00:00Z","leaderboard_access":"soon"})"});
  const UserDataPtr own = loop.Await(client.LoadUserData());
  ASSERT_TRUE(own);
  // Measured against the server's time in the same record, not this machine's clock: 1 March less
  // 2 March, both at noon, is minus 24 hours, a span that has run out. The unreadable "soon"
  // counts as 0.
  EXPECT_EQ(own->deck_accessLeft, -24h);
  EXPECT_EQ(own->leaderboard_accessLeft, 0h);

  server.On("/api/users/bob", {.body = R"({"username":"bob"})"});
  EXPECT_TRUE(loop.Await(client.LoadUserData("bob")));
  // Loading another player's record returns it but leaves the client's own in place.
  EXPECT_EQ(client.UserData(), own);

  // A reply that names no user fails, even the valid JSON of "{}", and the record loaded before is
  // dropped rather than kept.
  for (const char* body : {"", "<html>", "[]", "{}"}) {
    server.On("/api/users/ann", {.body = body});
    EXPECT_FALSE(loop.Await(client.LoadUserData())) << body;
    EXPECT_FALSE(client.UserData());
    EXPECT_NE(client.GetLastError(), "");
  }
}

TEST_F(SessionTest, ReportsOnlyMultiplayerMatchesAndNeedsNoMatchAfterwards) {
  const auto report = [&](GameType type, int winner) {
    {
      // The game lives only in this block and is gone before the replies are awaited, so the
      // client must have taken what it needs from it.
      Game game("m1", 2);
      game.settings.game_type = type;
      game.settings.game_mode = GameMode::Ranked;
      game.players[0].username = "ann";
      game.players[1].username = "bob";
      client.CreateMatch(game);
      client.EndMatch(game, winner);
    }
    EXPECT_TRUE(loop.RunUntil([&] { return !client.IsBusy(); }));
    std::vector<std::string> sent;
    // The exchange empties the server's list, so each call returns only its own requests.
    for (const auto& request : std::exchange(server.requests, {})) sent.push_back(request.target + " " + request.body);
    return sent;
  };
  server.On("POST /api/matches/add", {});

  EXPECT_THAT(report(GameType::Solo, 0), testing::IsEmpty());
  EXPECT_THAT(report(GameType::Multiplayer, 1),
              testing::ElementsAre(
                  R"(/api/matches/add {"tid":"m1","players":["ann","bob"],"mode":"ranked","ranked":true,"matchId":0})",
                  R"(/api/matches/complete {"tid":"m1","winner":"bob"})"));
  EXPECT_TRUE(log.Contains("Match Started! True"));
  EXPECT_TRUE(log.Contains("Match Completed! False winner isbob"));
  // A winner of -1 stands for no player, and is sent as an empty name.
  EXPECT_THAT(report(GameType::Multiplayer, -1), testing::Contains(testing::EndsWith(R"("winner":""})")));
}

// The match server's own client, as it meets thousands of matches that end together.
class ServerSessionTest : public ScriptedBackEnd {
 protected:
  // The game is gone when this returns, though its report may still be waiting for its turn.
  void ReportEnd(const std::string& uid) {
    Game game(uid, 2);
    game.settings.game_type = GameType::Multiplayer;
    game.players[0].username = "ann";
    host.EndMatch(game, 0);
  }

  // Answers what has come, after a while in which nothing more comes.
  std::vector<std::string> AnswerWhatCame() {
    loop.RunFor(1);
    std::vector<std::string> came;
    // The list is taken before the held requests are answered, because the answers let the next
    // ones out, and those belong to the next round. The body names the player that ConfirmToken
    // asks for; the reports get the same one.
    for (const auto& request : std::exchange(server.requests, {})) came.push_back(request.target + " " + request.body);
    server.Release({.body = R"({"id":"u2","username":"bob"})"});
    return came;
  }

  ApiClient& host = loop.Spawn<ApiClient>(true);
};

TEST_F(ServerSessionTest, SendsAFewAtATimeInOrderAndAPlayersConfirmationBeforeReports) {
  server.On("*", ScriptedReply::Silence());
  for (int i = 0; i < 12; ++i) ReportEnd(fmt::format("m{}", i));
  std::optional<bool> confirmed;
  loop.Start([&]() -> Task<> { confirmed = co_await host.ConfirmToken("theirs", "u2", "bob"); });
  {
    // This caller leaves before its request has had a turn. The request must then vanish from the
    // queue: "left" appears in none of the rounds and takes nobody's place.
    Owner gone;
    gone.Start([&]() -> Task<> { co_await host.ConfirmToken("left", "u3", "cat"); });
  }

  std::vector<std::vector<std::string>> rounds;
  for (auto came = AnswerWhatCame(); !came.empty(); came = AnswerWhatCame()) rounds.push_back(came);
  // Those of one round go out together, and may come in any order.
  const auto report = [](int i) { return fmt::format(R"(/api/matches/complete {{"tid":"m{}","winner":"ann"}})", i); };
  // Six requests may be under way at once. The first six reports are already out when the
  // confirmation is asked for, so it leads the second round with reports 6 to 10, and report 11 is
  // left for a third.
  const std::vector<std::string> first{report(0), report(1), report(2), report(3), report(4), report(5)};
  // The blank at the end of the first entry is the one between target and body, as the
  // confirmation has no body.
  const std::vector<std::string> second{"/api/auth/validate ", report(6), report(7), report(8), report(9), report(10)};
  EXPECT_THAT(rounds,
              testing::ElementsAre(testing::UnorderedElementsAreArray(first),
                                   testing::UnorderedElementsAreArray(second), testing::ElementsAre(report(11))));
  EXPECT_FALSE(host.IsBusy());
  EXPECT_EQ(confirmed, true);
  EXPECT_EQ(log.Count("Match Completed! True"), 12);
}

TEST_F(ServerSessionTest, ARequestThatWaitedForItsTurnHasItsWholeTimeOut) {
  server.On("*", ScriptedReply::Silence());
  for (int i = 0; i < 8; ++i) host.Start(host.SendGetRequest(ApiClient::Url("/x")));
  loop.RunFor(9.9);
  // Two of the eight still wait for a place. They are sent at about 10 seconds, when the first six
  // time out.
  EXPECT_EQ(server.requests.size(), 6u);
  loop.RunFor(0.6);
  EXPECT_EQ(server.requests.size(), 8u) << "once the first have given up";
  // Now at 19.8 seconds. Had the last two been timed from when they were asked for, they would
  // have ended along with the others; timed from their sending, they last until about 20, and by
  // 21 all is over.
  loop.RunFor(9.3);
  EXPECT_TRUE(host.IsBusy());
  loop.RunFor(1.2);
  EXPECT_FALSE(host.IsBusy());
}

TEST_F(SessionTest, AReplyThatNamesNobodyConfirmsNoToken) {
  // The status is good, so only the missing name can make this fail.
  server.On("/api/auth/validate", {.body = "<html>"});
  EXPECT_FALSE(loop.Await(client.ConfirmToken("theirs", "u2", "bob")));
  EXPECT_EQ(Last().Header("Authorization"), "theirs");
  // Empty names would equal the empty fields of such a reply, so they must not count as a match.
  EXPECT_FALSE(loop.Await(client.ConfirmToken("theirs", "", "")));
}

}  // namespace
}  // namespace DravikEngine::Testing
