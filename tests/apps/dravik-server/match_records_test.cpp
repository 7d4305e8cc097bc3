// What the account back end keeps of online matches, against the real programs.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>

#include "match/data/data_loader.h"
#include "net/messages.h"
#include "support/io/io_fixture.h"
#include "support/server/match_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::Testing {
namespace {

// Runs a whole online duel between two connected clients, then compares what the match paid with
// what the back end kept. Connect adds a client and drives the loop until its connection attempt
// is over, and Eventually does the waiting in real time for the other steps too. Account records
// are read before and after the match, and Gains turns the two readings into one line of text.
// `services` has to come up before `server`, which is built on it and reports the match to it.
class MatchRecords : public IoTest {
 protected:
  MatchRecords() { loop.Spawn<DataLoader>(); }

  [[nodiscard]] bool Eventually(const std::function<bool()>& done, double seconds = 60) {
    return EventuallyInRealTime(loop, done, seconds);
  }

  TestClient& Connect(const StandIn::Account& account) {
    TestClient& client = clients.emplace_back(account);
    client.Connect();
    EXPECT_TRUE(Eventually([&] { return !client.IsConnecting(); }) && client.IsConnected()) << client.Error();
    return client;
  }

  // What an account has gained since `before`, its user record then.
  std::string Gains(const StandIn::Account& account, const JsonValue& before) {
    const JsonValue now = services.Record(account);
    // A field that is absent or no integer makes value() throw, so a renamed field fails the test
    // instead of counting as a gain of zero.
    const auto gain = [&](const char* key) { return now[key].AsInteger().value() - before[key].AsInteger().value(); };
    // The plus sign is forced, so coins going from 100 to 150 read "+50 coins" and no change reads
    // "+0 coins".
    return fmt::format("{:+} coins {:+} xp, {} won {} lost", gain("coins"), gain("xp"), gain("victories"),
                       gain("defeats"));
  }

  static UserDeckData Deck() { return UserDeckData(*DeckData::Get("starter_ember")); }

  StandIn services;
  MatchServer server{services};
  // A deque keeps its elements in place when it grows at the end, so the reference that Connect
  // returned for one client survives the next Connect.
  std::deque<TestClient> clients;
};

// Match ids are the clients' own, and the matchmaker lists them: one who is not playing registers his own match against
// the computer under the id of an online match before it starts, and says he won it.
TEST_F(MatchRecords, AnOnlineMatchPaysItsWinnerThoughAnotherPlayerTookItsIdFirst) {
  const StandIn::Account eve = services.Register("eve");
  const std::string own = R"({"tid":"duel","players":["eve"],"mode":"casual","ranked":false,"matchId":1})";
  ASSERT_EQ(services.Post("/accounts/matches/p2p/add/client", own, eve.token).status, 200);
  ASSERT_EQ(
      services.Post("/accounts/matches/p2p/complete/client", R"({"tid":"duel","winner":"eve"})", eve.token).status,
      200);
  // Read after eve has completed her own match, so that whatever that brought her is part of the
  // baseline and her gains show the online match alone.
  const JsonValue eve_before = services.Record(eve);

  const StandIn::Account accounts[] = {services.Register("bob"), services.Register("cid")};
  const JsonValue before[] = {services.Record(accounts[0]), services.Record(accounts[1])};
  TestClient& bob = Connect(accounts[0]);
  TestClient& cid = Connect(accounts[1]);
  for (TestClient* player : {&bob, &cid}) {
    player->Join("duel");
    // Each player is seated before the next one joins, so bob and cid do not race for the seats.
    ASSERT_TRUE(Eventually([&] { return player->Seat().has_value(); }));
    player->SendSettings(Deck());
  }
  ASSERT_TRUE(Eventually([&] { return cid.Count(GameAction::GameStart) == 1; }));
  ASSERT_TRUE(server.process().WaitForLine("Match Started! True"));
  cid.Command(GameAction::Resign);
  ASSERT_TRUE(Eventually([&] { return bob.Count(GameAction::GameEnd) == 1; }));
  // That bob has seen the end does not show that the back end has dealt with the result, so the
  // server's own line is awaited before any record is read.
  ASSERT_TRUE(server.process().WaitForLine("Match Completed! True winner isbob"));

  const JsonValue match = services.Get("/accounts/matches/duel", bob.identity.token).json;
  std::string outcome = match["winner"].ToText() + " won;";
  for (const JsonValue& player : match["udata"].Items()) {
    outcome += fmt::format(" {} {} coins {} xp;", player["username"].ToText(), player["reward"]["coins"].Dump(),
                           player["reward"]["xp"].Dump());
  }
  EXPECT_EQ(outcome, "bob won; bob 50 coins 100 xp; cid 10 coins 40 xp;");
  // The user records are checked besides the match record, since a reward written down in the
  // match could still fail to reach the account.
  EXPECT_EQ(Gains(accounts[0], before[0]), "+50 coins +100 xp, 1 won 0 lost");
  EXPECT_EQ(Gains(accounts[1], before[1]), "+10 coins +40 xp, 0 won 1 lost");
  EXPECT_EQ(Gains(eve, eve_before), "+0 coins +0 xp, 0 won 0 lost");
}

}  // namespace
}  // namespace DravikEngine::Testing
