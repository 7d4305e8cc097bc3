#include "server/game_server.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "engine/runtime/loop.h"
#include "match/ai/ai_player.h"
#include "match/data/gameplay_data.h"
#include "server/limits.h"
#include "server/user_state.h"

namespace DravikEngine::Server {

GameServer::GameServer(const std::string& uid, int players, bool online) { Init(uid, players, online); }

GameServer::~GameServer() { Clear(); }

void GameServer::Init(const std::string& uid, int players, bool online) {
  game_uid = uid;
  nb_players = std::max(players, kMinSeats);
  is_dedicated_server = online;
  game_data = std::make_unique<Game>(uid, nb_players);
  gameplay = std::make_unique<Gameplay::GameLogic>(game_data.get());
  RegisterActions();
  SubscribeRelay();
}

// The relay's subscriptions, and any deck that is still loading.
void GameServer::Clear() { EndLifetime(); }

void GameServer::Update(float delta) {
  CountAbsence(delta);

  if (game_data->state == GameState::Play && !gameplay->IsResolving()) {
    game_data->turn_timer -= delta;
    if (game_data->turn_timer <= 0) gameplay->NextStep();
  }

  if (!HasGameStarted() && game_data->AreAllPlayersConnected() && game_data->AreAllPlayersReady()) StartGame();

  if (!queued_actions.empty() && !gameplay->IsResolving()) {
    QueuedGameAction action = std::move(queued_actions.front());
    queued_actions.pop_front();
    ExecuteAction(action.type, *action.client, action.sdata);
  }

  gameplay->Update(delta);
  for (const auto& ai : ai_list) ai->Update();
}

// Mirrors Update: what it does in every frame, and the timers that it counts. A pause of the rules engine is one of
// them, since in a pause nothing happens but its count.
float GameServer::SecondsToNextTick() const {
  const int connected = CountConnectedClients();
  if (HasWorkInEveryFrame(connected)) return 0;
  float wait = std::numeric_limits<float>::infinity();
  if (CountsExpiration(connected)) wait = std::min(wait, game_expire_time - expiration);
  if (CountsWinExpiration(connected)) wait = std::min(wait, win_expire_time - win_expiration);
  if (gameplay->IsResolving()) {
    wait = std::min(wait, gameplay->ResolveDelay());
  } else if (game_data->state == GameState::Play) {
    wait = std::min(wait, game_data->turn_timer);
  }
  return std::max(wait, 0.0f);
}

bool GameServer::HasWorkInEveryFrame(int connected) const {
  const bool starts = !HasGameStarted() && game_data->AreAllPlayersConnected() && game_data->AreAllPlayersReady();
  const bool runs_held = !queued_actions.empty() && !gameplay->IsResolving();
  return runs_held || !ai_list.empty() || starts || EndsAbandoned(connected);
}

// Seconds with nobody here, or after the end.
bool GameServer::CountsExpiration(int connected) const { return connected == 0 || HasGameEnded(); }

// Seconds with one player alone in a running match.
bool GameServer::CountsWinExpiration(int connected) const {
  return connected == 1 && HasGameStarted() && !HasGameEnded();
}

bool GameServer::EndsAbandoned(int connected) const {
  return is_dedicated_server && !HasGameEnded() && connected > 0 && IsWinExpired();
}

void GameServer::CountAbsence(float delta) {
  const int connected = CountConnectedClients();
  if (CountsExpiration(connected)) expiration += delta;
  if (CountsWinExpiration(connected)) win_expiration += delta;

  if (EndsAbandoned(connected)) {
    Log::Info("win_expiration > win_expire_time and game server end");
    EndExpiredGame();
  }
}

void GameServer::EndExpiredGame() {
  for (const Player& player : game_data->players) {
    if (!player.IsConnected()) continue;
    Log::Info("EndExpiredGame");
    gameplay->EndGame(player.player_id);
    return;
  }
}

void GameServer::StartGame() {
  Log::Info("game server start game");
  const GameplayData* rules = GameplayData::Get();
  const bool ai_vs_ai = !is_dedicated_server && rules->ai_vs_ai;
  for (const Player& player : game_data->players) {
    if (!player.is_ai && !ai_vs_ai) continue;
    if (auto ai = AI::AIPlayer::Create(rules->ai_type, *gameplay, player.player_id, player.ai_level)) {
      ai_list.push_back(std::move(ai));
    }
  }
  gameplay->StartGame();
}

void GameServer::AddClient(const ClientPtr& client) {
  Touch();
  if (std::ranges::count(connected_clients, client) == 0) connected_clients.push_back(client);
}

void GameServer::RemoveClient(const ClientData& client) {
  Log::Info("RemoveClient from server");
  Touch();
  std::erase_if(connected_clients, [&](const ClientPtr& each) { return each.get() == &client; });

  Player* player = GetPlayer(client);
  if (!player || !player->connected) return;
  const auto plays_here = [&](const ClientPtr& each) { return each->user_id == client.user_id && !each->watching; };
  if (std::ranges::any_of(connected_clients, plays_here)) return;
  player->connected = false;
  RefreshAll();
}

int GameServer::AddPlayer(const ClientPtr& client) {
  Touch();
  if (!IsPlayer(client->user_id)) players.push_back(client);
  Player* player = GetPlayer(*client);
  if (!player) return -1;
  player->connected = true;
  player->username = client->username;
  return player->player_id;
}

void GameServer::ReplaceUser(const std::string& username, const ClientPtr& client) {
  Touch();
  const auto held = std::ranges::find(players, username, &ClientData::username);
  const ClientPtr holder = held == players.end() ? nullptr : *held;
  if (const auto seat = UserStateClass::RemoveUser(players, username)) players.insert(players.begin() + *seat, client);
  if (holder) std::erase(connected_clients, holder);
}

int GameServer::FindPlayerID(const std::string& user_id) const {
  const auto found = std::ranges::find(players, user_id, &ClientData::user_id);
  return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

Player* GameServer::GetPlayer(const std::string& user_id) const { return game_data->GetPlayer(FindPlayerID(user_id)); }

bool GameServer::HoldsSeat(const ClientData& client) const {
  const int seat = FindPlayerID(client.user_id);
  return seat >= 0 && players[seat].get() == &client;
}

bool GameServer::IsConnectedPlayer(const std::string& user_id) const {
  const Player* player = GetPlayer(user_id);
  return player && player->connected;
}

int GameServer::CountConnectedClients() const {
  return static_cast<int>(std::ranges::count_if(game_data->players, &Player::IsConnected));
}

GameServer::Departure GameServer::WithoutSeatOf(const std::string& user_id, const GraceLeft& grace_left) {
  using enum Departure::Outcome;
  Touch();  // A match that sleeps has not yet counted the time of an absence.
  if (HasGameEnded()) return {AfterTheEnd};
  if (!HasGameStarted()) return {BeforeTheStart};

  // The others whose seats show connected: those who are here, and the grace left to each whose connection is lost.
  int here = 0;
  std::vector<float> graces;
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    const Player* player = game_data->GetPlayer(static_cast<int>(seat));
    if (players[seat]->user_id == user_id || !player || !player->IsConnected()) continue;
    if (const std::optional<float> grace = grace_left(players[seat]->client_id)) {
      graces.push_back(*grace);
    } else {
      ++here;
    }
  }
  const int others = here + static_cast<int>(graces.size());
  if (others == 0) return {NobodyLeft};
  if (!is_dedicated_server || here > 1 || (here == 1 && !graces.empty())) return {OthersPlayOn};

  // A win comes by the second said, so its count is rounded up. A deadline to be back by is said in the whole seconds
  // that are surely left, so that a return within them always counts; one too far off for a count, as that of a grace
  // time meant as never, is said as none.
  const auto up_to = [](float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds))); };
  const auto within = [](float seconds) -> std::optional<int> {
    if (!(seconds < static_cast<float>(std::numeric_limits<int>::max()))) return std::nullopt;
    return static_cast<int>(std::floor(std::max(0.0f, seconds)));
  };
  const float to_win = win_expire_time - win_expiration;
  if (here == 1) return {OpponentWins, up_to(to_win)};

  // Nobody else is here. If nobody comes back, one seat is left connected once all graces but the longest are over,
  // and its player wins if his own grace outlasts the count; otherwise the match is dropped once his grace is over
  // and it has been empty for what is left of its expiry.
  std::ranges::sort(graces);
  const float alone_from = graces.size() > 1 ? graces[graces.size() - 2] : 0;
  const float last = graces.back();
  if (to_win <= last - alone_from)
    return graces.size() > 1 ? Departure{OthersPlayOn} : Departure{OpponentWins, up_to(to_win)};
  return {graces.size() > 1 ? OthersMustBeBack : OpponentWinsIfBack, within(last + game_expire_time - expiration)};
}

}  // namespace DravikEngine::Server
