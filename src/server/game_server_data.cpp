#include "server/game_server_data.h"

#include <fmt/core.h>

#include "base/text.h"
#include "server/game_server.h"

namespace DravikEngine::Server {

std::string GameServerData::ServerData::Describe() const {
  std::vector<std::string> names;
  for (const ClientPtr& player : players) names.push_back(player->username);
  return fmt::format("match {}: {} seats ({}), {} connections, expiration {:.1f} s, win_expiration {:.1f} s", game_uid,
                     nb_players, Text::Join(names, ", "), connected_clients.size(), expiration, win_expiration);
}

void GameServerData::Add(const GameServer& game) {
  allServers[game.game_uid].game_uid = game.game_uid;
  UpdateServerData(game);
}

void GameServerData::UpdateServerData(const GameServer& game) {
  const auto found = allServers.find(game.game_uid);
  if (found == allServers.end()) return;
  ServerData& row = found->second;
  row.nb_players = game.nb_players;
  row.expiration = game.expiration;
  row.win_expiration = game.win_expiration;
  row.is_dedicated_server = game.is_dedicated_server;
  row.players = game.players;
  row.connected_clients = game.connected_clients;
}

}  // namespace DravikEngine::Server
