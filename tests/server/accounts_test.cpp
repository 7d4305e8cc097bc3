/*
 * Plays users with good and bad tokens against a server that asks a scripted back end to confirm a
 * token before it gives out a seat, and that loads decks and reports matches through the same back
 * end. A test scripts a route with back_end.On, acts through a TestClient, runs the loop, and then
 * looks at the inbox, the match, the log or the recorded requests. A route scripted as Silence
 * keeps its request pending until back_end.Release answers it, which opens the gap that many of
 * these tests are about. A route has to be scripted before the step that makes the server ask for
 * it.
 */
#include <gmock/gmock.h>

#include "accounts/api_client.h"
#include "net/messages.h"
#include "server/limits.h"
#include "support/server/server_fixture.h"

namespace DravikEngine::Testing {
namespace {

using testing::IsEmpty;

// Answers held token checks and held user record requests alike. It is released even for
// /users/cid, where only the arrival of a reply matters.
const ScriptedReply kAnn{.body = R"({"id": "id-ann", "username": "ann"})"};

class WebAccounts : public ServerTest {
 protected:
  void SetUp() override { StartServerWithAccounts(); }

  // Gives the body of the first request whose target matches exactly, or an empty string if there
  // was none, so that a missing request fails the comparison in the test.
  std::string BodySentTo(std::string_view target) const {
    const auto request = std::ranges::find(back_end.requests, target, &RecordedRequest::target);
    return request == back_end.requests.end() ? "" : request->body;
  }
};

TEST_F(WebAccounts, OnlyTheOwnerOfATokenIsSeatedAndOthersAreCutOff) {
  // The first three claim to be ann with a forged, an empty and somebody else's token. The last
  // two mix ann's and eve's id and name, so a check of the id alone or of the name alone would let
  // one of them in.
  const Bot::Identity impostors[] = {
      {"id-ann", "ann", "forged"},    {"id-ann", "ann", ""},          {"id-ann", "ann", "token-eve"},
      {"id-eve", "ann", "token-eve"}, {"id-ann", "eve", "token-eve"},
  };
  for (const Bot::Identity& identity : impostors) {
    TestClient& client = Dial(identity);
    client.Join(kMatch);
    Settle();
    EXPECT_THAT(client.inbox, IsEmpty()) << identity.user_id << identity.username << identity.token;
    EXPECT_FALSE(client.IsConnected()) << identity.user_id << identity.username << identity.token;
  }
  EXPECT_FALSE(Server::ServerManager::Get()->GetClientByUser("ann"));
  EXPECT_FALSE(FindMatch(kMatch));
  // Seat 0 is the first one, so the failed attempts have used up none.
  EXPECT_EQ(Join("ann").Seat(), 0);
  EXPECT_FALSE(log.Contains("token-"));
}

// What it sends meanwhile waits, and is then handled in order.
TEST_F(WebAccounts, AConnectionIsCheckedOnceWhileOthersPlayOn) {
  // Bob joins before the route falls silent, so he is seated and only ann's check hangs.
  TestClient& other = Join("bob");
  back_end.On("/auth/validate", ScriptedReply::Silence());
  TestClient& client = Connect("ann");
  for (int i = 0; i < 5; ++i) client.Join(kMatch);
  other.SendSettings(Deck());
  loop.RunFor(1);
  EXPECT_EQ(other.Count(GameAction::PlayerReady), 1);
  EXPECT_THAT(client.inbox, IsEmpty());

  back_end.Release(kAnn);
  Settle();
  EXPECT_EQ(client.Count(GameAction::Connected), 5);
  client.Join(kMatch);
  Settle();
  EXPECT_EQ(client.Count(GameAction::Connected), 6);
  // One check for bob and one for ann: her five held joins and the sixth, sent after the reply,
  // share a single one.
  EXPECT_EQ(back_end.Count("/auth/validate"), 2);
}

TEST_F(WebAccounts, AClientMaySendItsConnectSettingsAndDeckAtOnce) {
  TestClient& other = Join("bob");
  other.SendSettings(Deck("test_opponent"));
  back_end.On("/auth/validate", ScriptedReply::Silence());
  TestClient& client = Connect("ann");
  client.Join(kMatch);
  client.SendSettings(Deck());
  client.Command(GameAction::ChatMessage, MsgChat{0, "ready when you are"});
  loop.RunFor(1);
  EXPECT_THAT(client.inbox, IsEmpty());

  back_end.Release(kAnn);
  ASSERT_TRUE(loop.RunUntil([] { return Match().phase == GamePhase::Main; }));
  // Bob came first and has seat 0.
  EXPECT_EQ(client.Seat(), 1);
  EXPECT_EQ(other.Count(GameAction::GameStart), 1);
  EXPECT_EQ(other.Count(GameAction::ChatMessage), 1);
}

TEST_F(WebAccounts, WhatWaitsForAJoinIsBounded) {
  back_end.On("/auth/validate", ScriptedReply::Silence());
  TestClient& client = Connect("ann");
  client.Join(kMatch);
  for (int i = 0; i < Server::kMaxHeldCommands + 8; ++i) {
    client.Join(kMatch);
    // Sending at the permitted rate means that a join lost here is lost to the limit on held
    // commands, not to the rate limit.
    loop.RunFor(1 / Server::kCommandRate.per_second);  // Within its budget.
  }
  back_end.Release(kAnn);
  Settle();
  // The join before the loop is counted apart from the held ones. Of the kMaxHeldCommands + 8
  // joins in the loop, 8 go unanswered.
  EXPECT_EQ(client.Count(GameAction::Connected), 1 + Server::kMaxHeldCommands);
}

TEST_F(WebAccounts, AConnectionWhoseTokenIsNotConfirmedInTimeIsClosed) {
  back_end.On("/auth/validate", ScriptedReply::Silence());
  TestClient& client = Connect("ann");
  loop.RunFor(5);
  EXPECT_TRUE(client.IsConnected());
  loop.RunFor(Server::kConfirmSeconds);
  EXPECT_FALSE(client.IsConnected());
}

TEST_F(WebAccounts, AConnectionLostDuringItsCheckIsNotSeated) {
  back_end.On("/auth/validate", ScriptedReply::Silence());
  Join("ann").Disconnect();
  // The server has to notice the lost connection before the reply comes, or the test would not
  // cover a late confirmation.
  Settle();
  back_end.Release(kAnn);
  Settle();
  EXPECT_FALSE(FindMatch(kMatch));
}

TEST_F(WebAccounts, WithoutAUserRecordOnlyAnAuthoredDeckIsDealt) {
  back_end.On("/users/ann", {.status = 500});
  back_end.On("/users/bob", {.status = 500});
  UserDeckData deck = Deck();
  // Cut to three cards, so that the size of the dealt pile tells whether the authored list or the
  // sent one was used.
  deck.cards.resize(3);
  Join("ann").SendSettings(deck);
  // No authored deck has this id, so bob's deck depends on his user record, which fails to load.
  // He never gets ready and the match does not start.
  deck.tid = "home_made";
  TestClient& second = Join("bob");
  second.SendSettings(deck);
  loop.RunFor(1);

  EXPECT_EQ(Match().players[0].cards_deck.size(), Deck().cards.size());
  EXPECT_TRUE(log.Contains("Player 1 deck not found: home_made"));
  EXPECT_FALSE(Match().HasStarted());
}

TEST_F(WebAccounts, ADeckThatLoadsAfterTheStartIsNotDealt) {
  TestClient& first = Join("ann", kMatch, 3);
  TestClient& second = Join("bob");
  TestClient& third = Join("cid");
  back_end.On("/users/cid", ScriptedReply::Silence());
  for (TestClient* client : {&third, &first, &second}) client->SendSettings(Deck());
  ASSERT_TRUE(loop.RunUntil([] { return Match().HasStarted(); }, 5));
  // Without a pending request the empty pile below would prove nothing.
  ASSERT_EQ(back_end.Count("/users/cid"), 1);

  back_end.Release(kAnn);
  Settle();
  EXPECT_THAT(Match().players[2].cards_deck, IsEmpty());
}

TEST_F(WebAccounts, ADeckThatLoadsAfterItsMatchIsGoneTouchesNothing) {
  back_end.On("/users/ann", ScriptedReply::Silence());
  Join("ann").SendSettings(Deck());
  Settle();
  ASSERT_EQ(back_end.Count("/users/ann"), 1);
  Server::ServerManager::Get()->RemoveGame(kMatch);
  back_end.Release(kAnn);
  Settle();
  EXPECT_FALSE(log.Contains("SetPlayerDeck 1"));
}

TEST_F(WebAccounts, TheStartAndADrawAreReported) {
  StartMatch();
  EXPECT_THAT(BodySentTo("/matches/add"), testing::HasSubstr(R"("tid":"duel","players":["ann","bob"])"));

  // With nobody left above 0 hp when the turn runs out there is no winner: the report names an
  // empty one, and ann is sent -1 in place of a seat.
  for (Player& player : Match().players) player.hp = 0;
  Match().turn_timer = 0;
  ASSERT_TRUE(loop.RunUntil([&] { return back_end.Count("/matches/complete") == 1; }, 5));
  EXPECT_EQ(BodySentTo("/matches/complete"), R"({"tid":"duel","winner":""})");
  EXPECT_THAT(ann->Received<int>(GameAction::GameEnd), testing::ElementsAre(-1));
}

TEST_F(WebAccounts, ALostSignInIsRetriedByOneLoop) {
  back_end.On("POST /auth", {.status = 503});
  ApiClient::Get()->Logout();
  loop.RunFor(100);
  const int before = back_end.Count("POST /auth");
  loop.RunFor(50);
  // Ten tries in 50 seconds are one every 5 seconds. A second loop beside the first would make it
  // about 20.
  EXPECT_NEAR(back_end.Count("POST /auth") - before, 10, 1);
  EXPECT_TRUE(log.Contains("API authentication: False (0)"));

  back_end.On("POST /auth", {.body = R"({"access_token": "own", "duration": 3600, "permission_level": 5})"});
  loop.RunFor(6);
  EXPECT_TRUE(log.Contains("API authentication: True (5)"));
}

}  // namespace
}  // namespace DravikEngine::Testing
