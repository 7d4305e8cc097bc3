// For a game that is on its way into a match with another process.
#pragma once

#include <string>

#include "support/test_loop.h"

namespace DravikEngine::Testing {

// Runs until the menu has been left and the match is being played, and gives its id. Throws if that does not happen.
std::string WaitForOnlineMatch(TestLoop& loop);

// Runs with the game's clock far behind the real one, so that none of its time limits depends on the other process.
[[nodiscard]] bool RunSlowlyUntil(TestLoop& loop, const std::function<bool()>& done);

}  // namespace DravikEngine::Testing
