// Task<T>: an asynchronous operation on the main thread, written as a coroutine.
//
// A task does nothing until it is awaited, or started on an Owner (owner.h). A started task, with all that it is
// awaiting, is a routine. A routine is dropped at the point where it waits as soon as its owner has ended, or the
// object of any member coroutine in it has (if that object is an Owner). So after a co_await `this` is always alive.
// Nothing else is guaranteed to be: take parameters by value, and hold other objects by Ref or by id.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace DravikEngine {

// Expires when the Owner that gave it out ends.
using Liveness = std::weak_ptr<const void>;

template <class T = void>
class Task;

namespace detail {

// What all coroutines of one routine share.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  ~RoutineState() { Stop(); }
  void Resume(std::coroutine_handle<> frame);
  void Stop();

  std::coroutine_handle<> root;
  bool running = false;
  bool stopped = false;
};

struct PromiseBase {
  PromiseBase() = default;

  // A member coroutine's first argument is its object.
  template <class Self, class... Args>
  explicit PromiseBase(Self& self, Args&...) {
    if constexpr (requires {
                    { self.Alive() } -> std::same_as<Liveness>;
                  }) {
      object = self.Alive();
    }
  }

  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
      return frame.promise().Next();
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception();

  // Whether this coroutine and all that await it may still run.
  bool CanContinue() const;
  std::coroutine_handle<> Next() const;

  RoutineState* routine = nullptr;
  const PromiseBase* caller = nullptr;
  std::coroutine_handle<> caller_frame;
  std::optional<Liveness> object;
  std::exception_ptr error;
  // False while the caller is still on the stack, having only just entered this coroutine.
  bool caller_suspended = false;
};

template <class T>
struct PromiseResult {
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct PromiseResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseBase, detail::PromiseResult<T> {
    promise_type() = default;
    template <class... Args>
    explicit promise_type(Args&... args) : PromiseBase(args...) {}
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }

  // Runs the task at once. One that ends without waiting returns here, so that loops do not grow the stack.
  template <std::derived_from<detail::PromiseBase> Promise>
  bool await_suspend(std::coroutine_handle<Promise> caller) {
    promise_type& promise = frame_.promise();
    promise.routine = caller.promise().routine;
    promise.caller = &caller.promise();
    promise.caller_frame = caller;
    if (promise.CanContinue()) frame_.resume();
    if (frame_.done() && caller.promise().CanContinue()) return false;
    if (!promise.CanContinue()) promise.routine->Stop();
    promise.caller_suspended = true;
    return true;
  }

  T await_resume() {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    return frame_.promise().Take();
  }

 private:
  friend class Owner;
  explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

// The handle of a started task.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

// A waiting task's way back, for whoever writes an awaitable. Harmless when the task has gone meanwhile.
class Continuation {
 public:
  template <std::derived_from<detail::PromiseBase> Promise>
  explicit Continuation(std::coroutine_handle<Promise> frame)
      : routine_(frame.promise().routine->weak_from_this()), promise_(&frame.promise()), frame_(frame) {}

  // False when the task has gone. One that has lost an object is dropped here.
  bool IsWaiting() const;
  void Resume() const;

 private:
  std::weak_ptr<detail::RoutineState> routine_;
  const detail::PromiseBase* promise_;
  std::coroutine_handle<> frame_;
};

}  // namespace DravikEngine
