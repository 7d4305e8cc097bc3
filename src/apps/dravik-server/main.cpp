// dravik-server: the dedicated match host and the matchmaker, on one port. See docs/servers.md.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "accounts/api_client.h"
#include "base/log.h"
#include "config/settings.h"
#include "engine/io/descriptors.h"
#include "engine/io/driver.h"
#include "engine/io/program.h"
#include "engine/runtime/wait.h"
#include "match/data/data_loader.h"
#include "matchmaking/server_matchmaker.h"
#include "net/dravik_network.h"
#include "server/limits.h"
#include "server/server_manager.h"

namespace DravikEngine::Server {
namespace {

constexpr double kStatusPollSeconds = 0.25;
constexpr double kTrimPollSeconds = 5;
constexpr int kSmallestCrowd = 200;      // Connections and matches. Trimming holds the server up for a moment.
constexpr double kCrowdGoneBelow = 0.5;  // Of the largest crowd since the last trim.
constexpr int kSpareDescriptors = 64;    // For the account back end, the log and the certificate, beside the players.

// Blocks from this size on (a message of up to 1 MiB, and its copies on the way in) go back to the system as soon as
// they are freed. Left to itself the allocator raises this bound after freeing the first such block, and from then on
// keeps them in its heap, where a client that sends large messages leaves holes that the server never gives back.
constexpr int kReturnedBlockBytes = 128 << 10;

std::atomic<bool> status_wanted;

void LogStatusIfWanted() {
  if (!status_wanted.exchange(false)) return;
  const std::vector<std::string> matches = ServerManager::Get()->Describe();
  for (const std::string& line : matches) Log::Info("{}", line);
  const ServerMatchmaker* matchmaker = ServerMatchmaker::Get();
  Log::Info(
      "status: {} matches ({} ticked in every frame), {} connections, {} waiting, {} paired, {} candidates of "
      "the last request",
      matches.size(), ServerManager::Get()->CountAwakeGames(), matchmaker->ClientCount,
      matchmaker->matchmaking_playersCount, matchmaker->matched_playersCount, matchmaker->valid_usersCount);
}

// Left to itself the allocator keeps a crowd's socket buffers, and each new crowd touches more of their pages. Every
// connection counts, however far it came: a wave of strangers that never signed in leaves as much behind.
Task<> ReturnMemoryAfterCrowds() {
  for (int most = 0;;) {
    co_await WaitSeconds(kTrimPollSeconds);
    const int crowd = Transport::CountOpenConnections() + ServerManager::Get()->CountGames();
    if (most >= kSmallestCrowd && crowd < most * kCrowdGoneBelow) {
      malloc_trim(0);
      most = 0;
    }
    most = std::max(most, crowd);
  }
}

// Once it listens: a server that cannot start says only why.
Task<> LogRoomForConnections(DescriptorLimit descriptors, int room) {
  co_await WaitUntil([] { return DravikNetwork::Get()->IsServer(); });
  Log::Info("Up to {} open descriptors: room for {} connections", descriptors.limit, room);
}

int Run(const CommandLine&) {
  mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);
  std::signal(SIGUSR1, [](int) { status_wanted = true; });
  const DescriptorLimit descriptors = RaiseDescriptorLimit();
  const HeadlessApp app;
  Loop loop;
  loop.Spawn<DataLoader>();
  loop.Spawn<ApiClient>(true);
  // Newcomers beyond the room are refused, so that the matches in play can still reach the account back end.
  const int room = std::max(descriptors.limit - descriptors.in_use - kSpareDescriptors, 0);
  Transport& network = loop.Spawn<DravikNetwork>().Network();
  network.max_connections = room;
  const auto limits = Settings::Get<AddressLimits>("ServerManager");
  network.address_bounds = {limits.connecting_per_address, limits.connections_per_address, limits.unbounded_addresses};
  loop.Spawn<ServerManager>();
  loop.Spawn<ServerMatchmaker>();
  loop.Start(Repeat(0, kStatusPollSeconds, LogStatusIfWanted));
  loop.Start(ReturnMemoryAfterCrowds());
  loop.Start(LogRoomForConnections(descriptors, room));
  return RunLoop(loop);
}

}  // namespace
}  // namespace DravikEngine::Server

int main(int argc, char** argv) {
  const DravikEngine::ProgramInfo program{
      .name = "dravik-server",
      .summary =
          "Hosts matches and pairs players, over TLS. SIGUSR1 logs the running matches.\n"
          "Its account's password is the setting ServerManager.api_password, or the variable DRAVIK_API_PASSWORD.",
  };
  return DravikEngine::RunProgram(program, argc, argv, DravikEngine::Server::Run);
}
