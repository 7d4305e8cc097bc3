/*
 * Runs and ends routines. Continuation::Resume enters a waiting frame through
 * RoutineState::Resume, and a coroutine that finishes passes control to its caller through Next.
 * Stopping destroys the root frame, but only once nothing in the routine is running.
 */
#include "base/task.h"

#include "base/log.h"

namespace DravikEngine {
namespace detail {

void RoutineState::Resume(std::coroutine_handle<> frame) {
  running = true;
  frame.resume();
  running = false;
  if (stopped || root.done()) Stop();
}

void RoutineState::Stop() {
  stopped = true;
  // A routine that is stopped from within runs on to its next wait; Resume drops it there.
  if (root && !running) std::exchange(root, {}).destroy();
}

void PromiseBase::unhandled_exception() {
  error = std::current_exception();
  // The caller gets the error rethrown when it resumes; only a root has nobody to tell.
  if (caller) return;
  try {
    throw;
  } catch (const std::exception& failure) {
    Log::Error("A routine failed: {}", failure.what());
  }
}

bool PromiseBase::CanContinue() const {
  for (const PromiseBase* link = this; link; link = link->caller) {
    if (link->object && link->object->expired()) return false;
  }
  return !routine->stopped;
}

std::coroutine_handle<> PromiseBase::Next() const {
  // The caller is still inside await_suspend, which goes on once this returns to it.
  if (!caller_suspended) return std::noop_coroutine();
  if (caller->CanContinue()) return caller_frame;
  // The routine is running here, so this only marks it, and RoutineState::Resume destroys the
  // frames.
  routine->Stop();
  return std::noop_coroutine();
}

}  // namespace detail

bool Routine::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->stopped;
}

void Routine::Stop() const {
  if (const auto state = state_.lock()) state->Stop();
}

bool Continuation::IsWaiting() const {
  const auto routine = routine_.lock();
  // Checked before promise_ is touched, as the promise lies in a frame that the routine destroys.
  if (!routine || routine->stopped) return false;
  if (!promise_->CanContinue()) routine->Stop();
  return !routine->stopped;
}

void Continuation::Resume() const {
  if (IsWaiting()) routine_.lock()->Resume(frame_);
}

}  // namespace DravikEngine
