// Online play against the real programs: the game's own clients for ann, and test clients for everybody else.
#include <gmock/gmock.h>

#include <csignal>
#include <deque>
#include <map>
#include <thread>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "apps/bot/moves.h"
#include "client/game_client.h"
#include "engine/runtime/wait.h"
#include "match/data/data_loader.h"
#include "matchmaking/game_client_matchmaker.h"
#include "net/dravik_network.h"
#include "net/messages.h"
#include "support/io/io_fixture.h"
#include "support/server/match_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::Testing {
namespace {

using Client::GameClient;
using Client::GameClientMatchmaker;
using testing::ElementsAre;
using testing::IsEmpty;

// Well over the 4 s for which the server offers a search after its game's latest request.
constexpr double kSecondsAfterTheSearchStopped = 5;

// Plays matches through a real server process, with the game's own client in ann's place where her
// side matters and test clients for the other players. A test starts the server with the settings
// it needs, connects accounts, pairs them through Ask or lets them join a match by name, and then
// checks what clients, server log and match records say. All clients share one loop, so every wait
// also drives the others. StartServer comes first, because it makes the server and spawns the
// loaders that decks and the game client use.
class OnlineMatch : public IoTest {
 protected:
  void StartServer(std::string_view settings = "{}") {
    server.emplace(services, settings);
    loop.Spawn<DataLoader>();
    loop.Spawn<ApiClient>();
    loop.Spawn<DravikNetwork>();
  }

  [[nodiscard]] bool Eventually(const std::function<bool()>& done, double seconds = 30) {
    return EventuallyInRealTime(loop, done, seconds);
  }

  TestClient& Connect(const StandIn::Account& account, const std::string& host = "") {
    TestClient& client = others.emplace_back(account);
    client.Connect(host);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a reference. The test goes on after a failed connection, with the
    // error in its output.
    EXPECT_TRUE(Eventually([&] { return !client.IsConnecting(); }) && client.IsConnected()) << client.Error();
    return client;
  }

  // In real time, as the searches that go on meanwhile keep asking.
  MatchmakingResult Ask(TestClient& client, const std::string& group = "u_code", bool refresh = false) {
    // Emptied first, so that the answer taken with at(0) below belongs to this request and not to
    // an earlier one.
    client.inbox.clear();
    client.AskForMatch(group, refresh);
    if (!loop.RunInRealTimeUntil([&] { return !client.inbox.empty(); })) {
      throw std::runtime_error("the matchmaker did not answer");
    }
    return client.Received<MatchmakingResult>("matchmaking").at(0);
  }

  // As the game's clock and the server's go.
  void WaitInRealTime(double seconds) {
    (void)loop.RunInRealTimeUntil([] { return false; }, seconds);
  }

  void RegisterAnn() { ASSERT_TRUE(loop.Await(Authenticator::Get()->Register("ann@example.org", "ann", "a secret"))); }

  GameClient& AnnEnters(const std::string& game_uid) {
    // Both settings are static and belong to the class, so they are filled in before the client is
    // spawned and hold for the next one too.
    GameClient::game_settings = {
        .game_uid = game_uid, .nb_players = 2, .game_type = GameType::Multiplayer, .game_mode = GameMode::Ranked};
    GameClient::player_settings.deck = Deck();
    return loop.Spawn<GameClient>();
  }

  static UserDeckData Deck() { return UserDeckData(*DeckData::Get("starter_ember")); }

  // Both join one match, seated in this order, and it starts.
  [[nodiscard]] bool StartDuel(TestClient& first, TestClient& second) {
    // Waiting for one player's seat before the other joins is what fixes the order: `first` gets
    // seat 0 and `second` seat 1.
    for (TestClient* player : {&first, &second}) {
      player->Join("duel");
      if (!Eventually([&] { return player->Seat().has_value(); })) return false;
      player->SendSettings(Deck());
    }
    return Eventually([&] { return second.Count(GameAction::GameStart) == 1; });
  }

  // What the stand-in has on record, once the match is complete there.
  std::vector<std::string> RecordedWinners() {
    std::vector<std::string> winners;
    // The predicate stores each query's result in `winners`, so the rows that end the wait are the
    // rows returned. If no match completes in time, the expectation fails and the list is empty.
    EXPECT_TRUE(
        Eventually([&] { return !(winners = services.Sql("SELECT winner FROM matches WHERE ended != 0")).empty(); }));
    return winners;
  }

