/*
 * Drives the client's matchmaker against a scripted server on the loopback network. The fixture
 * logs in a test user, spawns the matchmaker and turns each onMatchmaking callback into one word
 * in answers, so the tests compare that list with the requests the server heard. Most searches
 * begin with Search, which waits for the first request, and go on with Answer, which sends a reply
 * and steps one frame.
 */
#include "matchmaking/game_client_matchmaker.h"

#include <gmock/gmock.h>

#include "accounts/authenticator.h"
#include "engine/io/key_value_store.h"
#include "net/dravik_network.h"
#include "support/io/io_fixture.h"
#include "support/net/scripted_peer.h"

namespace DravikEngine::Testing {
namespace {

using Client::GameClientMatchmaker;
using testing::ElementsAre;
using testing::IsEmpty;

class MatchmakingClientTest : public IoTest {
 protected:
  MatchmakingClientTest() {
    UseLoopbackNetwork();
    loop.Spawn<DravikNetwork>().Auth().LoginTest("ann");
    matchmaker = &loop.Spawn<GameClientMatchmaker>();
    // Null means that the search has ended, a failed result that it still waits, and a success
    // gives the match's id. Since each callback adds an entry, comparing the whole list also
    // catches one call too many.
    matchmaker->onMatchmaking.Subscribe([this](const MatchmakingResult* result) {
      answers.push_back(!result ? "stopped" : result->success ? result->game_uid : "waiting");
    });
    loop.StepFrame();
  }

  void Search() {
    server.Serve(Security::Tls, temp.path());
    matchmaker->StartMatchmaking("ranked", 2);
    ASSERT_TRUE(loop.RunUntil([&] { return !server.heard.empty(); }));
  }

  void Answer(const MatchmakingResult& result) {
    server.Say("matchmaking", result);
    loop.StepFrame();
  }

