/*
 * Keeps an operator's table in step with the running matches. Add opens a row and leaves its
 * address in the match, and UpdateServerData then copies the match's current state into that row.
 */
#include "server/game_server_data.h"

#include <fmt/core.h>

#include "base/text.h"
#include "server/game_server.h"

namespace DravikEngine::Server {

std::string GameServerRow::Describe() const {
  std::vector<std::string> names;
  for (const ClientPtr& player : players) names.push_back(player->username);
  return fmt::format("match {}: {} seats ({}), {} connections, expiration {:.1f} s, win_expiration {:.1f} s", game_uid,
                     nb_players, Text::Join(names, ", "), connected_clients.size(), expiration, win_expiration);
}

void GameServerData::Add(GameServer& game) {
  // Creates the row if the id is new. Growth of an unordered_map does not move its elements, so
  // the pointer kept by the match holds until the row is erased.
  ServerData& row = allServers[game.game_uid];
  row.game_uid = game.game_uid;
  game.diagnostics_row = &row;
  UpdateServerData(game);
}

void GameServerData::UpdateServerData(const GameServer& game) {
  ServerData* row = game.diagnostics_row;
  // Without a pointer the row is sought by id, and a match that is not in the table is passed
  // over, not added.
  if (!row) {
    const auto found = allServers.find(game.game_uid);
    if (found == allServers.end()) return;
    row = &found->second;
  }
  row->nb_players = game.nb_players;
  row->expiration = game.expiration;
  row->win_expiration = game.win_expiration;
  row->is_dedicated_server = game.is_dedicated_server;
  // A list's copy counts every reference anew, and the lists seldom change.
  if (row->players != game.players) row->players = game.players;
  if (row->connected_clients != game.connected_clients) row->connected_clients = game.connected_clients;
}

}  // namespace DravikEngine::Server
