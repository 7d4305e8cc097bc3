// Turns: lets only so many tasks (base/task.h) through at a time. The others wait for their turn in the order in which
// they asked, those of high priority before any of low.
//
//   const Turns::Turn turn = co_await turns.Take(Turns::Priority::Low);
//   ...  // where no more than `at_once` tasks are together
//
// A turn lasts as long as its Turn. A task that ends while it waits gives up its place, and one that ends in its turn
// passes it on, so no turn is lost to a task that goes; the next task is let through in the next frame, or at once by
// Turn::PassOn.
#pragma once

#include <list>
#include <memory>
#include <optional>

#include "base/task.h"

namespace DravikEngine {

class Turns {
 public:
  enum class Priority { High, Low };

  class Turn;
  class Waiter;

  explicit Turns(int at_once);

  // Ready at once while a turn is free.
  Waiter Take(Priority priority = Priority::High);

  int Running() const;
  int Waiting() const;

 private:
  struct State;
  // Shared with the tasks, which may outlast this.
  std::shared_ptr<State> state_;
};

class Turns::Turn {
 public:
  Turn(Turn&& other) noexcept = default;
  Turn& operator=(Turn&&) = delete;
  ~Turn();

  // Ends the turn and lets the next task through at once: it runs until it waits, and then this one goes on. A turn
  // that is merely destroyed lets the next one through in the next frame, since it may be destroyed in the middle of
  // its own task's end.
  void PassOn();

 private:
  friend class Waiter;
  explicit Turn(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

// What a task awaits. It stays where the task waits, and is the task's place in the queue.
class Turns::Waiter {
 public:
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;
  ~Waiter();

  bool await_ready();

  template <std::derived_from<detail::PromiseBase> Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    continuation_.emplace(frame);
    Queue();
  }

  Turn await_resume();

 private:
  friend class Turns;
  friend struct State;

  enum class Stage { Asking, Queued, Given, Taken };

  Waiter(std::shared_ptr<State> state, Priority priority) : state_(std::move(state)), priority_(priority) {}

  void Queue();

  std::shared_ptr<State> state_;
  Priority priority_;
  Stage stage_ = Stage::Asking;
  std::optional<Continuation> continuation_;
  std::list<Waiter*>::iterator place_;
};

}  // namespace DravikEngine
