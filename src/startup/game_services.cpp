/*
 * Spawns a service only where none is found, so calling Provide again in a later scene adds no
 * second one.
 */
#include "startup/game_services.h"

#include "accounts/api_client.h"
#include "match/data/data_loader.h"
#include "net/dravik_network.h"
#include "startup/deep_links.h"

namespace DravikEngine {

void GameServices::Provide() {
  Loop& loop = Loop::Get();
  if (!loop.Find<DataLoader>()) loop.Spawn<DataLoader>();
  if (!ApiClient::Get()) loop.Spawn<ApiClient>();
  // Asked on every call, whether the client was found or just made.
  ApiClient::Get()->KeepAcrossScenes();
  if (!DravikNetwork::Get()) loop.Spawn<DravikNetwork>();
  if (!ProcessDeepLinkMngr::Instance) loop.Spawn<ProcessDeepLinkMngr>();
}

}  // namespace DravikEngine
