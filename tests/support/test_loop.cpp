/*
 * Moves a loop's clock by fixed frames, or by measured real time, while outside I/O is polled
 * between steps. Waiting for a request costs no loop time, so timeouts under test do not depend on
 * the machine's speed.
 */
#include "support/test_loop.h"

#include <thread>

namespace DravikEngine::Testing {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A request that takes this long will never end, and the test had better fail than hang.
constexpr auto kLongestRequest = 60s;

}  // namespace

TestLoop::TestLoop() {
  // Wall time follows the loop's clock from the moment of construction, so dates advance with
  // simulated time.
  wall_clock = [this, start = SystemNow()] { return start + std::chrono::round<TimeSpan>(Seconds(Now())); };
}

void TestLoop::Poll() const {
  if (poll_io) poll_io();
}

void TestLoop::StepFrame() {
  const auto give_up = RealClock::now() + kLongestRequest;
  for (Poll(); io_in_flight && io_in_flight(); Poll()) {
    if (RealClock::now() > give_up) throw std::runtime_error("a request never ended");
    std::this_thread::sleep_for(1ms);
  }
  Step(frame_time);
}

void TestLoop::RunFor(double seconds) {
  // Half a frame of slack absorbs rounding: 0.2 s at 1/60 runs 12 frames, not sometimes 13.
  for (const double end = Now() + seconds - frame_time / 2; Now() < end;) StepFrame();
}

bool TestLoop::RunUntil(const std::function<bool()>& done, double seconds) {
  for (const double end = Now() + seconds; !done(); StepFrame()) {
    if (Now() >= end) return false;
  }
  return true;
}

bool TestLoop::RunInRealTimeUntil(const std::function<bool()>& done, double seconds) {
  auto last = RealClock::now();
  for (const double end = Now() + seconds; !done();) {
    if (Now() >= end) return false;
    std::this_thread::sleep_for(2ms);
    Poll();
    const auto now = RealClock::now();
    Step(Seconds(now - std::exchange(last, now)).count());
  }
  return true;
}

}  // namespace DravikEngine::Testing
