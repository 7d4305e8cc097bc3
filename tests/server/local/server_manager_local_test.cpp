/*
 * Runs a game client and the server that hosts its match in one process, as a solo game or a
 * peer-to-peer host does. The fixture brings up settings, data, accounts and network; a test then
 * changes the static settings of GameClient, and only after that calls OpenMatchScene, which
 * spawns the client and the host. Solo matches pass their messages without sockets, while peers
 * join over the loopback address. The computer's moves take real time, so loops that wait for them
 * cannot count on the loop's own clock.
 */
#include "server/local/server_manager_local.h"

#include <gmock/gmock.h>

#include <deque>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "apps/bot/moves.h"
#include "client/game_client.h"
#include "config/settings.h"
#include "match/data/data_loader.h"
#include "net/dravik_network.h"
#include "server/game_server.h"
#include "support/io/io_fixture.h"
#include "support/io/loopback.h"
#include "support/io/scripted_http_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::Testing {
namespace {

using Client::GameClient;

class InAppHost : public IoTest {
 protected:
  InAppHost() {
    // One record for every route: it has the fields of a sign-in as well as those of a user.
    // Routes scripted later by a test take over from it.
    back_end.On("*", {.body = R"({"id": "1", "username": "ann", "access_token": "t", "duration": 3600})"});
    Settings::Overlay(fmt::format(R"({{"NetworkData": {{"url": "127.0.0.1", "port": {}, "api_url": "{}"}},
                                       "listen": "127.0.0.1", "GameplayData": {{"hp_start": 5, "ai_level": 1}}}})",
                                  FreePort(), back_end.Address()));
    loop.Spawn<DataLoader>();
    loop.Spawn<ApiClient>();
    loop.Spawn<DravikNetwork>();
    // These are static and outlive a test, so without a reset the decks and game type of one test
    // would leak into the next.
    GameClient::game_settings = GameSettings::Default();
    GameClient::player_settings = PlayerSettings::Default();
    GameClient::ai_settings = PlayerSettings::DefaultAI();
  }

  void SignIn() { ASSERT_TRUE(loop.Await(Authenticator::Get()->Login("ann", "secret"))); }

  // The loop owns both objects, and the pointers merely refer to them. A second call replaces the
  // pointers but does not remove the earlier objects.
  void OpenMatchScene() {
    client = &loop.Spawn<GameClient>();
    host = &loop.Spawn<Server::ServerManagerLocal>();
  }

  // Readiness is tested first because the client's game data is dereferenced right after it.
  [[nodiscard]] bool Starts() {
    return loop.RunUntil([&] { return client->IsReady() && client->GetGameData()->phase == GamePhase::Main; }, 10);
  }

  // The computer thinks on a thread of its own, in real time.
  void PlayToTheEnd(bool with_own_moves) {
    // With frames of 0.1 seconds, the 20 frames between two of the player's own moves are 2
    // seconds of loop time.
    loop.frame_time = 0.1;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
          Game& game = *client->GetGameData();
          if (with_own_moves && client->IsYourTurn() && game.phase == GamePhase::Main && loop.Frame() % 20 == 0) {
            client->Messaging().SendBytes("action", kServerId, Bot::ChooseCommand(game, client->GetPlayer()));
          }
          // Loop time runs far ahead of the computer's thread, so the turn timer is wound up again
          // at each look. Otherwise turns would time out before the computer had made its move.
          host->GetGame()->GetGameData().turn_timer = 60;
          return client->HasEnded();
        },
        1e6));
  }

  // Returns the peer whether or not it was seated, so callers check Seat(). The wait after the
  // join is a fixed one because a refused peer gets no answer to wait for.
  TestClient& JoinAsPeer(const std::string& name) {
    TestClient& peer = peers.emplace_back(Bot::Identity{"id-" + name, name});
    peer.Connect("", Security::Plain);
    EXPECT_TRUE(loop.RunUntil([&] { return peer.IsConnected(); }));
    peer.Join("any id will do");
    loop.RunFor(0.2);
    return peer;
  }

  // The id has to be that of a loaded deck, as the result of the lookup is dereferenced.
  static UserDeckData Deck(std::string_view id) { return UserDeckData(*DeckData::Get(id)); }

  ScriptedHttpServer back_end;
  GameClient* client = nullptr;
  Server::ServerManagerLocal* host = nullptr;
  // A deque keeps references to its elements valid when more are added at the end, and the tests
  // hold on to earlier peers.
  std::deque<TestClient> peers;
};

TEST_F(InAppHost, ASoloMatchIsPlayedToItsEndWithoutSockets) {
  OpenMatchScene();
  ASSERT_TRUE(Starts());
  EXPECT_FALSE(DravikNetwork::Get()->IsOnline());
  EXPECT_TRUE(client->GetOpponentPlayer()->is_ai);

  int cards_of_the_computer = 0;
  client->onCardPlayed.Subscribe([&](Card* card, Slot) { cards_of_the_computer += card->player_id == 1; });
  PlayToTheEnd(true);
  EXPECT_GT(cards_of_the_computer, 0);
  EXPECT_THAT(back_end.requests, testing::IsEmpty());
}

