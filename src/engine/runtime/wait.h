// What a task (base/task.h) can wait for. Every wait lasts until the next frame at least.
//
//   co_await WaitSeconds(0.5);
//   co_await WaitUntil([&] { return request.IsDone(); });
#pragma once

#include <functional>

#include "engine/runtime/loop.h"

namespace DravikEngine {

class [[nodiscard]] FrameWait : public std::suspend_always {
 public:
  explicit FrameWait(double seconds, std::function<bool()> condition = {})
      : seconds_(seconds), condition_(std::move(condition)) {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Loop::Get().Schedule(Continuation(frame), Time::Now() + seconds_, std::move(condition_));
  }

 private:
  double seconds_;
  std::function<bool()> condition_;
};

inline FrameWait NextFrame() { return FrameWait(0); }
inline FrameWait WaitSeconds(double seconds) { return FrameWait(seconds); }
inline FrameWait WaitUntil(std::function<bool()> condition) { return FrameWait(0, std::move(condition)); }

// Start(After(2, ...)) calls once; Start(Repeat(0, 5, ...)) calls in the next frame and then every five seconds.
Task<> After(double seconds, std::function<void()> callback);
Task<> Repeat(double first_after, double interval, std::function<void()> callback);

}  // namespace DravikEngine
