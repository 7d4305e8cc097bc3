/*
 * Checks who gets a seat, who keeps it when connections are lost or replaced, and when matches are
 * dropped. Tests connect through TestClient, run the loop for a while, and compare what the
 * clients received with what the server holds. The waits rest on three spans: a lost connection
 * goes unnoticed for 15 seconds, an absence of 10 seconds in total after that loses the match, and
 * an ended or deserted match is gone some 10 seconds later.
 */
#include <gmock/gmock.h>

#include "net/messages.h"
#include "server/limits.h"
#include "support/server/server_fixture.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Joining : public ServerTest {
 protected:
  void SetUp() override { StartServer(); }
};

TEST_F(Joining, SeatsUsersInOrderAndTurnsAwayOneTooMany) {
  TestClient& first = Join("ann");
  TestClient& second = Join("bob");
  EXPECT_EQ(first.Seat(), 0);
  EXPECT_EQ(second.Seat(), 1);
  EXPECT_THAT(second.Codes(), ElementsAre(GameAction::Connected, GameAction::RefreshAll));
  EXPECT_EQ(first.Match()->players[1].username, "bob");
  // The third user gets no refusal, just silence.
  EXPECT_THAT(Join("cid").inbox, IsEmpty());
}

TEST_F(Joining, SeatCountIsBounded) {
  // Requests below two seats are raised to 2, up to 8 are taken as asked, and from 9 on no match
  // is made, which shows as 0.
  for (const auto& [asked, made] : {std::pair(-1, 2), {1, 2}, {4, 4}, {8, 8}, {9, 0}, {INT_MAX, 0}}) {
    const std::string uid = std::to_string(asked);
    TestClient& client = Join("user" + uid, uid, asked);
    EXPECT_EQ(client.Match() ? std::ssize(client.Match()->players) : 0, made) << asked;
    EXPECT_EQ(FindMatch(uid) != nullptr, made > 0) << asked;
  }
}

TEST_F(Joining, BadRequestsChangeNothing) {
  TestClient& client = Connect("ann");
  // The connection is ann's, so the first two fail on a foreign name and a foreign id. The others
  // have a blank match id, one that is a byte too long, and a wish to observe a match that does
  // not exist.
  const MsgPlayerConnect requests[] = {
      {"id-ann", "bob", kMatch, 2},       {"id-bob", "ann", kMatch, 2},
      {"id-ann", "ann", "  ", 2},         {"id-ann", "ann", std::string(Server::kMaxTextBytes + 1, 'x'), 2},
      {"id-ann", "ann", kMatch, 2, true},  // There is nothing to watch.
  };
  for (const MsgPlayerConnect& request : requests) client.Send("connect", Bot::Encode(request));
  // These bytes are no connect record, and the command after them comes from a client that is in
  // no match.
  client.Send("connect", Bytes{1, 2, 3});
  client.Command(GameAction::EndTurn);
  Settle();

  EXPECT_THAT(client.inbox, IsEmpty());
  EXPECT_THAT(Server::ServerManager::Get()->Describe(), IsEmpty());
}

TEST_F(Joining, AnObserverHearsEverythingAndIsNotHeard) {
  StartMatch();
  TestClient& observer = Observe("cid");
  // Were the observer heard, the match would end here and two chat lines would arrive below
  // instead of one.
  observer.Command(GameAction::Resign);
  observer.Command(GameAction::ChatMessage, MsgChat{0, "boo"});
  ann->Command(GameAction::ChatMessage, MsgChat{0, "hello"});
  Settle();

  EXPECT_EQ(observer.Seat(), -1);
  EXPECT_FALSE(Match().HasEnded());
  ASSERT_EQ(observer.Count(GameAction::ChatMessage), 1);
  EXPECT_EQ(observer.Received<MsgChat>(GameAction::ChatMessage)[0].msg, "hello");
}

