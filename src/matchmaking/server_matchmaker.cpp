#include "matchmaking/server_matchmaker.h"

#include <algorithm>
#include <cmath>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/game_tool.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/settings.h"
#include "engine/runtime/loop.h"
#include "net/dravik_network.h"
#include "server/limits.h"
#include "server/server_manager.h"

namespace DravikEngine::Server {
namespace {

// A game says when its search ends, though its connection may stay open. One that vanishes without a word is offered
// only while it went on asking: kMatchmakingOfferedSeconds after its latest request.

// The whole pool is emptied this often as well; whoever still searches is back with his next request.
constexpr float kPoolSeconds = 20;

constexpr float kSecondsToWidestWindow = 20;
constexpr float kWidestWindow = 2000;

// Friends who agreed on a code are paired whatever their ratings.
constexpr std::string_view kOpenGroupPrefix = "u_";

constexpr std::size_t kIdPrefixLength = 2;

int RatingWindow(float waited) {
  return std::isnan(waited) ? 0 : RoundToInt(Clamp01(waited / kSecondsToWidestWindow) * kWidestWindow);
}

std::string NewMatchId(const std::string& group) {
  const std::u16string characters = Text::ToUtf16(group);
  const std::size_t prefix = characters.size() < kIdPrefixLength ? 0 : kIdPrefixLength;
  return Text::ToUtf8(characters.substr(0, prefix)) + GameTool::GenerateRandomID(12, 15);
}

}  // namespace

ServerMatchmaker::ServerMatchmaker() {
  ReadJson(Settings::Value("ServerMatchmaker")["servers"], servers, JsonReading::Lenient);
}

void ServerMatchmaker::OnCreate() { BecomeInstance(); }

void ServerMatchmaker::OnBegin() {
  DravikNetwork* network = DravikNetwork::Get();
  network->onClientJoin.Subscribe(*this, &ServerMatchmaker::OnClientConnected);
  network->onClientQuit.Subscribe(*this, &ServerMatchmaker::OnClientDisconnected);
  ServerManager::Get()->onMatchDropped.Subscribe(*this, &ServerMatchmaker::EndMatch);
  Listen("matchmaking", &ServerMatchmaker::ReceiveMatchmaking);
  Listen("matchmaking_list", &ServerMatchmaker::ReceiveMatchmakingList);
  Listen("match_list", &ServerMatchmaker::ReceiveMatchList);
  StartListening();
}

void ServerMatchmaker::OnFrame() {
  matchmake_timer += Time::Delta();
  if (matchmake_timer > kPoolSeconds) {
    matchmake_timer = 0;
    matchmaking_players.clear();
  }
  ForgetWhoStoppedAsking();

  ClientCount = static_cast<int>(client_list.size());
  matchmaking_playersCount = static_cast<int>(matchmaking_players.size());
  matched_playersCount = static_cast<int>(matched_players.size());
  valid_usersCount = static_cast<int>(valid_users.size());
}

void ServerMatchmaker::OnClientConnected(ClientId client_id) {
  Log::Info("ServerMatchmaker Client Connected: {}", client_id);
  AddClient(client_id);
}

void ServerMatchmaker::OnClientDisconnected(ClientId client_id) {
  Log::Info("ServerMatchmaker Client Disconnect: {}", client_id);
  if (const ClientPtr client = GetClient(client_id); client && !client->username.empty()) LeavePool(client->user_id);
  client_list.erase(client_id);
  standings_.erase(client_id);
}

void ServerMatchmaker::ReceiveMatchmaking(ClientId client_id, WireReader& reader) {
  const auto msg = reader.Read<MsgMatchmaking>();
  if (Text::IsBlank(msg.user_id) || Text::IsBlank(msg.username) || !AreShort(msg.user_id, msg.username, msg.group))
    return;
  if (!ServerManager::Get()->HasClaimed(client_id, msg.user_id, msg.username)) return;
  // The end of a search that is still being checked is not dropped: the request in hand must not enter the pool.
  if (msg.players < 1 && standings_[client_id].checking) {
    standings_[client_id].search_ended = true;
    return;
  }
  Start(WhenVerified(client_id, [this, client_id, msg] {
    if (std::exchange(standings_[client_id].search_ended, false)) return;
    Matchmake(*GetClient(client_id), msg);
  }));
}

void ServerMatchmaker::ReceiveMatchmakingList(ClientId client_id, WireReader& reader) {
  Log::Info("ServerMatchmaker ReceiveMatchmakingList: ");
  const auto msg = reader.Read<MsgMatchmakingList>();
  Start(WhenVerified(client_id, [this, client_id, msg] {
    Messaging().SendObject("matchmaking_list", client_id, ListWaiting(msg.username));
  }));
}

void ServerMatchmaker::ReceiveMatchList(ClientId client_id, WireReader& reader) {
  Log::Info("ServerMatchmaker ReceiveMatchList: ");
  const auto msg = reader.Read<MsgMatchmakingList>();
  Start(WhenVerified(client_id, [this, client_id, msg] {
    Messaging().SendObject("match_list", client_id, ListMatches(msg.username));
  }));
}

// With web accounts, a connection's first request waits for its identity and rating. Others are dropped meanwhile.
Task<> ServerMatchmaker::WhenVerified(ClientId client_id, std::function<void()> handle) {
  if (!GetClient(client_id) || standings_[client_id].checking) co_return;

  if (Authenticator::Get()->IsApi() && !standings_[client_id].elo) {
    standings_[client_id].checking = true;
    const std::optional<int> elo = co_await LoadRating(client_id);
    if (!GetClient(client_id)) co_return;
    Standing& standing = standings_[client_id];
    standing.checking = false;
    standing.elo = elo;
    if (!elo) {
      standing.search_ended = false;  // The request in hand is dropped all the same.
      co_return;
    }
  }
  handle();
}

Task<std::optional<int>> ServerMatchmaker::LoadRating(ClientId client_id) {
  ServerManager* host = ServerManager::Get();
  if (!co_await host->ConfirmIdentity(client_id)) co_return std::nullopt;
  const auto user = co_await ApiClient::Get()->LoadUserData(host->ClaimedIdentity(client_id)->username);
  co_return user ? std::optional(user->elo) : std::nullopt;
}

void ServerMatchmaker::Matchmake(ClientData& client, const MsgMatchmaking& msg) {
  client.user_id = msg.user_id;
  client.username = msg.username;
  // The game's search has ended: it is offered to nobody from now on, and a match already formed stays its own.
  if (msg.players < 1) return LeavePool(msg.user_id);
  if (!msg.refresh) matched_players.erase(msg.user_id);

  // This is how all but the last to ask learn of their match.
  if (const auto found = matched_players.find(msg.user_id); found != matched_players.end()) {
    const MatchData& match = *found->second;
    return SendMatchmakingResponse(client, &match, msg.group, static_cast<int>(match.players.size()));
  }

  const int rating = standings_[client.client_id].elo.value_or(msg.elo);
  const MatchPlayerData requester{msg.user_id, msg.username, msg.group, rating, msg.players, Time::Now()};
  ForgetWhoStoppedAsking();
  EnterPool(requester);

  FindCandidates(requester, msg.time);
  const auto candidates = static_cast<int>(valid_users.size());
  if (candidates < msg.players) return SendMatchmakingResponse(client, nullptr, msg.group, candidates);
  SendMatchmakingResponse(client, FormMatch(msg.group, msg.players).get(), msg.group, msg.players);
}

void ServerMatchmaker::FindCandidates(const MatchPlayerData& requester, float waited) {
  const bool open = requester.group.starts_with(kOpenGroupPrefix);
  const int window = RatingWindow(waited);
  valid_users = {requester};
  for (const MatchPlayerData& other : matchmaking_players) {
    if (other.nb_players != requester.nb_players || other.group != requester.group) continue;
    const std::int64_t gap = std::abs(std::int64_t{other.elo_rank} - requester.elo_rank);
    if (other.user_id != requester.user_id && (open || gap < window)) valid_users.push_back(other);
  }
}

std::shared_ptr<MatchData> ServerMatchmaker::FormMatch(const std::string& group, int nb_players) {
  auto match = std::make_shared<MatchData>(MatchData{group, NewMatchId(group)});
  if (!servers.empty()) match->server_url = Random::Pick(servers);
  for (const MatchPlayerData& member : std::span(valid_users).first(nb_players)) {
    LeavePool(member.user_id);
    matched_players[member.user_id] = match;
    match->players.push_back(member.username);
  }
  return match;
}

// A user's entry keeps its place in the pool, and takes what he asks for now: a search in another group, or of
// another size, is offered only there.
void ServerMatchmaker::EnterPool(const MatchPlayerData& entry) {
  const auto found = std::ranges::find(matchmaking_players, entry.user_id, &MatchPlayerData::user_id);
  if (found == matchmaking_players.end()) {
    matchmaking_players.push_back(entry);
  } else {
    *found = entry;
  }
}

void ServerMatchmaker::LeavePool(const std::string& user_id) {
  std::erase_if(matchmaking_players, [&](const MatchPlayerData& entry) { return entry.user_id == user_id; });
}

// Requests are handled between frames, so this runs before each use of the pool as well as each frame.
void ServerMatchmaker::ForgetWhoStoppedAsking() {
  const double oldest = Time::Now() - kMatchmakingOfferedSeconds;
  std::erase_if(matchmaking_players, [&](const MatchPlayerData& entry) { return entry.asked_at < oldest; });
}

void ServerMatchmaker::SendMatchmakingResponse(const ClientData& client, const MatchData* match,
                                               const std::string& group, int players) {
  Log::Info("SendMatchmakingResponse: ");
  MatchmakingResult result;
  result.success = match != nullptr;
  result.players = players;
  result.group = group;
  if (match) {
    Log::Info("match.game_uid={}", match->game_uid);
    result.server_url = match->server_url;
    result.game_uid = match->game_uid;
  }
  Messaging().SendObject("matchmaking", client.client_id, result);
}

void ServerMatchmaker::EndMatch(const std::string& uid) {
  Log::Info("ServerMatchmaker EndMatch: ");
  std::erase_if(matched_players, [&](const auto& entry) { return entry.second->game_uid == uid; });
}

MatchmakingList ServerMatchmaker::ListWaiting(const std::string& user_id) {
  ForgetWhoStoppedAsking();
  MatchmakingList list;
  for (const MatchPlayerData& entry : matchmaking_players) {
    if (list.items.size() == kMaxListItems) break;
    if (user_id.empty() || entry.user_id == user_id) list.items.push_back({entry.group, entry.user_id, entry.username});
  }
  return list;
}

MatchList ServerMatchmaker::ListMatches(const std::string& username) const {
  MatchList list;
  for (const auto& [user_id, match] : matched_players) {
    if (list.items.size() == kMaxListItems) break;
    if (username.empty() || Contains(match->players, username)) {
      list.items.push_back({match->group, username, match->game_uid, match->server_url});
    }
  }
  return list;
}

bool ServerMatchmaker::Contains(const std::vector<std::string>& users, const std::string& user) {
  return std::ranges::find(users, user) != users.end();
}

}  // namespace DravikEngine::Server
