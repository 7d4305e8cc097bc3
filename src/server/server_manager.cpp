#include "server/server_manager.h"

#include <cassert>
#include <cstdlib>

#include <fmt/format.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "base/text.h"
#include "config/settings.h"
#include "engine/runtime/wait.h"
#include "net/connection_data.h"
#include "net/dravik_network.h"
#include "net/messages.h"
#include "server/game_server.h"
#include "server/limits.h"

namespace DravikEngine::Server {
namespace {

constexpr int kFrameRate = 200;
constexpr int kIdleFrameRate = 20;  // Messages are handled between frames, so nobody waits for the next.
constexpr float kLoginCheckSeconds = 15;
constexpr float kLoginRetrySeconds = 5;
constexpr double kDeadlineSweepSeconds = 0.25;

// Said to a connection as it is closed for a newer one of the same account, and shown by the game as it stands. A
// close of WebSocket carries at most 123 bytes of it.
constexpr std::size_t kMostFarewellBytes = 123;
constexpr std::string_view kPlaysHere = "Another window of your account now plays this match, so this one has left it.";
constexpr std::string_view kWatchesHere =
    "Another window of your account now watches this match, so this one has stopped watching it.";
constexpr std::string_view kWatchesElsewhere =
    "Another window of your account now watches another match, so this one has stopped watching this one.";
constexpr std::string_view kPlaysElsewhere = "Another window of your account now plays another match, so this one ";

// The sentence of a deadline. One that is too far off for a count, or whose count a grace time of hours leaves no
// room for, is "in time.".
std::string Deadline(std::string_view what, std::optional<int> seconds) {
  if (seconds) {
    std::string sentence = fmt::format("{}gave up its seat; {} {} s.", kPlaysElsewhere, what, *seconds);
    if (sentence.size() <= kMostFarewellBytes) return sentence;
  }
  return fmt::format("{}gave up its seat; {} time.", kPlaysElsewhere, what);
}

// For a connection whose seat is given up, what that means for its match.
std::string GivenUp(GameServer* game, const std::string& user_id, const GameServer::GraceLeft& grace_left) {
  using enum GameServer::Departure::Outcome;
  const GameServer::Departure departure =
      game ? game->WithoutSeatOf(user_id, grace_left) : GameServer::Departure{AfterTheEnd};
  switch (departure.outcome) {
    case AfterTheEnd: return fmt::format("{}has left this match, which had ended.", kPlaysElsewhere);
    case BeforeTheStart: return fmt::format("{}gave up its seat; this match will not start.", kPlaysElsewhere);
    case NobodyLeft: return fmt::format("{}gave up its seat; with nobody left, it is dropped.", kPlaysElsewhere);
    case OthersPlayOn: return fmt::format("{}gave up its seat; the other players play on.", kPlaysElsewhere);
    case OpponentWins: return Deadline("your opponent wins in", departure.seconds);
    case OpponentWinsIfBack: return Deadline("your opponent wins if back in", departure.seconds);
    case OthersMustBeBack: return Deadline("the others must be back in", departure.seconds);
  }
  return {};
}

std::uint16_t TagOf(ByteView command) {
  return command.size() < 2 ? 0 : static_cast<std::uint16_t>(command[0] | command[1] << 8);
}

struct Deployment {
  std::string api_username;
  std::string api_password;
  float MaxTimeToRemoveDisconnectedUser = 0;
  DRAVIK_FIELDS(api_username, api_password, MaxTimeToRemoveDisconnectedUser)
};

}  // namespace

ServerManager::ServerManager() {
  const auto deployment = Settings::Get<Deployment>("ServerManager");
  guard_.waiting_matches_per_address = Settings::Get<AddressLimits>("ServerManager").waiting_matches_per_address;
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
  onMatchDropped.Subscribe(*this, [this](const std::string& uid) { guard_.ForgetMatch(uid); });
  Start(Repeat(0, kDeadlineSweepSeconds, [this] { CloseUnconfirmed(); }));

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
  approvals_[client_id] = {{client_id, payload.user_id, payload.username},
                           payload.GetExtraString(),
                           DravikNetwork::Get()->Network().BoundedAddress(client_id)};
  return true;
}

const std::optional<std::string>& ServerManager::AddressOf(ClientId client_id) const {
  static const std::optional<std::string> none;
  const auto found = approvals_.find(client_id);
  return found == approvals_.end() ? none : found->second.address;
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
  if (approval == approvals_.end()) co_return false;
  if (!Authenticator::Get()->IsApi()) co_return true;

  if (approval->second.check == Check::Pending) {
    if (std::exchange(approval->second.awaited, true)) co_return false;
    co_await WaitUntil([this, client_id] {
      const auto waited = approvals_.find(client_id);
      return waited == approvals_.end() || waited->second.check != Check::Pending;
    });
    approval = approvals_.find(client_id);
    if (approval == approvals_.end()) co_return false;
    approval->second.awaited = false;
    co_return approval->second.check == Check::Confirmed && UserDatalist->IsPresent(client_id);
  }
  co_return approval->second.check == Check::Confirmed;
}

// So that connections under names that nobody owns do not stay to take up memory.
Task<> ServerManager::Confirm(ClientId client_id) {
  const Approval asked = approvals_.at(client_id);
  const bool confirmed =
      co_await ApiClient::Get()->ConfirmToken(asked.access_token, asked.claim.user_id, asked.claim.username);

  const auto approval = approvals_.find(client_id);
  if (approval == approvals_.end() || approval->second.check != Check::Pending) co_return;
  approval->second.check = confirmed ? Check::Confirmed : Check::Refused;
  approval->second.access_token.clear();
  if (confirmed) co_return CountConnectionOfUser(client_id);
  Log::Warning("The account back end did not confirm the token of client {}", client_id);
  Close(client_id);
}

void ServerManager::CloseUnconfirmed() {
  while (!confirm_deadlines_.empty() && confirm_deadlines_.front().first <= Time::Now()) {
    const ClientId client_id = confirm_deadlines_.front().second;
    confirm_deadlines_.pop_front();
    const auto approval = approvals_.find(client_id);
    if (approval == approvals_.end() || approval->second.check != Check::Pending) continue;
    Log::Warning("The account back end has not confirmed the token of client {} in time", client_id);
    approval->second.check = Check::Refused;
    Close(client_id);
  }
}

// Forgets it at once: without a seat, or with one that another connection has taken, there is nothing to keep.
void ServerManager::Close(ClientId client_id, const Farewell& farewell) {
  DravikNetwork::Get()->Network().DisconnectClient(client_id, farewell);
  UserDatalist->Remove(client_id);
  PermanentDeletePlayer(client_id);
}

// Once the account is known to be the connection's own: a claim alone must not close anybody's connection.
void ServerManager::CountConnectionOfUser(ClientId client_id) {
  const ClientData* claim = ClaimedIdentity(client_id);
  if (!claim) return;
  std::deque<ClientId>& open = connections_of_user_[claim->user_id];
  open.push_back(client_id);
  if (std::ssize(open) <= kMaxConnectionsPerUser) return;

  // The oldest that holds no seat, for a seat is what a player would lose: the game and its reconnect stay. There is
  // always one, since a user holds one seat at most and the connection just counted has not asked for any yet: its
  // requests wait for this very confirmation.
  const auto seatless = std::ranges::find_if(open, [this](ClientId each) { return !HoldsSeat(each); });
  assert(seatless != open.end());
  guard_.Crowded(claim->user_id, *seatless, Time::Now());
  Close(*seatless);
}

bool ServerManager::HoldsSeat(ClientId client_id) const {
  const ClientPtr client = GetClient(client_id);
  const GameServer* game = client ? GetGame(client->game_uid) : nullptr;
  return game && game->HoldsSeat(*client);
}

void ServerManager::ForgetConnectionOfUser(ClientId client_id) {
  const ClientData* claim = ClaimedIdentity(client_id);
  const auto found = claim ? connections_of_user_.find(claim->user_id) : connections_of_user_.end();
  if (found == connections_of_user_.end()) return;
  std::erase(found->second, client_id);
  if (found->second.empty()) connections_of_user_.erase(found);
}

bool ServerManager::Admits(ClientId client_id, bool is_chat) {
  switch (guard_.Charge(client_id, is_chat, Time::Now())) {
    case ServerGuard::Verdict::Pass: return true;
    case ServerGuard::Verdict::Drop: return false;
    case ServerGuard::Verdict::Close: break;
  }
  // Its seat, if it has one, is kept for the grace time as for any lost connection.
  Log::Warning("Client {} has sent far beyond its budget, and is cut off", client_id);
  DravikNetwork::Get()->Network().DisconnectClient(client_id);
  return false;
}

void ServerManager::OnClientConnected(ClientId client_id) {
  Log::Info("OnClientConnected: {0}", client_id);
  UserDatalist->Add(*AddClient(client_id));
  if (!approvals_.contains(client_id)) return;
  if (!Authenticator::Get()->IsApi()) return CountConnectionOfUser(client_id);
  confirm_deadlines_.emplace_back(Time::Now() + kConfirmSeconds, client_id);
  Start(Confirm(client_id));
}

void ServerManager::OnClientDisconnected(ClientId client_id) {
  Log::Info("OnClientDisconnected {0}", client_id);
  ForgetConnectionOfUser(client_id);
  joining_.erase(client_id);
  UserDatalist->UserDisconnected(client_id);
}

void ServerManager::PermanentDeletePlayer(ClientId client_id) {
  Log::Info("permanent delete player {0}", client_id);
  const ClientPtr client = GetClient(client_id);
  client_list.erase(client_id);
  ForgetConnectionOfUser(client_id);
  joining_.erase(client_id);
  approvals_.erase(client_id);
  guard_.Forget(client_id);
  ReceiveDisconnectPlayer(client.get());
}

void ServerManager::ReceiveDisconnectPlayer(const ClientData* iclient) {
  Log::Info("ReceiveDisconnectPlayer");
  if (GameServer* game = iclient ? GetGame(iclient->game_uid) : nullptr) game->RemoveClient(*iclient);
}

void ServerManager::ReceiveConnectPlayer(ClientId client_id, WireReader& reader) {
  const ClientPtr client = GetClient(client_id);
  if (!client || !Admits(client_id, false) || Hold(client_id, true, reader)) return;
  HandleConnect(client, reader);
}

void ServerManager::HandleConnect(const ClientPtr& client, WireReader& reader) {
  auto msg = reader.Read<MsgPlayerConnect>();
  if (!IsWellFormed(msg) || !HasClaimed(client->client_id, msg.user_id, msg.username)) return;
  joining_[client->client_id].busy = true;
  Start(Join(client, std::move(msg)));
}

// While a "connect" of the connection is being handled, what it sends waits: a client may send its settings and deck
// together with its "connect", and they are for the match that it joins.
bool ServerManager::Hold(ClientId client_id, bool is_connect, WireReader& reader) {
  const auto found = joining_.find(client_id);
  if (found == joining_.end()) return false;
  Joining& joining = found->second;
  const ByteView payload = reader.Rest();
  if (std::ssize(joining.held) >= kMaxHeldCommands || joining.held_bytes + payload.size() > kMaxHeldWhileJoiningBytes) {
    guard_.Refuse(client_id, "a message beyond what is held while it joins", Time::Now());
    return true;
  }
  joining.held.push_back({is_connect, Bytes(payload.begin(), payload.end())});
  joining.held_bytes += payload.size();
  return true;
}

// Hands on what was held, in order, until a held "connect" has to wait in its turn.
void ServerManager::EndJoin(ClientId client_id) {
  auto found = joining_.find(client_id);
  if (found == joining_.end()) return;
  found->second.busy = false;
  if (found->second.draining) return;  // The handing on below goes on.
  found->second.draining = true;
  while (found != joining_.end() && !found->second.busy && !found->second.held.empty()) {
    Held next = std::move(found->second.held.front());
    found->second.held.pop_front();
    found->second.held_bytes -= next.payload.size();
    const ClientPtr client = GetClient(client_id);
    if (!client) break;
    WireReader reader(next.payload);
    next.is_connect ? HandleConnect(client, reader) : HandleAction(client, reader);
    found = joining_.find(client_id);
  }
  if (found == joining_.end()) return;
  found->second.draining = false;
  if (!found->second.busy && found->second.held.empty()) joining_.erase(found);
}

Task<> ServerManager::Join(ClientPtr client, MsgPlayerConnect msg) {
  co_await Seat(client, std::move(msg));
  EndJoin(client->client_id);
}

Task<> ServerManager::Seat(ClientPtr client, MsgPlayerConnect msg) {
  if (!co_await ConfirmIdentity(client->client_id)) co_return;
  if (const char* refusal = RefusalOf(*client, msg)) co_return guard_.Refuse(client->client_id, refusal, Time::Now());

  // A seated connection that asks to watch its own match plays on, and is answered with its seat: a seat is never left
  // to a connection that has no say in the match.
  if (msg.observer && client->game_uid == msg.game_uid && HoldsSeat(client->client_id)) msg.observer = false;

  Log::Info("Client {} connecting to game: {}", client->client_id, msg.game_uid);
  const std::optional<ClientId> replaced = UserDatalist->UpdateData(client->client_id, msg);
  UserDatalist->ClientConnectToMatch(msg.username, msg.observer);
  msg.observer ? ConnectObserverToGame(client, msg) : ConnectPlayerToGame(client, msg);

  // After the join, so that a seat which the new connection has taken over never counts as empty. The older
  // connection is closed, and told why, rather than left open to hear nothing: its game must not come back to contest
  // the seat with the newer one.
  if (replaced) {
    guard_.Inherit(client->client_id, *replaced, Time::Now());
    Close(*replaced, TakenOver(*replaced, msg));
  }
  GameServer* game = GetGame(msg.game_uid);
  if (game && guard_.MayRefreshOnJoin(msg.game_uid, Time::Now())) game->RefreshAll();
}

// What a connection that a newer one of its user displaced is told: the newer one's match may be another.
Farewell ServerManager::TakenOver(ClientId replaced, const MsgPlayerConnect& msg) {
  const ClientPtr older = GetClient(replaced);
  const bool here = older && older->game_uid == msg.game_uid;
  std::string why;
  if (msg.observer) {
    why = here ? kWatchesHere : kWatchesElsewhere;
  } else {
    why = here ? std::string(kPlaysHere)
               : GivenUp(older ? GetGame(older->game_uid) : nullptr, msg.user_id,
                         [this](ClientId each) { return UserDatalist->GraceLeft(each); });
  }
  assert(why.size() <= kMostFarewellBytes);
  return {kTakenOverCloseCode, std::move(why)};
}

// Before anything is changed or written down for the request.
const char* ServerManager::RefusalOf(const ClientData& client, const MsgPlayerConnect& msg) {
  const GameServer* game = GetGame(msg.game_uid);
  if (msg.observer) return game ? nullptr : "a match to watch that does not run";
  if (game) return game->HasSeatFor(msg.user_id) ? nullptr : "a seat in a full match";
  const auto is_waiting = [this](const std::string& uid) {
    const GameServer* each = GetGame(uid);
    return each && !each->HasGameStarted();
  };
  if (!guard_.MayOpen(msg.user_id, AddressOf(client.client_id), Time::Now(), is_waiting)) {
    return "a new match beyond its user's or its address's quota";
  }
  return nullptr;
}

void ServerManager::ConnectPlayerToGame(const ClientPtr& client, const MsgPlayerConnect& msg) {
  Log::Info("ConnectPlayerToGame");
  GameServer* game = GetGame(msg.game_uid);
  if (!game) {
    game = CreateGame(msg.game_uid, msg.nb_players);
    guard_.Opened(msg.user_id, AddressOf(client->client_id), msg.game_uid);
  }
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
  if (!client || !Admits(client_id, TagOf(reader.Rest()) == GameAction::ChatMessage)) return;
  if (!Hold(client_id, false, reader)) HandleAction(client, reader);
}

void ServerManager::HandleAction(const ClientPtr& client, WireReader& reader) {
  if (GameServer* game = GetGame(client->game_uid)) RouteAction(*game, *client, reader);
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