  ScriptedPeer server;
  GameClientMatchmaker* matchmaker;
  std::vector<std::string> answers;
};

TEST_F(MatchmakingClientTest, AsksEveryTwoSecondsUntilItsGroupGetsAMatch) {
  Search();
  // Only the first of these replies may show in answers. The second is a success, but for "casual"
  // while the search is for "ranked".
  Answer({false, 1, "ranked"});
  Answer({true, 2, "casual", "", "not ours"});
  // Requests go at about 0, 2 and 4 seconds, so 4.5 seconds hold three of them. Only the first has
  // refresh unset.
  loop.RunFor(4.5);
  ASSERT_EQ(server.heard.size(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto request = server.heard[i].As<MsgMatchmaking>();
    EXPECT_EQ(server.heard[i].name, "matchmaking");
    EXPECT_EQ(std::tie(request.username, request.group, request.players), std::tuple("ann", "ranked", 2));
    EXPECT_EQ(request.refresh, i > 0);
    EXPECT_NEAR(request.time, 2 * i, 0.1);
  }

  // The first success ends the search, so the second is ignored though its group fits. Five more
  // seconds would have room for two requests, but the count stays at three while the connection
  // stays open.
  Answer({true, 2, "ranked", "far.example", "raXYZ"});
  Answer({true, 2, "ranked", "", "too late"});
  loop.RunFor(5);
  EXPECT_THAT(answers, ElementsAre("waiting", "raXYZ"));
  EXPECT_EQ(server.heard.size(), 3);
  EXPECT_TRUE(matchmaker->IsConnected());
  EXPECT_EQ(KeyValueStore::GetString("MatchmakingResultann"),
            R"({"success":true,"players":2,"group":"ranked","server_url":"far.example","game_uid":"raXYZ"})");
}

TEST_F(MatchmakingClientTest, SavedMatchCountsItsReturns) {
  KeyValueStore::SetInt("returnToGame", 5);
  MatchmakingResult{true, 2, "ranked", "", "raXYZ"}.SaveToStore("ann");
  // The failed load for another user must not count, so the 0 below is what saving made of the 5.
  // The two loads for "ann" then bring it to 2.
  EXPECT_FALSE(MatchmakingResult::LoadFromStore("bob"));
  EXPECT_EQ(KeyValueStore::GetInt("returnToGame"), 0);
  MatchmakingResult::LoadFromStore("ann");
  EXPECT_EQ(MatchmakingResult::LoadFromStore("ann")->game_uid, "raXYZ");
  EXPECT_EQ(KeyValueStore::GetInt("returnToGame"), 2);
  MatchmakingResult::ClearStoreData();
  EXPECT_FALSE(MatchmakingResult::LoadFromStore("ann"));
}

TEST_F(MatchmakingClientTest, SearchStopsOnceForANewOneAndForALostConnection) {
  Search();
  // Starting anew while a search runs ends the old one first, and the listener hears of that once.
  matchmaker->StartMatchmaking("u_code", 2);
  loop.StepFrame();
  EXPECT_THAT(answers, ElementsAre("stopped"));
  // The server is told that the first search has ended, before the second begins.
  ASSERT_TRUE(loop.RunUntil([&] { return server.heard.size() == 3; }));
  const auto ended = server.heard.at(1).As<MsgMatchmaking>();
  // Zero players, with the old group and refresh set, is how the server hears of the end.
  EXPECT_EQ(std::tie(ended.username, ended.group, ended.players, ended.refresh), std::tuple("ann", "ranked", 0, true));
  EXPECT_FALSE(server.heard.at(2).As<MsgMatchmaking>().refresh);
  EXPECT_EQ(server.heard.at(2).As<MsgMatchmaking>().group, "u_code");
  EXPECT_EQ(matchmaker->GetGroup(), "u_code");

  // This listener stops the search from within the callback that reports its stop. Even so, the
  // lost connection may add only one more "stopped".
  matchmaker->onMatchmaking.Subscribe([&](auto) { matchmaker->StopMatchmaking(); });
  server.Shutdown();
  loop.StepFrame();
  EXPECT_THAT(answers, ElementsAre("stopped", "stopped"));
  EXPECT_EQ(matchmaker->GetGroup(), "");
}

TEST_F(MatchmakingClientTest, GivesUpAfterFiveSecondsWithoutAServerAndAtOnceWithoutAUser) {
  // Nothing serves here, so the search can only run into its time limit.
  matchmaker->StartMatchmaking("ranked", 2);
  ASSERT_TRUE(loop.RunUntil([&] { return !answers.empty(); }));
  EXPECT_NEAR(loop.Now(), 5, 0.1);

  Authenticator::Get()->Logout();
  matchmaker->StartMatchmaking("ranked", 2);
  // No frame has run since the call, so without a user the answer comes from within
  // StartMatchmaking itself.
  EXPECT_THAT(answers, ElementsAre("stopped", "stopped"));
  EXPECT_FALSE(matchmaker->IsConnecting());
}

TEST_F(MatchmakingClientTest, SearchCancelledWhileConnectingAsksForNothing) {
  server.Serve(Security::Tls, temp.path());
  matchmaker->StartMatchmaking("ranked", 2);
  matchmaker->StopMatchmaking();
  // Three seconds outlast the two between requests. The connection is still completed, but the
  // cancelled search sends nothing over it.
  loop.RunFor(3);
  EXPECT_TRUE(matchmaker->IsConnected());
  EXPECT_THAT(server.heard, IsEmpty());
}

TEST_F(MatchmakingClientTest, ListsConnectByThemselvesAndTheSceneTakesTheConnectionAlong) {
  server.Serve(Security::Tls, temp.path());
  matchmaker->onMatchList.Subscribe([&](const MatchList& list) { answers.push_back(list.items.at(0).game_uid); });
  matchmaker->onMatchmakingList.Subscribe([&](auto& list) { answers.push_back(list.items.at(0).username); });
  // No search has been started, so this call has to open the connection itself and send its
  // request once that stands.
  matchmaker->RefreshMatchList("bob");
  ASSERT_TRUE(loop.RunUntil([&] { return !server.heard.empty(); }));
  matchmaker->RefreshMatchmakingList();
  server.Say("match_list", MatchList{{{.game_uid = "raXYZ"}}});
  server.Say("matchmaking_list", MatchmakingList{{{.username = "cy"}}});
  loop.StepFrame();
  EXPECT_EQ(server.heard.at(0).name + " " + server.heard.at(0).As<std::string>(), "match_list bob");
  EXPECT_EQ(server.heard.at(1).name, "matchmaking_list");
  EXPECT_THAT(answers, ElementsAre("raXYZ", "cy"));

  matchmaker->Remove();
  loop.RunFor(0.1);
  EXPECT_THAT(server.ConnectedClientIds(), IsEmpty());
}

}  // namespace
}  // namespace DravikEngine::Testing
