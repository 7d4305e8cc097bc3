/*
 * Draws random ids and numbers, and keeps one flag for the whole program that may be set and read
 * from different threads.
 */
#include "base/game_tool.h"

#include <atomic>
#include <limits>

namespace DravikEngine::GameTool {
namespace {

std::atomic<bool> fx_pipeline = false;

}  // namespace

std::string GenerateRandomID(int min, int max) {
  std::string id(Random::Next(min, max), '\0');
  for (char& c : id) c = Random::Pick(uid_chars);
  return id;
}

int GenerateRandomInt() { return Random::Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

std::uint64_t GenerateRandomUInt64() {
  const std::uint64_t upper = static_cast<std::uint32_t>(GenerateRandomInt());
  // The cast to 32 bits keeps a negative lower half from overwriting the upper with ones.
  return upper << 32 | static_cast<std::uint32_t>(GenerateRandomInt());
}

bool IsFxPipeline() { return fx_pipeline; }
void SetFxPipeline(bool active) { fx_pipeline = active; }

}  // namespace DravikEngine::GameTool