  StandIn services;
  // Optional because each test picks its own settings. It is declared after `services`, so the
  // server is destroyed before the services it was built on.
  std::optional<MatchServer> server;
  std::deque<TestClient> others;
};

TEST_F(OnlineMatch, TwoPlayersArePairedAndPlayToTheEndBeforeAnObserver) {
  // With 2 hit points to start with, the players fight to a real end within the time the test
  // allows.
  StartServer(R"({"GameplayData": {"hp_start": 2, "mana_start": 3}})");
  RegisterAnn();
  TestClient& bob = Connect(services.Register("bob"));
  const Routine bob_searches = bob.KeepAskingForMatch("u_code");

  MatchmakingResult found;
  auto& matchmaker = loop.Spawn<GameClientMatchmaker>();
  // The callback can be handed a null result. The previous value is kept then, so a success
  // already stored is not lost.
  matchmaker.onMatchmaking.Subscribe([&](const MatchmakingResult* result) { found = result ? *result : found; });
  loop.StepFrame();
  matchmaker.StartMatchmaking("u_code", 2);
  ASSERT_TRUE(Eventually([&] { return found.success; }));
  matchmaker.Remove();
  bob_searches.Stop();
  // Bob's own search was stopped, so he asks once more with the refresh flag. He has to be told
  // the same match that ann found, or the two would join different ones.
  ASSERT_EQ(Ask(bob, "u_code", true).game_uid, found.game_uid);

  GameClient& ann = AnnEnters(found.game_uid);
  bob.Join(found.game_uid);
  ASSERT_TRUE(Eventually([&] { return ann.IsReady() && bob.Seat(); }));

  TestClient& observer = Connect(services.Register("cid"));
  observer.Send("match_list", Bot::Encode(MsgMatchmakingList{"ann"}));
  ASSERT_TRUE(Eventually([&] { return !observer.inbox.empty(); }));
  observer.Join(observer.Received<MatchList>("match_list").at(0).items.at(0).game_uid, 2, true);
  // Seat -1 is what an observer gets. Bob hands in his deck after this, so the observer is present
  // before the match can start.
  ASSERT_TRUE(Eventually([&] { return observer.Seat() == -1; }));

  bob.PlayByItself(Deck(), GameMode::Ranked);
  ASSERT_TRUE(Eventually([&] { return ann.GetGameData()->HasStarted(); }));
  // Ann has no player at the keyboard, so the bot's move chooser acts for her every 0.4 s. Outside
  // her own turn or the main phase the routine does nothing and looks again later.
  ann.Start(Repeat(0, 0.4, [&] {
    if (!ann.IsYourTurn() || ann.GetGameData()->phase != GamePhase::Main) return;
    ann.Messaging().SendBytes("action", kServerId, Bot::ChooseCommand(*ann.GetGameData(), ann.GetPlayer()));
  }));
  // Both copies must have ended before they are compared, since the observer's may lag behind
  // ann's.
  ASSERT_TRUE(loop.RunInRealTimeUntil([&] { return ann.HasEnded() && observer.Match()->HasEnded(); }, 240));

  const Game& end = *ann.GetGameData();
  // Comparing the written form covers the whole game state at once, so any field in which the
  // observer's copy differs from ann's fails here.
  EXPECT_EQ(WriteObject(*observer.Match()), WriteObject(end));
  EXPECT_GT(observer.Count(GameAction::CardPlayed), 0);
  EXPECT_TRUE(std::ranges::any_of(end.players, &Player::IsDead));
  // Once the match is over, current_player holds the winner. If it names no player, as when both
  // die, the pointer is null and the recorded winner is expected to be empty.
  const Player* winner = end.GetPlayer(end.current_player);
  EXPECT_THAT(RecordedWinners(), ElementsAre(winner ? winner->username : ""));
}

TEST_F(OnlineMatch, OnlyASearchThatGoesOnIsMatched) {
  StartServer();
  TestClient& stops = Connect(services.Register("bob"));
  TestClient& goes_on = Connect(services.Register("cid"));
  TestClient& after_stops = Connect(services.Register("dee"));
  TestClient& after_goes_on = Connect(services.Register("eve"));
  EXPECT_FALSE(Ask(stops, "u_once").success);
  goes_on.KeepAskingForMatch("u_again");
  // By now the single request of `stops` is 5 s old, past the 4 s limit, while `goes_on` has
  // renewed its own all along.
  WaitInRealTime(kSecondsAfterTheSearchStopped);

  // A count of 1 is the asker alone, so the lapsed search in "u_once" no longer counts. Had it
  // still been offered, this request would have found a match.
  EXPECT_EQ(Ask(after_stops, "u_once").players, 1);
  const MatchmakingResult found = Ask(after_goes_on, "u_again");
  ASSERT_TRUE(found.success);
  const auto told = [&] {
    const auto answers = goes_on.Received<MatchmakingResult>("matchmaking");
    return !answers.empty() && answers.back().success;
  };
  // The waiting side hears of the match through its own repeated requests, so its inbox may show
  // the success a little later than the partner's answer.
  ASSERT_TRUE(loop.RunInRealTimeUntil(told));
  EXPECT_EQ(goes_on.Received<MatchmakingResult>("matchmaking").back().game_uid, found.game_uid);
}

TEST_F(OnlineMatch, ASearchCancelledInTheGameIsMatchedByNobody) {
  StartServer();
  RegisterAnn();
  TestClient& bob = Connect(services.Register("bob"));
  TestClient& cid = Connect(services.Register("cid"));
  std::vector<MatchmakingResult> answers;
  auto& matchmaker = loop.Spawn<GameClientMatchmaker>();
  matchmaker.onMatchmaking.Subscribe([&](const MatchmakingResult* result) {
    if (result) answers.push_back(*result);
  });
  loop.StepFrame();
  matchmaker.StartMatchmaking("u_code", 2);
  ASSERT_TRUE(loop.RunInRealTimeUntil([&] { return !answers.empty(); }));
  matchmaker.StopMatchmaking();
  WaitInRealTime(kSecondsAfterTheSearchStopped);
  ASSERT_TRUE(matchmaker.IsConnected());

  // Bob finds nobody in the group in which ann was searching. Cid then asks for the same group and
  // is paired with bob, which shows that the group itself still matches players.
  EXPECT_EQ(Ask(bob).players, 1);
  EXPECT_TRUE(Ask(cid).success);
  // Still the one answer from before the stop: the cancelled search brought ann neither a match
  // nor a further reply.
  ASSERT_THAT(answers, testing::SizeIs(1));
  EXPECT_FALSE(answers[0].success);
}

TEST_F(OnlineMatch, APlayerWhoIsCutOffGetsHerSeatBack) {
  // 600 s is far longer than the test runs, so ann's absence cannot cost her the match before she
  // is back.
  StartServer(R"({"ServerManager": {"MaxTimeToRemoveDisconnectedUser": 600}})");
  RegisterAnn();
  TestClient& bob = Connect(services.Register("bob"));
  bob.Join("duel");
  // Bob holds seat 0 before ann enters, which makes hers seat 1, the number checked after her
  // return.
  ASSERT_TRUE(Eventually([&] { return bob.Seat() == 0; }));
  bob.SendSettings(Deck());
  GameClient& ann = AnnEnters("duel");
  ASSERT_TRUE(Eventually([&] { return ann.IsReady() && ann.GetGameData()->HasStarted(); }));
  // The uid of a card in her hand identifies this very game: finding it again after the
  // reconnection shows that she got her old hand back and not a new deal.
  const Uid in_hand = ann.GetPlayer()->cards_hand.at(0)->uid;

  bool is_back = false;
  ann.onConnectGame.Subscribe([&] { is_back = true; });
  ann.Disconnect();
  ASSERT_TRUE(server->process().WaitForLine("OnClientDisconnected"));
  ASSERT_TRUE(loop.RunInRealTimeUntil([&] { return is_back; }));
  EXPECT_EQ(ann.GetPlayerID(), 1);
  EXPECT_TRUE(ann.GetPlayer()->GetHandCard(in_hand));

  server->process().Signal(SIGUSR1);
  // On the signal the server writes its matches to its output. Two seats and two connections mean
  // that ann's return took up her old seat and left no dead connection counted.
  EXPECT_TRUE(server->process().WaitForLine("match duel: 2 seats (bob, ann), 2 connections"));
  ann.Resign();
  EXPECT_THAT(RecordedWinners(), ElementsAre("bob"));
}

TEST_F(OnlineMatch, APlayerWhoStaysAwayLoses) {
  StartServer(R"({"ServerManager": {"MaxTimeToRemoveDisconnectedUser": 0.5}})");
  TestClient& stays = Connect(services.Register("bob"));
  TestClient& leaves = Connect(services.Register("cid"));
  // `leaves` is passed first and gets seat 0, so the winner that the end of the game names below
  // is seat 1, bob.
  ASSERT_TRUE(StartDuel(leaves, stays));

  leaves.Disconnect();
  ASSERT_TRUE(Eventually([&] { return stays.Count(GameAction::GameEnd) == 1; }));
  EXPECT_THAT(stays.Received<int>(GameAction::GameEnd), ElementsAre(1));
  EXPECT_THAT(RecordedWinners(), ElementsAre("bob"));
}

TEST_F(OnlineMatch, AMatchThatEndsWhileTheBackEndIsDownIsRecordedOnceItIsBack) {
  StartServer();
  TestClient& stays = Connect(services.Register("bob"));
  TestClient& resigns = Connect(services.Register("cid"));
  ASSERT_TRUE(StartDuel(resigns, stays));

  services.Stop();
  resigns.Command(GameAction::Resign);
  // The back end stays down until the server has failed to reach it, so the record found later
  // must come from a further attempt.
  ASSERT_TRUE(server->process().WaitForLine("did not answer"));
  services.Start();
  EXPECT_THAT(RecordedWinners(), ElementsAre("bob"));
}

TEST_F(OnlineMatch, AFalseTokenOrAnotherUsersNameIsNeverSeated) {
  StartServer();
  const StandIn::Account bob = services.Register("bob");
  const StandIn::Account eve = services.Register("eve");
  // The three cases are a made-up token, a real token that belongs to another user, and a real id
  // and token under another user's name. The last shows that the name is checked as well.
  const StandIn::Account impostors[] = {
      {.username = "bob", .id = bob.id, .token = "forged"},
      {.username = "bob", .id = bob.id, .token = eve.token},
      {.username = "bob", .id = eve.id, .token = eve.token},
  };
  for (const StandIn::Account& impostor : impostors) {
    Connect(impostor).Join("duel");
    ASSERT_TRUE(server->process().WaitForLine("did not confirm the token"));
  }

  // Her second request is answered, so her first has been dealt with.
  TestClient& client = Connect(eve);
  client.Send("connect", Bot::Encode(MsgPlayerConnect{bob.id, "bob", "duel", 2}));
  client.Join("duel");
  ASSERT_TRUE(Eventually([&] { return client.Seat().has_value(); }));
  // Although she asked for bob's seat by name and id, eve sits in seat 0 under her own name, and
  // seat 1 has nobody connected.
  EXPECT_EQ(client.Match()->players[0].username, "eve");
  EXPECT_FALSE(client.Match()->players[1].connected);
  // The impostors were the first to connect, so they are others[0] to others[2], and none of them
  // has received a message.
  for (std::size_t i = 0; i < std::size(impostors); ++i) EXPECT_THAT(others[i].inbox, IsEmpty());

  for (const std::string& secret : {eve.token, ReadWholeFile(services.folder() / "server.password")}) {
    EXPECT_THAT(server->process().Output(), testing::Not(testing::HasSubstr(secret)));
  }
}

TEST_F(OnlineMatch, OneMatchmakerSpreadsMatchesOverItsServers) {
  StartServer(R"({"ServerMatchmaker": {"servers": ["127.0.0.1", "127.0.0.2"]}})");
  const MatchServer second = MatchServer::Beside(*server);
  const StandIn::Account accounts[] = {services.Register("bob"), services.Register("cid")};
  TestClient& bob = Connect(accounts[0]);
  TestClient& cid = Connect(accounts[1]);

  std::map<std::string, std::string> match_on;
  // Which server a match goes to is not fixed, so pairs are made until both addresses have turned
  // up, 64 at most. For an address that repeats, the map keeps the latest match.
  for (int tries = 0; match_on.size() < 2 && tries < 64; ++tries) {
    Ask(bob);
    const MatchmakingResult result = Ask(cid);
    match_on[result.server_url] = result.game_uid;
  }
  ASSERT_THAT(match_on, ElementsAre(testing::Key("127.0.0.1"), testing::Key("127.0.0.2")));

  for (const auto& [address, game_uid] : match_on) {
    for (const StandIn::Account& account : accounts) {
      // A new connection is opened for each match, to the address that the matchmaker named. The
      // first two clients stay on the server where they asked.
      TestClient& player = Connect(account, address);
      player.Join(game_uid);
      player.PlayByItself(Deck());
    }
    // The last client added is the second player of this match, so its start shows that both were
    // seated on that server.
    ASSERT_TRUE(Eventually([&] { return others.back().Count(GameAction::GameStart) == 1; }));
  }
  EXPECT_THAT(second.process().Output(), testing::HasSubstr(match_on["127.0.0.2"]));
  // The second server must know its own match and not the other one, or the matches would not
  // really be divided between the two.
  EXPECT_THAT(second.process().Output(), testing::Not(testing::HasSubstr(match_on["127.0.0.1"])));
}

}  // namespace
}  // namespace DravikEngine::Testing
