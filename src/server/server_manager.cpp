#include "server/server_manager.h"

#include <cstdlib>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "base/text.h"
#include "config/settings.h"
#include "engine/runtime/wait.h"
#include "net/dravik_network.h"
#include "net/messages.h"
#include "server/game_server.h"

namespace DravikEngine::Server {
namespace {

constexpr int kFrameRate = 200;
constexpr int kIdleFrameRate = 20;  // Messages are handled between frames, so nobody waits for the next.
constexpr float kLoginCheckSeconds = 15;
constexpr float kLoginRetrySeconds = 5;

struct Deployment {
  std::string api_username;
  std::string api_password;
  float MaxTimeToRemoveDisconnectedUser = 0;
  DRAVIK_FIELDS(api_username, api_password, MaxTimeToRemoveDisconnectedUser)
};

}  // namespace

ServerManager::ServerManager() {
  const auto deployment = Settings::Get<Deployment>("ServerManager");
  const char* password = std::getenv(kPasswordVariable);
  api_username = deployment.api_username;
  api_password = password ? password : deployment.api_password;
  MaxTimeToRemoveDisconnectedUser = deployment.MaxTimeToRemoveDisconnectedUser;
}

ServerManager::~ServerManager() = default;

void ServerManager::OnCreate() {
  BecomeInstance();
  Loop::Get().target_frame_rate = kFrameRate;
}

void ServerManager::OnBegin() {
  DravikNetwork* network = DravikNetwork::Get();
  network->onClientJoin.Subscribe(*this, &ServerManager::OnClientConnected);
  network->onClientQuit.Subscribe(*this, &ServerManager::OnClientDisconnected);
  Listen("connect", &ServerManager::ReceiveConnectPlayer);
  Listen("action", &ServerManager::ReceiveGameAction);
  network->checkApproval = std::bind_front(&ServerManager::Approve, this);
  UserDatalist.emplace(MaxTimeToRemoveDisconnectedUser, std::bind_front(&ServerManager::PermanentDeletePlayer, this));

  StartListening();
  if (network->IsActive()) StartLogin();
}

void ServerManager::OnRemove() {
  MatchHost::OnRemove();
  if (DravikNetwork* network = DravikNetwork::Get()) network->checkApproval = nullptr;
}

void ServerManager::OnFrame() {
  UpdateGames();
  Loop::Get().target_frame_rate = game_list.empty() ? kIdleFrameRate : kFrameRate;

  login_timer += Time::Delta();
  if (login_timer > kLoginCheckSeconds && !Authenticator::Get()->IsConnected()) {
    login_timer = 0;
    StartLogin();
  }

  UserDatalist->Update();
}

// Only the matches that are due are ticked; each tick is followed by a look at the match's row and its expiry.
void ServerManager::UpdateGames() {
  schedule_.Round([this](GameServer& game) {
    gameServerData.UpdateServerData(game);
    if (game.IsGameExpired()) {
      Log::Info("gserver {} expiration passed ", game.GetUid());
      game_remove_list.push_back(game.GetUid());
    }
  });
  for (const std::string& uid : game_remove_list) {
    RemoveGame(uid);
    onMatchDropped(uid);
  }
  game_remove_list.clear();
}

void ServerManager::StartLogin() {
  if (!login_.IsRunning()) login_ = Start(Login());
}

Task<> ServerManager::Login() {
  Authenticator* auth = Authenticator::Get();
  do {
    co_await auth->Login(api_username, api_password);
    Log::Info("{} authentication: {} ({})", auth->IsApi() ? "API" : "Local", Text::FromBool(auth->IsConnected()),
              auth->GetPermission());
    if (!auth->IsConnected()) co_await WaitSeconds(kLoginRetrySeconds);
  } while (!auth->IsConnected());
}

bool ServerManager::Approve(ClientId client_id, const ConnectionData& payload) {
  approvals_[client_id] = {{client_id, payload.user_id, payload.username}, payload.GetExtraString()};
  return true;
}

const ClientData* ServerManager::ClaimedIdentity(ClientId client_id) const {
  const auto found = approvals_.find(client_id);
  return found == approvals_.end() ? nullptr : &found->second.claim;
}

bool ServerManager::HasClaimed(ClientId client_id, const std::string& user_id, const std::string& username) const {
  const ClientData* claim = ClaimedIdentity(client_id);
  return claim && claim->user_id == user_id && claim->username == username;
}

Task<bool> ServerManager::ConfirmIdentity(ClientId client_id) {
  auto approval = approvals_.find(client_id);
  if (approval == approvals_.end() || approval->second.confirming) co_return false;
  if (approval->second.confirmed || !Authenticator::Get()->IsApi()) co_return true;

  approval->second.confirming = true;
  const Approval asked = approval->second;
  const bool confirmed =
      co_await ApiClient::Get()->ConfirmToken(asked.access_token, asked.claim.user_id, asked.claim.username);
  if (!confirmed) Log::Warning("The account back end did not confirm the token of client {}", client_id);

  approval = approvals_.find(client_id);
  if (approval == approvals_.end()) co_return false;
  approval->second.confirming = false;
  approval->second.confirmed = confirmed;
  if (confirmed) approval->second.access_token.clear();
  co_return confirmed && UserDatalist->IsPresent(client_id);
}

void ServerManager::OnClientConnected(ClientId client_id) {
  Log::Info("OnClientConnected: {0}", client_id);
  UserDatalist->Add(*AddClient(client_id));
}

void ServerManager::OnClientDisconnected(ClientId client_id) {
  Log::Info("OnClientDisconnected {0}", client_id);
  UserDatalist->UserDisconnected(client_id);
}

void ServerManager::PermanentDeletePlayer(ClientId client_id) {
  Log::Info("permanent delete player {0}", client_id);
  const ClientPtr client = GetClient(client_id);
  client_list.erase(client_id);
  approvals_.erase(client_id);
  ReceiveDisconnectPlayer(client.get());
}

void ServerManager::ReceiveDisconnectPlayer(const ClientData* iclient) {
  Log::Info("ReceiveDisconnectPlayer");
  if (GameServer* game = iclient ? GetGame(iclient->game_uid) : nullptr) game->RemoveClient(*iclient);
}

void ServerManager::ReceiveConnectPlayer(ClientId client_id, WireReader& reader) {
  const ClientPtr client = GetClient(client_id);
  if (!client) return;
  auto msg = reader.Read<MsgPlayerConnect>();
  if (IsWellFormed(msg) && HasClaimed(client_id, msg.user_id, msg.username)) Start(Join(client, std::move(msg)));
}

Task<> ServerManager::Join(ClientPtr client, MsgPlayerConnect msg) {
  if (!co_await ConfirmIdentity(client->client_id)) co_return;

  Log::Info("Client {} connecting to game: {}", client->client_id, msg.game_uid);
  const std::optional<ClientId> replaced = UserDatalist->UpdateData(client->client_id, msg);
  UserDatalist->ClientConnectToMatch(msg.username);
  msg.observer ? ConnectObserverToGame(client, msg) : ConnectPlayerToGame(client, msg);

  // After the join, so that a seat which the new connection has taken over never counts as empty.
  if (replaced) PermanentDeletePlayer(*replaced);
  if (GameServer* game = GetGame(msg.game_uid)) game->RefreshAll();
}

void ServerManager::ConnectPlayerToGame(const ClientPtr& client, const MsgPlayerConnect& msg) {
  Log::Info("ConnectPlayerToGame");
  GameServer* game = GetGame(msg.game_uid);
  if (!game) game = CreateGame(msg.game_uid, msg.nb_players);
  if (!game->HasSeatFor(msg.user_id)) return;

  LeaveOtherGame(*client, msg.game_uid);
  game->ReplaceUser(msg.username, client);
  Admit(*game, client, msg, true);
}

void ServerManager::ConnectObserverToGame(const ClientPtr& client, const MsgPlayerConnect& msg) {
  GameServer* game = GetGame(msg.game_uid);
  if (!game) return;
  LeaveOtherGame(*client, msg.game_uid);
  Admit(*game, client, msg, false);
}

void ServerManager::LeaveOtherGame(const ClientData& client, const std::string& game_uid) {
  GameServer* game = GetGame(client.game_uid);
  if (game && client.game_uid != game_uid) game->RemoveClient(client);
}

void ServerManager::ReceiveGameAction(ClientId client_id, WireReader& reader) {
  const ClientPtr client = GetClient(client_id);
  if (GameServer* game = client ? GetGame(client->game_uid) : nullptr) RouteAction(*game, *client, reader);
}

GameServer* ServerManager::CreateGame(const std::string& uid, int nb_players) {
  Log::Info(" GameServer CreateGame");
  HostedGame& hosted = game_list[uid];
  hosted.server = std::make_unique<GameServer>(uid, nb_players, true);
  hosted.created = GameServerUIDs.insert(GameServerUIDs.end(), uid);
  GameServer& game = *hosted.server;
  hosted.schedule = &schedule_.Add(game);
  game.beforeChange = [this, entry = hosted.schedule] { schedule_.Wake(*entry); };
  gameServerData.Add(game);
  return &game;
}

GameServer* ServerManager::GetGame(const std::string& game_uid) const {
  const auto found = game_list.find(game_uid);
  return found == game_list.end() ? nullptr : found->second.server.get();
}

void ServerManager::RemoveGame(const std::string& game_id) {
  const auto found = game_list.find(game_id);
  if (found == game_list.end()) return;
  found->second.server->beforeChange = nullptr;
  schedule_.Remove(*found->second.schedule);
  gameServerData.RemoveMatch(game_id);
  GameServerUIDs.erase(found->second.created);
  game_list.erase(found);
}

void ServerManager::SendMsgToClient(ClientId client_id, const std::string& msg) {
  SendToClient(client_id, GameAction::ServerMessage, msg);
}

std::vector<std::string> ServerManager::Describe() {
  schedule_.CatchUpAll();
  std::vector<std::string> lines;
  for (const std::string& uid : GameServerUIDs) {
    const GameServer& game = *game_list.at(uid).server;
    gameServerData.UpdateServerData(game);
    lines.push_back(gameServerData.allServers.at(uid).Describe());
  }
  return lines;
}

}  // namespace DravikEngine::Server
