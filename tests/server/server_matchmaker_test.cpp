/*
 * Drives the matchmaking server with simulated clients on a loop whose time the tests move
 * forward. A request goes through `Ask`, which sends it, lets the server settle and hands back the
 * first reply. `Waiting` and `Running` read the pool of searches and the list of matches the same
 * way, so a test sees the server's state as a game would. The pool is shared by all connections,
 * which is why tests with several cases disconnect their clients after each one.
 */
#include "matchmaking/server_matchmaker.h"

#include <gmock/gmock.h>

#include <cmath>

#include "server/limits.h"
#include "support/server/server_fixture.h"

namespace DravikEngine::Testing {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

constexpr const char* kAnn = R"({"id": "id-ann", "username": "ann"})";

// As a game that searches asks again, and as the server empties its whole pool.
constexpr double kRequestSeconds = kMatchmakingRequestSeconds;
constexpr double kPoolSeconds = 20;

class Matchmaker : public ServerTest {
 protected:
  // The defaults pair at once: two requests of `{}` have the same group, size and rating, and a
  // `u_code` search pairs even at time 0.
  struct Request {
    std::string group = "u_code";
    bool refresh = false;
    float time = 0;
    int elo = 1000;
    int players = 2;
  };
  // The word that a game sends when its search ends: a request for no players, as a repeated one.
  static Request Ended() { return {.refresh = true, .players = 0}; }

  // A request that gets no reply gives `players` -1.
  MatchmakingResult Ask(TestClient& client, const Request& request) {
    // Replies to earlier requests must go first, or `replies[0]` could be an old answer.
    client.inbox.clear();
    client.AskForMatch(request.group, request.refresh, request.time, request.elo, request.players);
    Settle();
    const auto replies = client.Received<MatchmakingResult>("matchmaking");
    return replies.empty() ? MatchmakingResult{.players = -1} : replies[0];
  }

  // No value means that the server did not reply at all; an empty list is a reply. The tests of
  // refused clients depend on this difference.
  template <class List>
  std::optional<decltype(List::items)> AskList(TestClient& client, const std::string& name, const std::string& user) {
    client.inbox.clear();
    client.Send(name, Bot::Encode(MsgMatchmakingList{user}));
    Settle();
    const auto replies = client.Received<List>(name);
    return replies.empty() ? std::nullopt : std::optional(replies[0].items);
  }

