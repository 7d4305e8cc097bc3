/*
 * Checks GameClient against a match server that the test plays itself, either in this process over
 * a loopback network or as a scripted peer on a socket. PlayAtHome answers the client's connect
 * and records its actions; ConnectOnline starts the peer, and Seat then answers and adds what the
 * peer hears to the same list. Both send one shared Game, which a test may change before the next
 * refresh. What the client sends is compared as bytes or codes, and what it receives is seen in
 * its events and its copy of the match. Settings are static, so they have to be set before the
 * client is spawned.
 */
#include "client/game_client.h"

#include <gmock/gmock.h>

#include "accounts/authenticator.h"
#include "config/settings.h"
#include "engine/io/key_value_store.h"
#include "match/data/ability_data.h"
#include "match/data/card_data.h"
#include "match/data/data_loader.h"
#include "net/dravik_network.h"
#include "net/matchmaking_messages.h"
#include "net/messages.h"
#include "support/io/io_fixture.h"
#include "support/net/scripted_peer.h"

namespace DravikEngine::Testing {
namespace {

using Client::GameClient;
using testing::ElementsAre;
using testing::IsEmpty;

// A uid as it travels: a four-byte count of characters, then two bytes for each, low byte first.
// The spaces only separate the groups in the hex texts.
const std::string kA = "01000000 6100 ", kB = "01000000 6200 ";

// These overloads turn what an event passes into text, so that ExpectEvent can compare different
// events in one way. A null pointer reads as none. An event with a new argument type may need an
// overload here.
std::string Name(const Card* card) { return card ? card->uid.str() : "none"; }
std::string Name(const Player* player) { return player ? "P" + std::to_string(player->player_id) : "none"; }
std::string Name(const AbilityData* ability) { return ability ? std::string(ability->id) : "none"; }
std::string Name(Slot slot) { return fmt::format("({},{},{})", slot.x, slot.y, slot.p); }
std::string Name(int number) { return std::to_string(number); }
std::string Name(const std::string& text) { return text; }

// The test plays the match server. Its match has the card "a" in seat 0 and the card "b" in seat 1.
class GameClientTest : public IoTest {
 protected:
  GameClientTest() {
    // The loopback has to be chosen before the network is spawned, and the data loaded before the
    // two cards are made from it.
    UseLoopbackNetwork();
    DataLoader::LoadData();
    network = &loop.Spawn<DravikNetwork>();
    loop.AddScene("Menu", [] {});
    // These are static and would otherwise carry over from the test that ran before.
    GameClient::game_settings = GameSettings::Default();
    GameClient::player_settings = PlayerSettings::Default();
    GameClient::ai_settings = PlayerSettings::DefaultAI();
    Card::Create(CardData::GetAll().front(), VariantData::GetDefault(), game.GetPlayer(0), "a");
    Card::Create(CardData::GetAll().front(), VariantData::GetDefault(), game.GetPlayer(1), "b");
  }

  // In this process, as the in-app host does.
  void PlayAtHome(int seat = 0) {
    // Both listeners have to stand before the client is spawned, since it connects on its own. The
    // answer holds the match as it is at that moment.
    network->Messaging().ListenMsg("connect", [=, this](ClientId, WireReader&) {
      Refresh(GameAction::Connected, MsgAfterConnected{true, seat, &game});
    });
    network->Messaging().ListenMsg("action", [this](ClientId, WireReader& reader) {
      actions.emplace_back(reader.Whole().begin(), reader.Whole().end());
    });
    client = &loop.Spawn<GameClient>();
    ASSERT_TRUE(loop.RunUntil([&] { return client->IsReady(); }));
  }

  // Returns once the peer has heard the client's first message, which stays in heard. No seat has
  // been given by then; the test does that with Seat.
  void ConnectOnline(GameType type, Security security = Security::Tls) {
    GameClient::game_settings.game_type = type;
    server.Serve(security, temp.path());
    client = &loop.Spawn<GameClient>();
    ASSERT_TRUE(loop.RunUntil([&] { return !server.heard.empty(); }));
  }

  void Seat(int seat) {
    // Emptied first, so that only what the client sends from here on is added to actions.
    server.heard.clear();
    server.Say("refresh", GameAction::Connected, MsgAfterConnected{true, seat, &game});
    loop.RunFor(0.1);
    for (const auto& message : server.heard) actions.push_back(message.payload);
  }

  void Refresh(std::uint16_t code, const auto&... record) {
    network->Messaging().Send("refresh", kServerId, TaggedMessage(code, record...));
  }

