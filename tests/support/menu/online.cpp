/*
 * Waits for a match that another process takes part in: first for a client to exist, then, with
 * the game's clock slowed, for play to begin.
 */
#include "support/menu/online.h"

#include <thread>

#include "client/game_client.h"

namespace DravikEngine::Testing {

using Client::GameClient;

bool RunSlowlyUntil(TestLoop& loop, const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const double usual = std::exchange(loop.frame_time, 0.002);
  const bool happened = loop.RunUntil(
      [&] {
        // Each check takes at least 15 ms, while a frame counts as 2 ms, so the game's clock runs
        // at less than a seventh of real speed.
        std::this_thread::sleep_for(15ms);
        return done();
      },
      9);
  loop.frame_time = usual;
  return happened;
}

std::string WaitForOnlineMatch(TestLoop& loop) {
  const auto playing = [] {
    const GameClient* client = GameClient::Get();
    return client && client->IsReady() && client->GetGameData()->state == GameState::Play;
  };
  if (!loop.RunInRealTimeUntil([] { return GameClient::Get(); }, 120)) throw std::runtime_error("no match was found");
  if (!RunSlowlyUntil(loop, playing)) throw std::runtime_error("the match did not start");
  return GameClient::game_settings.game_uid;
}

}  // namespace DravikEngine::Testing
