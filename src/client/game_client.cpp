// The game client's connection, its watchdog and its commands. What it hears is in game_client_refresh.cpp.
#include "client/game_client.h"

#include "accounts/authenticator.h"
#include "config/settings.h"
#include "engine/io/key_value_store.h"
#include "engine/runtime/time_tool.h"
#include "match/data/ability_data.h"
#include "match/data/gameplay_data.h"
#include "net/connection_data.h"
#include "net/dravik_network.h"
#include "net/matchmaking_messages.h"
#include "net/messages.h"
#include "net/serialized_data.h"

namespace DravikEngine::Client {
namespace {

constexpr int kFrameRate = 120;
constexpr int kSettleMs = 100;  // Lets the rest of the scene, the in-app host among it, begin first.
// Seconds that a client waits for the match to start before WatchConnection gives up.
constexpr float kStartTimeout = 10;
// Seconds between two attempts to get back into a match whose connection dropped.
constexpr float kReconnectInterval = 5;

// Peers use "peer_port" where it is set, as it must be on a machine whose match server has the usual port.
std::uint16_t MatchPort() {
  const auto peer_port = Settings::Get<std::uint16_t>("peer_port");
  const bool peers = GameClient::game_settings.game_uid == GameClient::kPeerMatchId;
  return peers && peer_port != 0 ? peer_port : NetworkData::Get().port;
}

}  // namespace

void GameClient::OnCreate() {
  BecomeInstance();
  Loop::Get().target_frame_rate = kFrameRate;
}

void GameClient::OnBegin() {
  // Handlers go in before anything connects, so no early message finds them missing. ConnectToAPI
  // comes before ConnectToServer because the later "connect" message carries the user's id and
  // name.
  RegisterMatchRefreshes();
  RegisterCardRefreshes();
  RegisterAbilityRefreshes();
  DravikNetwork::Get()->onConnect.Subscribe(*this, &GameClient::OnConnectedServer);
  DravikNetwork::Get()->onDisconnect.Subscribe(*this, &GameClient::OnDisconnectedServer);
  Messaging().ListenMsg("refresh", std::bind_front(&GameClient::OnReceiveRefresh, this));
  ConnectToAPI();
  Start(ConnectToServer());
}

void GameClient::OnFrame() {
  replaced_copies_.clear();
  if (!game_settings.IsHost()) WatchConnection();
}

void GameClient::OnRemove() {
  // The network object may be gone already when this one is removed.
  if (DravikNetwork::Get()) Messaging().UnListenMsg("refresh");
}

// A match scene that is opened without the menus plays the test decks under a test name.
void GameClient::ConnectToAPI() {
  Authenticator& auth = DravikNetwork::Get()->Auth();
  if (!auth.IsSignedIn()) {
    auth.LoginTest("Player");
    const GameplayData* gameplay = GameplayData::Get();
    // The test decks fill only empty places; a deck that is already set stays.
    if (!player_settings.HasDeck() && gameplay->test_deck) player_settings.deck = UserDeckData(*gameplay->test_deck);
    if (!ai_settings.HasDeck() && gameplay->test_deck_ai) {
      ai_settings.deck = UserDeckData(*gameplay->test_deck_ai);
      ai_settings.ai_level = gameplay->ai_level;
    }
  }
  if (const UserDataPtr user = auth.UserData()) {
    player_settings.avatar = user->GetAvatar();
    player_settings.cardback = user->GetCardback();
  }
}

Task<> GameClient::ConnectToServer() {
  co_await TimeTool::Delay(kSettleMs);
  Log::Info("ConnectToServer.........................");
  DravikNetwork* network = DravikNetwork::Get();
  // Tested after the wait, as a connection may have begun meanwhile. WatchConnection runs this
  // coroutine again for each retry, and a live connection must not be started twice.
  if (network->IsActive()) co_return;
  if (game_settings.IsHost()) {
    StartHosting();
  } else {
    // Plain goes with the peer match id alone. MatchPort tests the same id, so change the two
    // together.
    const Security security = game_settings.game_uid == kPeerMatchId ? Security::Plain : Security::Tls;
    network->StartClient(game_settings.GetUrl(), MatchPort(), security);
  }
}

// An offline match under SoloType::Offline skips the port altogether. Any other host tries the
// port first, and the last line settles a failure.
void GameClient::StartHosting() {
  DravikNetwork* network = DravikNetwork::Get();
  if (game_settings.IsOffline() && NetworkData::Get().solo_type == SoloType::Offline)
    return network->StartHostOffline();
  if (network->StartHost(MatchPort())) return;

  // No watchdog runs for a host, so it must not be left waiting. A match against the computer needs no port.
  game_settings.IsOffline() ? network->StartHostOffline() : SceneNav::GoTo("Menu");
}

// Also runs after a reconnection, so the player asks for the same match again.
void GameClient::OnConnectedServer() {
  Start(ConnectToGame(game_settings.game_uid));
  onConnectServer();
}

void GameClient::OnDisconnectedServer() {
  const Transport& network = DravikNetwork::Get()->Network();
  // Other closures are left to WatchConnection, which can reconnect. After a takeover
  // `match_lost_` stops it, or the two connections of the account could keep displacing each
  // other.
  if (network.CloseCode() != kTakenOverCloseCode) return;
  Log::Info("Another connection of this account has taken over match {}: {}", game_settings.game_uid, network.Error());
  match_lost_ = true;
  onTakenOver(network.Error());
}

// `uid` is taken by value because the coroutine goes on after the call returns: a reference to the
// caller's string might not last through the wait.
Task<> GameClient::ConnectToGame(std::string uid) {
  co_await TimeTool::Delay(kSettleMs);
  DravikNetwork* network = DravikNetwork::Get();
  if (!network->IsActive()) co_return;
  Log::Info("Connect to Game: {}", uid);
  Messaging().SendObject("connect", ServerID(),
                         MsgPlayerConnect{.user_id = network->Auth().UserID(),
                                          .username = network->Auth().Username(),
                                          .game_uid = uid,
                                          .nb_players = game_settings.nb_players,
                                          .observer = game_settings.game_type == GameType::Observer});
}

void GameClient::OnConnectedToGame(SerializedData& sdata) {
  Log::Info("OnConnectedToGame: ");
  const MsgAfterConnected& msg = *sdata.Get<MsgAfterConnected>();
  Log::Info("OnConnectedToGame success={}", msg.success ? "True" : "False");
  player_id = msg.player_id;
  // Read from the old copy, so it must stand before ReplaceCopy. A match that was under way and
  // now comes back unstarted is one the server no longer has.
  const bool was_under_way = game_data && game_data->HasStarted() && !game_data->HasEnded();
  ReplaceCopy(msg.game_data.Received());
  if (!game_data) return;
  // Sending the settings again would start a new match in its place, from the first turn.
  if (was_under_way && !game_data->HasStarted()) {
    Log::Warning("The server no longer has match {}", game_settings.game_uid);
    // Set before Disconnect, so that the watchdog does not try to reconnect.
    match_lost_ = true;
    MatchmakingResult::ClearStoreData();
    Disconnect();
    return onMatchLost();
  }
  if (!FindPlayer(player_id) && !observe_mode) {
    SetObserverMode(observe_user);
    observe_mode = true;
  }

  // The count of returns may be left over from another match; a seat that still waits for its deck is the surer sign.
  const Player* seat = FindPlayer(player_id);
  const bool awaited = game_data->state == GameState::Connecting && seat && !seat->IsReady();
  onConnectGame();
  // With a count of 2 left over and a seat not ready, the settings still go out; with a count of 2
  // and a match under way they do not.
  if (awaited || KeyValueStore::GetInt(MatchmakingResult::kReturnsKey) == 0) SendGameSettings();
}

void GameClient::SendGameSettings() {
  Log::Info("SendGameSettings");
  SendGameplaySettings(game_settings);
  if (game_settings.IsOffline()) SendPlayerSettingsAI(ai_settings);
  SendPlayerSettings(player_settings);
}

// Before the match starts, the timer leads to GiveUp. Afterwards it counts only while the network
// is inactive and starts a reconnection at each interval. A lost match is left alone.
void GameClient::WatchConnection() {
  if (match_lost_) return;
  if (!game_data || game_data->state == GameState::Connecting) {
    timer += Time::Delta();
    if (timer > kStartTimeout) GiveUp();
  } else if (!DravikNetwork::Get()->IsActive()) {
    timer += Time::Delta();
    if (timer > kReconnectInterval) {
      // Back to zero, or each following frame would start another ConnectToServer.
      timer = 0;
      Start(ConnectToServer());
    }
  }
}

void GameClient::GiveUp() {
  Log::Info("timer > 15f");
  MatchmakingResult::ClearStoreData();
  Disconnect();  // Or a late opponent would start the match against a player who is back in the menu.
  SceneNav::GoTo("Menu");
}

void GameClient::Disconnect() { DravikNetwork::Get()->Disconnect(); }
bool GameClient::IsHost() const { return DravikNetwork::Get()->IsHost(); }
// The copy can outlast a dropped connection, so both are tested: during a reconnection this is
// false.
bool GameClient::IsReady() const { return game_data && DravikNetwork::Get()->IsConnected(); }
// The order matters: IsReady makes sure of the copy, and GetPlayer of the seat, before either is
// used.
bool GameClient::IsYourTurn() const { return IsReady() && GetPlayer() && game_data->IsPlayerTurn(GetPlayer()); }

void GameClient::SetObserverMode(int seat) {
  observe_mode = true;
  observe_player_id = seat;
}

// Finds the seat by name and falls back on seat 0. Unlike the overload above, it does not turn
// `observe_mode` on, so the caller must. The seats have to be numbered from 0 without a gap, as
// the loop stops at the first one without a player.
void GameClient::SetObserverMode(const std::string& username) {
  if (!game_data) return;
  observe_player_id = 0;
  for (int seat = 0; const Player* player = FindPlayer(seat); ++seat) {
    if (player->username == username) observe_player_id = seat;
  }
}

void GameClient::SendGameplaySettings(const GameSettings& settings) { SendAction(GameAction::GameSettings, settings); }

void GameClient::SendPlayerSettingsAI(const PlayerSettings& psettings) {
  SendAction(GameAction::PlayerSettingsAI, psettings);
}

void GameClient::SendPlayerSettings(const PlayerSettings& psettings) {
  SendAction(GameAction::PlayerSettings, psettings);
}

// The commands from here on hand a message to SendAction. They name cards by uid rather than by
// pointer, and a null card, target, ability or player sends nothing.
void GameClient::PlayCard(const Card* card, Slot slot) {
  if (card) SendAction(GameAction::PlayCard, MsgPlayCard{card->uid, slot});
}

void GameClient::AttackTarget(const Card* card, const Card* target) {
  if (card && target) SendAction(GameAction::Attack, MsgAttack{card->uid, target->uid});
}

void GameClient::AttackPlayer(const Card* card, const Player* target) {
  if (card && target) SendAction(GameAction::AttackPlayer, MsgAttackPlayer{card->uid, target->player_id});
}

// Shares MsgPlayCard, as a move too is just a card and a slot.
void GameClient::Move(const Card* card, Slot slot) {
  if (card) SendAction(GameAction::Move, MsgPlayCard{card->uid, slot});
}

void GameClient::CastAbility(const Card* card, const AbilityData* ability) {
  if (card && ability) SendAction(GameAction::CastAbility, MsgCastAbility{ability->id, card->uid});
}

void GameClient::SelectCard(const Card* card) {
  if (card) SendAction(GameAction::SelectCard, MsgCard{card->uid});
}

void GameClient::SelectPlayer(const Player* player) {
  if (player) SendAction(GameAction::SelectPlayer, MsgPlayer{player->player_id});
}

void GameClient::SelectSlot(Slot slot) { SendAction(GameAction::SelectSlot, slot); }
void GameClient::SelectChoice(int c) { SendAction(GameAction::SelectChoice, MsgInt{c}); }
void GameClient::SelectCost(int c) { SendAction(GameAction::SelectCost, MsgInt{c}); }
void GameClient::CancelSelection() { SendAction(GameAction::CancelSelect); }
void GameClient::EndTurn() { SendAction(GameAction::EndTurn); }
void GameClient::Resign() { SendAction(GameAction::Resign); }
// Names its sender by `player_id`, which OnConnectedToGame takes from the server's answer.
void GameClient::SendChatMsg(const std::string& msg) { SendAction(GameAction::ChatMessage, MsgChat{player_id, msg}); }

}  // namespace DravikEngine::Client