  // Of the actions since the last call.
  std::vector<int> TakeCodes() {
    std::vector<int> codes;
    // A message opens with its 16-bit code.
    for (const Bytes& action : std::exchange(actions, {})) codes.push_back(WireReader(action).Read<std::uint16_t>());
    return codes;
  }

  template <class... Args>
  void ExpectEvent(Event<Args...>& event, const std::string& arguments, std::uint16_t code, const auto&... record) {
    // The fold joins each argument's name and a space, so an attack of a on b is recorded as a,
    // space, b, space. Comparing with a list of one also catches an event raised twice or not at
    // all. The loop is not run in between, so the message has to arrive within Refresh. Clear
    // drops the listener, which refers to the local list and must not outlive this call.
    std::vector<std::string> raised;
    event.Subscribe([&](Args... args) { raised.push_back((std::string() + ... + (Name(args) + " "))); });
    Refresh(code, record...);
    event.Clear();
    EXPECT_THAT(raised, ElementsAre(arguments.empty() ? "" : arguments + " ")) << code;
  }

  DravikNetwork* network;
  Ref<GameClient> client;
  ScriptedPeer server;
  Game game{"test", 2};
  std::vector<Bytes> actions;
};

TEST_F(GameClientTest, WithNobodySignedInPlaysTheTestDecksWithoutASocket) {
  PlayAtHome();
  EXPECT_FALSE(network->IsOnline());
  EXPECT_EQ(network->Auth().Username(), "Player");
  EXPECT_EQ(GameClient::player_settings.deck.tid, "test_player");
  EXPECT_EQ(GameClient::ai_settings.deck.tid, "test_opponent");
  // The second message has to be compared before TakeCodes empties the list.
  EXPECT_EQ(actions.at(1), TaggedMessage(1102, GameClient::ai_settings).ToBytes());
  EXPECT_THAT(TakeCodes(), ElementsAre(1105, 1102, 1100));

  // Twice the ten seconds after which an online client leaves a match that has not started.
  loop.RunFor(20);
  EXPECT_TRUE(client) << "a host has no watchdog";
}

TEST_F(GameClientTest, SignedInPlayerGetsNoTestDeck) {
  network->Auth().LoginTest("ann");
  PlayAtHome();
  EXPECT_FALSE(GameClient::player_settings.HasDeck());
}

TEST_F(GameClientTest, CommandsAreTheseBytes) {
  PlayAtHome(1);
  actions.clear();
  const Card *a = game.GetCard("a"), *b = game.GetCard("b");
  AbilityData ability;
  ability.id = "b";
  const std::string slot = "02000000 01000000 00000000";
  // Taking the whole list at each check means that a command has to send exactly one message. The
  // first two bytes are the code, low byte first: e803 is 0x03e8, or 1000.
  const auto expect = [&](const std::string& hex) { EXPECT_THAT(std::exchange(actions, {}), ElementsAre(Hex(hex))); };

  client->PlayCard(a, {2, 1, 0}), expect("e803" + kA + slot);
  client->AttackTarget(a, b), expect("f203" + kA + kB + "00000000");
  client->AttackPlayer(a, game.GetPlayer(1)), expect("f403" + kA + "01000000 00000000");
  client->Move(a, {2, 1, 0}), expect("f703" + kA + slot);
  client->CastAbility(a, &ability), expect("fc03" + kB + kA + "00000000");
  client->SelectCard(b), expect("0604" + kB);
  client->SelectPlayer(game.GetPlayer(1)), expect("0804 01000000");
  client->SelectSlot({2, 1, 0}), expect("0a04" + slot);
  client->SelectChoice(2), expect("0c04 02000000");
  client->SelectCost(3), expect("0d04 03000000");
  client->CancelSelection(), expect("0f04");
  client->EndTurn(), expect("1004");
  client->Resign(), expect("1a04");
  // Sends nothing here: a message of its own would stand beside the chat message and fail the next
  // check.
  client->SetObserverMode(0);
  client->SendChatMsg("a"), expect("4204 01000000" + kA);
}

TEST_F(GameClientTest, EachCodeRaisesItsEventWithWhatTheCopyHolds) {
  PlayAtHome();
  const std::string id = Name(AbilityData::GetAll().front());
  const Slot slot{2, 1, 0};
  ExpectEvent(client->onPlayerReady, "1", 2001, MsgInt{1});
  ExpectEvent(client->onGameStart, "", 2010);
  ExpectEvent(client->onGameEnd, "-1", 2012, MsgPlayer{-1});
  ExpectEvent(client->onNewTurn, "1", 2015, MsgPlayer{1});
  ExpectEvent(client->onCardPlayed, "a (2,1,0)", 2020, MsgPlayCard{"a", slot});
  ExpectEvent(client->onCardSummoned, "(2,1,0)", 2022, MsgPlayCard{"a", slot});
  ExpectEvent(client->onCardTransformed, "b", 2023, MsgCard{"b"});
  ExpectEvent(client->onCardDiscarded, "none", 2025, MsgCard{"unknown"});
  ExpectEvent(client->onCardDraw, "3", 2026, MsgInt{3});
  ExpectEvent(client->onCardMoved, "b (2,1,0)", 2027, MsgPlayCard{"b", slot});
  ExpectEvent(client->onAttackStart, "a b", 2030, MsgAttack{"a", "b"});
  ExpectEvent(client->onAttackEnd, "b a", 2032, MsgAttack{"b", "a"});
  ExpectEvent(client->onAttackPlayerStart, "a P1", 2034, MsgAttackPlayer{"a", 1});
  ExpectEvent(client->onAttackPlayerEnd, "b P0", 2036, MsgAttackPlayer{"b", 0});
  ExpectEvent(client->onAbilityStart, id + " a", 2040, MsgCastAbility{id, "a"});
  ExpectEvent(client->onAbilityTargetCard, id + " a b", 2042, MsgCastAbility{id, "a", "b"});
  ExpectEvent(client->onAbilityTargetPlayer, id + " a none", 2043, MsgCastAbilityPlayer{id, "a", -1});
  ExpectEvent(client->onAbilityTargetSlot, id + " a (2,1,0)", 2044, MsgCastAbilitySlot{id, "a", slot});
  ExpectEvent(client->onAbilityEnd, "none a", 2048, MsgCastAbility{"unknown", "a"});
  ExpectEvent(client->onSecretTrigger, "a b", 2060, MsgSecret{"a", "b"});
  ExpectEvent(client->onSecretResolve, "a none", 2061, MsgSecret{"a", ""});
  ExpectEvent(client->onValueRolled, "6", 2070, MsgInt{6});
  ExpectEvent(client->onChatMsg, "1 hello", 1090, MsgChat{1, "hello"});
  ExpectEvent(client->onServerMsg, "notice", 2190, std::string("notice"));

  // A refresh without a match still raises the event but leaves the client with no copy. The
  // attack after it therefore finds neither card nor player.
  ExpectEvent(client->onRefreshAll, "", 2100, MsgRefreshAll{});
  EXPECT_FALSE(client->IsReady() || client->IsYourTurn() || client->GetPlayer());
  ExpectEvent(client->onAttackPlayerStart, "none none", 2034, MsgAttackPlayer{"a", 1});
}

TEST_F(GameClientTest, OnlyAWholeStateReplacesTheCopyAndOldPointersLastTheFrame) {
  PlayAtHome();
  const Card* held = client->GetGameData()->GetCard("a");
  client->onCardPlayed.Subscribe([](auto...) { ADD_FAILURE(); });
  // Three messages that must change nothing: a command's code in place of an event's, an event
  // with the wrong record, and a whole-state code without a state.
  Refresh(GameAction::PlayCard, MsgPlayCard{"a"});
  Refresh(GameAction::CardPlayed, MsgCard{"a"});
  Refresh(GameAction::RefreshAll, MsgInt{500});
  EXPECT_EQ(client->GetGameData()->GetCard("a"), held);

  game.state = GameState::GameEnded;
  // No frame passes between these two, so the copy that held points into has been replaced and
  // must still be readable.
  Refresh(GameAction::RefreshAll, MsgRefreshAll{&game});
  Refresh(GameAction::RefreshAll, MsgRefreshAll{&game});
  EXPECT_TRUE(client->HasEnded());
  EXPECT_EQ(held->uid, "a");
}

TEST_F(GameClientTest, StaleReturnCountWithholdsSettingsOnlyFromASeatThatHasThem) {
  KeyValueStore::SetInt("returnToGame", 1);
  ConnectOnline(GameType::Multiplayer);
  // The store speaks of a return, but the seat in the match is not ready, so the settings are sent
  // all the same. Once the seat is marked ready, nothing more is sent.
  Seat(1);
  EXPECT_THAT(TakeCodes(), ElementsAre(1105, 1100));
  game.GetPlayer(1)->ready = true;
  Seat(1);
  EXPECT_THAT(TakeCodes(), IsEmpty());
}

TEST_F(GameClientTest, ObserverStartsOnTheWatchedUsersSeatAndMayChangeIt) {
  GameClient::observe_user = "Watched";
  game.GetPlayer(1)->username = "Watched";
  ConnectOnline(GameType::Observer);
  EXPECT_TRUE(server.heard[0].As<MsgPlayerConnect>().observer);
  game.state = GameState::Play;
  // An observer is given no seat of his own, so the side to show comes from the watched user's
  // name.
  Seat(-1);
  EXPECT_TRUE(client->IsReady());
  EXPECT_EQ(Name(client->GetPlayer()) + Name(client->GetOpponentPlayer()), "P1P0");
  client->SetObserverMode(0);
  EXPECT_EQ(Name(client->GetPlayer()) + Name(client->GetOpponentPlayer()), "P0P1");
}

TEST_F(GameClientTest, MatchThatDoesNotStartInTenSecondsIsLeftAndForgotten) {
  MatchmakingResult{true}.SaveToStore("Player");
  ConnectOnline(GameType::Multiplayer);
  Seat(0);
  ASSERT_TRUE(loop.RunUntil([&] { return loop.SceneName() == "Menu"; }));
  EXPECT_NEAR(loop.Now(), 10, 0.1);
  EXPECT_EQ(log.Count("timer > 15f"), 1);
  EXPECT_FALSE(MatchmakingResult::LoadFromStore("Player"));
  EXPECT_FALSE(network->IsActive());
}

TEST_F(GameClientTest, LostConnectionIsTriedEveryFiveSecondsUntilTheSeatIsBack) {
  GameClient::game_settings.game_uid = GameClient::kPeerMatchId;
  ConnectOnline(GameType::Multiplayer, Security::Plain);
  game.state = GameState::Play;
  Seat(1);
  server.Shutdown();
  server.heard.clear();
  // With tries five seconds apart, 12 seconds reach the one at 10 but not the one at 15.
  loop.RunFor(12);
  EXPECT_FALSE(client->IsReady());
  EXPECT_EQ(log.Count("Join Server: "), 3);

  server.Serve(Security::Plain, temp.path());
  ASSERT_TRUE(loop.RunUntil([&] { return !server.heard.empty(); }, 5));
  EXPECT_EQ(server.heard[0].As<MsgPlayerConnect>().game_uid, GameClient::kPeerMatchId);
  // Changed while the client was away, so the value can reach it only with the state sent on its
  // return.
  game.turn_count = 7;
  Seat(1);
  EXPECT_EQ(client->GetGameData()->turn_count, 7);
}

TEST_F(GameClientTest, HostsGuestCannotPoseAsTheServer) {
  Settings::Overlay(R"({"NetworkData": {"solo_type": "UseNetwork"}})");
  GameClient::game_settings.game_type = GameType::HostP2P;
  PlayAtHome();
  ScriptedPeer guest;
  guest.StartClient("127.0.0.1", network->Port(), Security::Plain,
                    NetworkTool::NetSerialize(ConnectionData{"2", "bob"}));
  ASSERT_TRUE(loop.RunUntil([&] { return guest.IsConnectedClient(); }));
  // Had the host's client taken this as the server's word, it would have lost its copy, and
  // IsReady would be false.
  guest.Say("refresh", GameAction::RefreshAll, MsgRefreshAll{});
  loop.RunFor(0.1);
  EXPECT_TRUE(client->IsReady());
  EXPECT_THAT(TakeCodes(), ElementsAre(1105, 1100));
}

TEST_F(GameClientTest, HostWhosePortIsTakenPlaysSoloOfflineOrGoesBackToTheMenu) {
  Settings::Overlay(R"({"NetworkData": {"solo_type": "UseNetwork"}})");
  // The peer takes the port first. A solo match can go on without it, but one hosted for a guest
  // cannot, and goes back to the menu.
  server.Serve(Security::Plain, temp.path());
  PlayAtHome();
  EXPECT_FALSE(network->IsOnline());
  client->Disconnect();
  client->Remove();
  // Lets the removal take effect, so that the first client is gone before the next is spawned.
  loop.StepFrame();

  GameClient::game_settings.game_type = GameType::HostP2P;
  loop.Spawn<GameClient>();
  EXPECT_TRUE(loop.RunUntil([&] { return loop.SceneName() == "Menu"; }, 1));
}

}  // namespace
}  // namespace DravikEngine::Testing
