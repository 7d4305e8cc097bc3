/*
 * Coroutines that sleep through the frame loop and then call back, once or for ever.
 */
#include "engine/runtime/wait.h"

namespace DravikEngine {

Task<> After(double seconds, std::function<void()> callback) {
  co_await WaitSeconds(seconds);
  if (callback) callback();
}

Task<> Repeat(double first_after, double interval, std::function<void()> callback) {
  co_await WaitSeconds(first_after);
  for (;;) {
    callback();
    // Counted from the callback's frame, so late frames add up.
    co_await WaitSeconds(interval);
  }
}

}  // namespace DravikEngine
