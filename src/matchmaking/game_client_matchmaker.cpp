/*
 * Runs one search at a time over the shared network connection, with `matchmaking` as the flag
 * that a search is on. StartMatchmaking stores the search and connects, the connect callback sends
 * the first request, and OnFrame repeats it. ReceiveMatchmaking drops answers that don't fit the
 * running search, and a success ends it there. The other ends, such as a lost connection or a
 * failed connect, go through StopMatchmaking, which tells listeners with null.
 */
#include "matchmaking/game_client_matchmaker.h"

#include "accounts/authenticator.h"
#include "engine/runtime/loop.h"
#include "net/dravik_network.h"

namespace DravikEngine::Client {
namespace {

constexpr float kGiveUpAfter = 5;  // Seconds since the last request, once no connection is being made.

}  // namespace

void GameClientMatchmaker::OnBegin() {
  DravikNetwork::Get()->onConnect.Subscribe(*this, &GameClientMatchmaker::OnConnect);
  DravikNetwork::Get()->onDisconnect.Subscribe(*this, &GameClientMatchmaker::OnDisconnect);
  Messaging().ListenMsg("matchmaking", std::bind_front(&GameClientMatchmaker::ReceiveMatchmaking, this));
  Messaging().ListenMsg("matchmaking_list", std::bind_front(&GameClientMatchmaker::ReceiveMatchmakingList, this));
  Messaging().ListenMsg("match_list", std::bind_front(&GameClientMatchmaker::ReceiveMatchList, this));
}

void GameClientMatchmaker::OnRemove() {
  // Disconnect() uses the network without a check, and it may be gone before this component is.
  if (!DravikNetwork::Get()) return;
  Disconnect();
  // The handlers were bound to a bare `this`, so they must be off the list before the object goes.
  for (const char* name : {"matchmaking", "matchmaking_list", "match_list"}) Messaging().UnListenMsg(name);
}

void GameClientMatchmaker::OnFrame() {
  if (!matchmaking) return;
  // `timer` starts over with each repeated request, while `match_timer` runs through the whole
  // search and is what the server is told.
  timer += Time::Delta();
  match_timer += Time::Delta();
  if (IsConnected() && timer > kMatchmakingRequestSeconds) {
    timer = 0;
    SendMatchRequest(true);
  }
  if (!IsConnected() && !IsConnecting() && timer > kGiveUpAfter) StopMatchmaking();
}

void GameClientMatchmaker::StartMatchmaking(std::string group, int nb_players) {
  // Comes before the new values are stored, because the end of the old search is sent with the old
  // group.
  StopMatchmaking();
  Log::Info("Start Matchmaking! for group={}", group);
  matchmaking_group = std::move(group);
  matchmaking_players = nb_players;
  // Set before Connect, which may call back at once; the callback takes a cleared flag for a
  // stopped search.
  matchmaking = true;
  timer = 0;
  match_timer = 0;
  Connect([this](bool success) {
    // A search that was stopped while it connected must not put its player into the pool.
    success&& matchmaking ? SendMatchRequest(false) : StopMatchmaking();
  });
}

void GameClientMatchmaker::StopMatchmaking() {
  // Clearing the flag first makes a nested or second call return here, so listeners get one null
  // for each stopped search.
  if (!std::exchange(matchmaking, false)) return;
  Log::Info("Stop Matchmaking!");
  // The matchmaker offers the search to nobody from now on, though the connection stays open.
  if (IsConnected()) SendEndOfSearch();
  onMatchmaking(nullptr);
  if (matchmaking) return;  // A listener has begun the next search.
  matchmaking_players = 0;
  matchmaking_group.clear();
}

void GameClientMatchmaker::RefreshMatchmakingList() {
  Connect([](bool success) {
    if (!success) return;
    Log::Info("SendMatchmakingListRequest");
    Messaging().SendObject("matchmaking_list", ServerID(), MsgMatchmakingList{});
  });
}

void GameClientMatchmaker::RefreshMatchList(const std::string& username) {
  // The name is captured by value, since the callback may run long after this call has returned.
  // Without a connection nothing is sent.
  Connect([username](bool success) {
    if (!success) return;
    Log::Info("SendMatchListRequest");
    Messaging().SendObject("match_list", ServerID(), MsgMatchmakingList{username});
  });
}

void GameClientMatchmaker::Disconnect() { DravikNetwork::Get()->Disconnect(); }
bool GameClientMatchmaker::IsConnected() const { return DravikNetwork::Get()->IsConnected(); }
bool GameClientMatchmaker::IsConnecting() const { return DravikNetwork::Get()->IsConnecting(); }

void GameClientMatchmaker::Connect(std::function<void(bool)> callback) {
  DravikNetwork* network = DravikNetwork::Get();
  if (!network->Auth().IsSignedIn()) return callback(false);
  // A client that is already active is not started again. If it is still connecting, the answer is
  // false at once, and the callback already stored stays in place.
  if (network->IsActive()) return callback(IsConnected());
  connect_callback = std::move(callback);
  network->StartClient(NetworkData::Get().url, NetworkData::Get().port);
}

void GameClientMatchmaker::EndConnecting(bool success) {
  // The slot is emptied before the call, so a callback can store the next one through Connect, and
  // a later disconnect does not run this one again.
  if (const auto callback = std::exchange(connect_callback, nullptr)) callback(success);
}

void GameClientMatchmaker::OnConnect() {
  Log::Info("Connected to server!");
  EndConnecting(true);
}

void GameClientMatchmaker::OnDisconnect() {
  // Fails a connect that is still pending. A search that was already under way has no callback
  // left and is ended by the next line.
  EndConnecting(false);
  StopMatchmaking();
}

// Without `refresh` the server forgets the match it holds for this user; with it, the server
// answers with that match if there is one.
void GameClientMatchmaker::SendMatchRequest(bool refresh) {
  Log::Info("SendMatchRequest group={}", matchmaking_group);
  SendRequest(matchmaking_players, refresh);
}

void GameClientMatchmaker::SendEndOfSearch() {
  Log::Info("SendEndOfSearch group={}", matchmaking_group);
  // As a repeated request, so that the server keeps a match that it has formed meanwhile.
  SendRequest(0, true);
}

// The server widens its rating window with `time`: at 10 of 20 seconds it takes rating gaps below
// 1000 of 2000. At 0 the window is empty, so a first request finds others only in groups that
// ignore ratings. The server uses `elo` when it has no rating of its own for the connection.
void GameClientMatchmaker::SendRequest(int players, bool refresh) {
  const Authenticator& auth = DravikNetwork::Get()->Auth();
  const UserDataPtr user = auth.UserData();
  Messaging().SendObject("matchmaking", ServerID(),
                         MsgMatchmaking{.user_id = auth.GetUserId(),
                                        .username = auth.GetUsername(),
                                        .group = matchmaking_group,
                                        .players = players,
                                        .elo = user ? user->elo : 0,
                                        .refresh = refresh,
                                        .time = match_timer});
}

void GameClientMatchmaker::ReceiveMatchmaking(ClientId, WireReader& reader) {
  const auto result = reader.Read<MatchmakingResult>();
  Log::Info("ReceiveMatchmaking {}  {}  {} {}", result.success ? "True" : "False", result.group, result.players,
            result.game_uid);
  // An answer may arrive after its search was stopped or replaced by one in another group.
  if (!IsConnected() || !matchmaking || result.group != matchmaking_group) return;
  // The flag changes before the event, so a listener sees the search as over and may start
  // another. The pointer it gets is to a local and must not be kept.
  matchmaking = !result.success;
  onMatchmaking(&result);
  if (result.success) result.SaveToStore(DravikNetwork::Get()->Auth().GetUsername());
}

void GameClientMatchmaker::ReceiveMatchmakingList(ClientId, WireReader& reader) {
  Log::Info("ReceiveMatchmakingList");
  // The list is a temporary that ends with this call, so listeners copy what they want to keep.
  onMatchmakingList(reader.Read<MatchmakingList>());
}

void GameClientMatchmaker::ReceiveMatchList(ClientId, WireReader& reader) {
  Log::Info("ReceiveMatchList");
  onMatchList(reader.Read<MatchList>());
}

}  // namespace DravikEngine::Client