  // The waiting list is narrowed by a player's id, such as "id-cid", but the match list below by
  // username, such as "cid".
  auto Waiting(TestClient& client, const std::string& id = "") {
    return AskList<MatchmakingList>(client, "matchmaking_list", id);
  }
  auto Running(TestClient& client, const std::string& name = "") {
    return AskList<MatchList>(client, "match_list", name);
  }
};

// Ratings must differ by less than a window that grows with the time sent. A gap of 400 is refused
// at 4.001 and accepted at 4.2, and at time 0 even equal ratings are refused. The growth has a
// limit: at 500 a gap of 1999 pairs and one of 2000 does not. The gap between INT_MAX and INT_MIN
// does not fit in an int, so it must not wrap round to a small one. The `u_code` cases show a
// group that ignores ratings but still needs equal sizes.
TEST_F(Matchmaker, PairsWithinAWindowThatWidensWithTime) {
  StartServer();
  const struct {
    Request waiting, asking;
    bool paired;
  } cases[] = {
      {{"group1"}, {"group1", true, 4.001f, 1400}, false},
      {{"group1"}, {"group1", true, 4.2f, 1400}, true},
      {{"group1"}, {"group1", true, 0}, false},
      {{"group1"}, {"group1", true, NAN}, false},
      {{"group1"}, {"group1", true, 500, 2999}, true},
      {{"group1"}, {"group1", true, 500, 3000}, false},
      {{"group1", false, 0, INT_MAX}, {"group1", true, 20, INT_MIN}, false},
      {{"group1"}, {"group2", true, 20}, false},
      {{"u_code"}, {"u_code", false, 0, 9000}, true},
      {{"u_code"}, {.players = 3}, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    TestClient& first = Connect("ann");
    TestClient& second = Connect(fmt::format("bob{}", &each - cases));
    EXPECT_EQ(Ask(first, each.waiting).players, 1);
    const MatchmakingResult result = Ask(second, each.asking);
    EXPECT_EQ(result.success, each.paired);
    EXPECT_EQ(result.players, each.paired ? 2 : 1);
    // An unpaired search left in the pool could be found by the next case, whose first request
    // must be alone.
    first.Disconnect();
    second.Disconnect();
  }
}

TEST_F(Matchmaker, ThePartnerLearnsOfTheMatchUntilItIsDroppedOrHeSearchesAnew) {
  StartServer(R"({"ServerMatchmaker": {"servers": ["elsewhere"]}})");
  TestClient& first = Connect("ann");
  TestClient& second = Connect("bob");
  TestClient& third = Connect("cid");
  // Both wait with the same rating, and bob is given ann, who asked first.
  Ask(first, {"group1"});
  Ask(third, {"group1"});
  const MatchmakingResult match = Ask(second, {"group1", true, 2});
  EXPECT_THAT(match.game_uid, MatchesRegex("gr[A-Za-z0-9]{12,14}"));
  EXPECT_EQ(match.server_url, "elsewhere");
  // A repeated request returns the match already made instead of starting a search.
  EXPECT_EQ(Ask(first, {"group1", true}).game_uid, match.game_uid);
  ASSERT_THAT(*Waiting(first), SizeIs(1));
  EXPECT_EQ(Waiting(first, "id-cid")->at(0).username, "cid");

  // One match gives two entries, one for each player; cid still waits and has none.
  EXPECT_THAT(*Running(third), SizeIs(2));
  EXPECT_THAT(*Running(third, "cid"), IsEmpty());
  EXPECT_EQ(Bot::Encode(Running(third, "bob")->at(0)),
            Bot::Encode(MatchListItem{"group1", "bob", match.game_uid, "elsewhere"}));

  // A request that is not a repeated one drops ann's match, while bob's side of it still stands.
  EXPECT_FALSE(Ask(first, {"other"}).success);
  EXPECT_TRUE(Ask(second, {"group1", true}).success);

  // Bob enters the game and leaves it. After the 26 seconds his repeated request no longer finds
  // the match, and the server's own count is back to 0.
  Join("bob", match.game_uid).Disconnect();
  loop.RunFor(15 + 11);
  EXPECT_FALSE(Ask(second, {"group1", true}).success);
  EXPECT_THAT(*Running(third), IsEmpty());
  EXPECT_EQ(Server::ServerMatchmaker::Get()->matched_playersCount, 0);
}

TEST_F(Matchmaker, AMatchIdBeginsWithTwoWholeCharactersOfItsGroup) {
  StartServer();
  TestClient& client = Connect("ann");
  // A game for one player is full at once, so the id comes back without a partner.
  EXPECT_THAT(Ask(client, {.group = "x", .players = 1}).game_uid, MatchesRegex("[A-Za-z0-9]{12,14}"));
  // Each of these letters takes two bytes in UTF-8, so a cut after two bytes would keep only the
  // first.
  EXPECT_THAT(Ask(client, {.group = "äöü", .players = 1}).game_uid, MatchesRegex("äö[A-Za-z0-9]{12,14}"));
}

TEST_F(Matchmaker, ThePoolLosesWhoLeavesAndIsEmptiedEveryTwentySeconds) {
  StartServer();
  TestClient& stays = Connect("ann");
  TestClient& leaves = Connect("bob");
  Ask(stays, {"a"});
  Ask(leaves, {"b"});
  EXPECT_THAT(*Waiting(stays), SizeIs(2));
  leaves.Disconnect();
  Settle();
  EXPECT_THAT(*Waiting(stays), SizeIs(1));

  // Even a search that goes on is out of the pool from the emptying, which began with the loop, until its next request.
  bool emptied = false;
  // The loop goes frame by frame because the pool is empty only until the next request. The two
  // extra request periods give the search time to come back after the emptying.
  for (double asked = loop.Now(); loop.Now() < kPoolSeconds + 2 * kRequestSeconds; loop.StepFrame()) {
    if (loop.Now() - asked >= kRequestSeconds) {
      stays.AskForMatch("a", true);
      asked = loop.Now();
    }
    // Keeps the finding once made, since later frames see the pool filled again.
    emptied |= Server::ServerMatchmaker::Get()->matchmaking_playersCount == 0;
  }
  EXPECT_TRUE(emptied);
  EXPECT_THAT(*Waiting(stays), SizeIs(1));
}

TEST_F(Matchmaker, OffersOnlyTheSearchesWhoseGamesGoOnAsking) {
  StartServer();
  TestClient& stops = Connect("ann");
  TestClient& goes_on = Connect("bob");
  Ask(stops, {"u_once"});
  Ask(goes_on, {"u_again"});
  // Only bob repeats his request, so ann's search grows old while his stays fresh.
  for (int i = 0; i < 2; ++i) {
    loop.RunFor(kRequestSeconds);
    Ask(goes_on, {"u_again", true});
  }
  const auto waiting = Waiting(goes_on);
  ASSERT_THAT(*waiting, SizeIs(1));
  EXPECT_EQ(waiting->at(0).username, "bob");

  loop.RunFor(1);
  EXPECT_EQ(Ask(Connect("cid"), {"u_once"}).players, 1);
  EXPECT_TRUE(Ask(Connect("dee"), {"u_again"}).success);
}

TEST_F(Matchmaker, ASearchIsOfferedForFourSecondsAfterItsLastRequest) {
  StartServer();
  const struct {
    double later;
    // The two delays lie on either side of the four seconds.
    bool paired;
  } cases[] = {{3.5, true}, {4.5, false}};
  for (const auto& [later, paired] : cases) {
    SCOPED_TRACE(later);
    TestClient& waiting = Connect(fmt::format("ann{}", later));
    TestClient& asking = Connect(fmt::format("bob{}", later));
    Ask(waiting, {});
    loop.RunFor(later);
    EXPECT_EQ(Ask(asking, {}).success, paired);
    waiting.Disconnect();
    asking.Disconnect();
  }
}

TEST_F(Matchmaker, ASearchThatItsGameEndsIsOfferedToNobodyAtOnce) {
  StartServer();
  TestClient& ends = Connect("ann");
  TestClient& other = Connect("bob");
  Ask(ends, {});
  // The word that ends a search is not answered, so -1 is the right outcome here.
  EXPECT_EQ(Ask(ends, Ended()).players, -1);
  // Hardly any time has passed, so the search was removed by the request and did not just grow
  // old.
  EXPECT_THAT(*Waiting(other), IsEmpty());
  EXPECT_EQ(Ask(other, {}).players, 1);

  // A new search in the same connection is matched as before.
  EXPECT_TRUE(Ask(ends, {}).success);
}

TEST_F(Matchmaker, AnEndOfSearchThatComesWhileTheFirstRequestIsCheckedKeepsItOutOfThePool) {
  StartServerWithAccounts();
  back_end.On("/users/ann", ScriptedReply::Silence());
  TestClient& ends = Connect("ann");
  // The back end keeps silent, so this request is still being checked when the end of the search
  // arrives. The server must remember that end until the check is done.
  Ask(ends, {});
  Ask(ends, Ended());
  back_end.Release({.body = kAnn});
  Settle();
  TestClient& other = Connect("bob");
  EXPECT_THAT(*Waiting(other), IsEmpty());
  EXPECT_EQ(Ask(other, {}).players, 1);
  EXPECT_TRUE(Ask(ends, {}).success) << "the next search is matched";
}

// A later request replaces the group, rating and size of the search. In the third case the gap is
// 100 from the latest rating but 2100 from the first, so only the latest can pair. In the first
// case the ratings are equal and the time is long, so only the group can prevent a match.
TEST_F(Matchmaker, ASearchIsOfferedAsItsLatestRequestHasIt) {
  StartServer();
  const struct {
    Request first, latest, asking;
    bool paired;
  } cases[] = {
      {{"group1"}, {"group2"}, {"group1", true, 20}, false},
      {{"group1"}, {"group2"}, {"group2", true, 20}, true},
      {{"ranked", false, 0, 1000}, {"ranked", true, 2, 3000}, {"ranked", true, 2, 3100}, true},
      {{"u_code"}, {"u_code", true, 2, 1000, 3}, {"u_code", true}, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    TestClient& first = Connect(fmt::format("ann{}", &each - cases));
    TestClient& second = Connect(fmt::format("bob{}", &each - cases));
    Ask(first, each.first);
    Ask(first, each.latest);
    const auto waiting = Waiting(first);
    // One entry shows that the second request changed the search and did not add another.
    ASSERT_THAT(*waiting, SizeIs(1));
    EXPECT_EQ(waiting->at(0).group, each.latest.group);
    EXPECT_EQ(Ask(second, each.asking).success, each.paired);
    first.Disconnect();
    second.Disconnect();
  }
}

TEST_F(Matchmaker, BadRequestsGetNoReplyAndNoPlace) {
  StartServer();
  TestClient& client = Connect("ann");
  EXPECT_EQ(Ask(client, {.players = 0}).players, -1);
  EXPECT_EQ(Ask(client, {std::string(Server::kMaxTextBytes + 1, 'x')}).players, -1);
  // The id and the name must both be those of the connection; each of these two messages has one
  // of them wrong.
  client.Send("matchmaking", Bot::Encode(MsgMatchmaking{"id-ann", "bob", "u_code", 1}));
  client.Send("matchmaking", Bot::Encode(MsgMatchmaking{"id-bob", "ann", "u_code", 1}));
  client.Send("matchmaking", Bytes{7});
  Settle();
  EXPECT_THAT(client.inbox, IsEmpty());
  EXPECT_THAT(*Waiting(client), IsEmpty());
}

TEST_F(Matchmaker, TheRatingIsTheAccountsAndIsLoadedOnce) {
  StartServerWithAccounts();
  ratings = {{"ann", 1000}, {"bob", 1050}, {"cid", 5000}};
  TestClient& first = Connect("ann");
  // The ratings sent contradict the accounts. Ann and cid are really 4000 apart, though either
  // claim set against the other's account would make them equal. Bob is really 50 from ann, so he
  // pairs in spite of the -3000 he sends.
  Ask(first, {"ranked", false, 0, 5000});
  EXPECT_FALSE(Ask(Connect("cid"), {"ranked", true, 2, 1000}).success);
  EXPECT_TRUE(Ask(Connect("bob"), {"ranked", true, 2, -3000}).success);
  EXPECT_TRUE(Ask(first, {"ranked", true}).success);
  EXPECT_EQ(back_end.Count("/users/ann"), 1);
}

TEST_F(Matchmaker, NothingIsAnsweredWithoutAConfirmedIdentity) {
  StartServerWithAccounts();
  TestClient& impostor = Connect({"id-ann", "ann", "token-eve"});
  EXPECT_EQ(Ask(impostor, {}).players, -1);
  EXPECT_FALSE(Waiting(impostor));
  EXPECT_FALSE(Running(impostor));

  TestClient& client = Connect("ann");
  // A failed check gives no reply but does not condemn the connection: the next request checks
  // again and is answered.
  back_end.On("/users/ann", {.status = 500});
  EXPECT_EQ(Ask(client, {}).players, -1);
  back_end.On("/users/ann", {.body = kAnn});
  EXPECT_EQ(Ask(client, {}).players, 1);
  EXPECT_TRUE(Running(Connect("bob")));
}

TEST_F(Matchmaker, AConnectionLostDuringItsCheckDoesNotWait) {
  StartServerWithAccounts();
  back_end.On("/users/ann", ScriptedReply::Silence());
  TestClient& client = Connect("ann");
  Ask(client, {});
  // The connection goes while its check is open, so the reply released below must not put a lost
  // player into the pool.
  client.Disconnect();
  Settle();
  back_end.Release({.body = kAnn});
  EXPECT_THAT(*Waiting(Connect("bob")), IsEmpty());
}

}  // namespace
}  // namespace DravikEngine::Testing