TEST_F(Joining, AReturnWithinTheGraceTimeGoesUnnoticed) {
  StartMatch();
  bob->inbox.clear();
  ann->Disconnect();
  // One second short of the grace time. The 30 seconds after the return would be enough for a
  // defeat if the loss still counted.
  loop.RunFor(14);
  TestClient& back = Join("ann");
  loop.RunFor(30);

  EXPECT_EQ(back.Seat(), 0);
  EXPECT_FALSE(Match().HasEnded());
  for (const auto& state : bob->Received<MsgRefreshAll>(GameAction::RefreshAll)) {
    EXPECT_TRUE(state.game_data.Received()->players[0].connected);
  }
}

TEST_F(Joining, AbsencesAddUpToADefeat) {
  StartMatch();
  bob->Disconnect();
  // The grace time passes first, and then 6 seconds count as absence.
  loop.RunFor(15 + 6);
  EXPECT_FALSE(ann->Match()->players[1].connected);

  TestClient& back = Join("bob");
  EXPECT_EQ(back.Seat(), 1);
  EXPECT_TRUE(ann->Match()->players[1].connected);
  back.Disconnect();
  // A new loss gets its own grace time, but the absence goes on from 6: 3 more seconds make 9,
  // which is still short of 10, and the next 2 make 11.
  loop.RunFor(15 + 3);
  EXPECT_FALSE(Match().HasEnded());
  loop.RunFor(2);
  ASSERT_EQ(ann->Count(GameAction::GameEnd), 1);
  EXPECT_EQ(ann->Received<MsgPlayer>(GameAction::GameEnd)[0].player_id, 0);

  loop.RunFor(8);
  EXPECT_TRUE(FindMatch(kMatch));
  loop.RunFor(2);
  EXPECT_FALSE(FindMatch(kMatch));
}

TEST_F(Joining, ANewerConnectionTakesTheSeatAndTheOlderIsForgotten) {
  StartMatch();
  // Taken before the second join, after which a lookup by name need no longer find this
  // connection.
  const ClientId older = Server::ServerManager::Get()->GetClientByUser("ann")->client_id;
  TestClient& newer = Join("ann");
  ann->inbox.clear();
  // The replaced connection can neither resign for the seat nor win it back by joining, and its
  // later loss must not count as ann's absence.
  ann->Command(GameAction::Resign);
  ann->Join(kMatch);
  Settle();
  ann->Disconnect();
  loop.RunFor(30);

  EXPECT_EQ(newer.Seat(), 0);
  EXPECT_THAT(ann->inbox, IsEmpty());
  EXPECT_FALSE(Server::ServerManager::Get()->GetClient(older));
  EXPECT_FALSE(Server::ServerManager::Get()->ClaimedIdentity(older));
  EXPECT_TRUE(Match().players[0].connected);
  EXPECT_FALSE(Match().HasEnded());
}

TEST_F(Joining, OneUserCannotKeepSeveralMatchesAlive) {
  // Connected first but joining last, which shows that the latest join counts and not the latest
  // connection. The three matches ann has left are empty and expire within the 11 seconds.
  TestClient& oldest = Connect("ann");
  TestClient& client = Join("ann", "first");
  client.Join("on the same connection");
  Settle();
  Join("ann", "on a newer connection");
  oldest.Join("on an older connection");
  loop.RunFor(11);
  EXPECT_THAT(Server::ServerManager::Get()->Describe(), ElementsAre(testing::HasSubstr("on an older connection")));

  oldest.Disconnect();
  loop.RunFor(15 + 11);
  EXPECT_THAT(Server::ServerManager::Get()->Describe(), IsEmpty());
}

TEST_F(Joining, ANoticeReachesItsClientAlone) {
  StartMatch();
  Server::ServerManager* manager = Server::ServerManager::Get();
  const ClientId id = manager->GetClientByUser("ann")->client_id;
  // Equal to ann's id in its low 16 bits, so a lookup that cut ids down to 16 bits would deliver
  // this to her.
  manager->SendMsgToClient(id + 0x10000, "for somebody else");
  manager->SendMsgToClient(id, "closing soon");
  Settle();

  EXPECT_THAT(ann->Received<std::string>(GameAction::ServerMessage), ElementsAre("closing soon"));
  EXPECT_EQ(bob->Count(GameAction::ServerMessage), 0);
}

}  // namespace
}  // namespace DravikEngine::Testing
