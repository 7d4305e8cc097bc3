/*
 * Provides the shared services first, then spawns the game client and after it the local server
 * manager.
 */
#include "board/match_services.h"

#include "client/game_client.h"
#include "server/local/server_manager_local.h"
#include "startup/game_services.h"

namespace DravikEngine::Client {

void MatchServices::OnCreate() {
  GameServices::Provide();
  Loop::Get().Spawn<GameClient>();
  Loop::Get().Spawn<Server::ServerManagerLocal>();
}

}  // namespace DravikEngine::Client
