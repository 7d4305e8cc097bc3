// Which cards a test plays with. Each call replaces the settings and all that was loaded before.
#pragma once

#include <filesystem>

namespace DravikEngine::Testing {

// Those of the game itself.
void UseShippedContent();

// Those in tests/support/match/fixture/: plain cards that each do one thing, and that no designer retunes.
void UseFixtureContent();
std::filesystem::path FixtureAssets();

// Any folder that is laid out like assets/.
void UseContent(const std::filesystem::path& assets);

}  // namespace DravikEngine::Testing
