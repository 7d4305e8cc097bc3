// GameServerData: a table of the running matches, for an operator to look at.
#pragma once

#include <string>
#include <unordered_map>

#include "server/client_data.h"

namespace DravikEngine::Server {

class GameServer;

// One row of the table, copied from its match after each of its ticks, and before a look at the table.
struct GameServerRow {
  std::string game_uid;
  int nb_players = 2;
  float expiration = 0;
  float win_expiration = 0;
  bool is_dedicated_server = false;
  ClientList players;
  ClientList connected_clients;

  // One line.
  std::string Describe() const;
};

class GameServerData {
 public:
  using ServerData = GameServerRow;

  // The match keeps a pointer to its row, so that the copy after each tick needs no look-up by id.
  void Add(GameServer& game);
  void UpdateServerData(const GameServer& game);
  void RemoveMatch(const std::string& key) { allServers.erase(key); }

  std::unordered_map<std::string, ServerData> allServers;  // By match id.
};

}  // namespace DravikEngine::Server
