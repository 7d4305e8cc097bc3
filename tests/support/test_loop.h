// A frame loop on a clock that the test moves, so that a timer of minutes costs nothing.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/runtime/loop.h"

namespace DravikEngine::Testing {

class TestLoop : public Loop {
 public:
  TestLoop();

  // One frame. While `io_in_flight` says so, the clock stands still and this waits for the outside.
  void StepFrame();

  void RunFor(double seconds);

  // Whether `done` came true within that many seconds of the loop's time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds = 60);

  // The same with the loop's clock keeping pace with the real one, for waiting on sockets and other processes.
  [[nodiscard]] bool RunInRealTimeUntil(const std::function<bool()>& done, double seconds = 60);

  // Runs frames until the task ends, and gives its result.
  template <class T>
  T Await(Task<T> task, double seconds = 60) {
    Owner owner;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    owner.Start([&]() -> Task<> {
      if constexpr (std::is_void_v<T>) {
        co_await task;
        result = true;
      } else {
        result.emplace(co_await task);
      }
    });
    if (!RunUntil([&] { return result.has_value(); }, seconds)) throw std::runtime_error("the task did not end");
    if constexpr (!std::is_void_v<T>) return std::move(*result);
  }

  double frame_time = 1.0 / 60;

  // Filled by fixtures that bring sockets or a window: called before each frame, and asked after that.
  std::function<void()> poll_io;
  std::function<bool()> io_in_flight;

 private:
  void Poll() const;
};

}  // namespace DravikEngine::Testing