TEST_F(InAppHost, TheComputerCanTakeBothSeats) {
  DataLoader::data.ai_vs_ai = true;
  OpenMatchScene();
  ASSERT_TRUE(Starts());
  // Both seats are the computer's, so the test itself sends no moves.
  PlayToTheEnd(false);
}

TEST_F(InAppHost, AComputerSeatNeedsNoAccountForAGeneratedDeck) {
  SignIn();
  back_end.On("/users/AI", {.status = 404});
  GameClient::player_settings.deck = Deck("test_player");
  GameClient::ai_settings.deck = Deck("test_opponent");
  // With an id that no authored deck has, a human player's deck would be looked up in the account.
  GameClient::ai_settings.deck.tid = "generated";
  OpenMatchScene();
  EXPECT_TRUE(Starts());
  EXPECT_EQ(back_end.Count("/users/AI"), 0);
}

TEST_F(InAppHost, APuzzleBeginsWithItsBoardSetUp) {
  SignIn();
  const LevelData* level = LevelData::Get("last_stand");
  GameClient::game_settings.game_type = GameType::Adventure;
  GameClient::game_settings.level = level->id;
  GameClient::player_settings.deck = UserDeckData(*level->player_deck);
  GameClient::ai_settings.deck = UserDeckData(*level->ai_deck);
  OpenMatchScene();
  ASSERT_TRUE(Starts());
  for (const Player& player : client->GetGameData()->players) {
    // Cards on the board this early can only come from the puzzle's own list, so the counts have
    // to agree.
    EXPECT_EQ(player.cards_board.size(), DeckPuzzleData::Get(player.deck)->board_cards.size());
  }
}

TEST_F(InAppHost, APeerJoinsOverASocketAndKeepsHisSeat) {
  Settings::Overlay(R"({"NetworkData": {"solo_type": "UseNetwork"}})");
  GameClient::game_settings.game_type = GameType::HostP2P;
  OpenMatchScene();
  ASSERT_TRUE(loop.RunUntil([&] { return client->IsReady(); }));

  TestClient& peer = JoinAsPeer("bob");
  peer.SendSettings(Deck("test_opponent"));
  ASSERT_TRUE(Starts());
  EXPECT_EQ(peer.Seat(), 1);
  // Both seats are taken by the host and bob.
  EXPECT_FALSE(JoinAsPeer("cid").Seat());

  // The host's own name is its id, and the match shows it.
  TestClient& impostor = peers.emplace_back(Bot::Identity{client->GetPlayer()->username, "mallory"});
  impostor.Connect("", Security::Plain);
  ASSERT_TRUE(loop.RunUntil([&] { return impostor.IsConnected(); }));
  impostor.Join("any id will do");
  loop.RunFor(0.2);
  EXPECT_FALSE(impostor.Seat());
  // The attempt must not rename the host's player either.
  EXPECT_EQ(client->GetPlayer()->username, "Player");

  // His old connection is found dead only after he is back.
  TestClient& back = JoinAsPeer("bob");
  peer.Disconnect();
  // The late loss of the old connection must not mark bob as absent, since the newer one now holds
  // his seat.
  loop.RunFor(1);
  EXPECT_EQ(back.Seat(), 1);
  EXPECT_TRUE(client->GetOpponentPlayer()->connected);

  back.Disconnect();
  loop.RunFor(0.2);
  EXPECT_FALSE(client->GetOpponentPlayer()->connected);
  // On a dedicated server 15 seconds of grace and 10 of absence would have decided the match. Here
  // it waits for the peer to return.
  loop.RunFor(30);
  EXPECT_FALSE(client->HasEnded());

  JoinAsPeer("bob").Command(GameAction::Resign);
  ASSERT_TRUE(loop.RunUntil([&] { return client->HasEnded(); }, 5));
  // Bob resigned from seat 1, which leaves the host's seat 0.
  EXPECT_EQ(client->GetGameData()->current_player, 0);
}

TEST_F(InAppHost, StaysIdleForAnOnlineMatchAndStopsListeningWithItsScene) {
  GameClient::game_settings.game_type = GameType::Multiplayer;
  // The host is spawned without a client, since for an online match it has nothing to serve.
  host = &loop.Spawn<Server::ServerManagerLocal>();
  loop.StepFrame();
  EXPECT_FALSE(host->GetGame());

  GameClient::game_settings.game_type = GameType::Solo;
  OpenMatchScene();
  ASSERT_TRUE(Starts());
  host->Remove();
  // The removal needs a frame to take effect. After it nobody takes the resignation, and the
  // client's match stays open.
  loop.StepFrame();
  client->Resign();
  EXPECT_FALSE(client->HasEnded());
}

}  // namespace
}  // namespace DravikEngine::Testing
