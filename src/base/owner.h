// Owner: what routines (task.h) and subscriptions (event.h) belong to, and end with. Derive from it, or hold one.
// Ref<T>: a pointer to an Owner that turns null when the Owner ends.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "base/task.h"

namespace DravikEngine {

class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { EndLifetime(); }

  // Runs the task up to its first wait. Its result is dropped.
  Routine Start(Task<> task);

  template <class T>
  Routine Start(Task<T> task) {
    return Start(Run([task = std::move(task)]() mutable -> Task<T>& { return task; }));
  }

  // For a coroutine lambda, whose captures are kept for as long as it runs.
  template <std::invocable Lambda>
  Routine Start(Lambda lambda) {
    return Start(Run(std::move(lambda)));
  }

  void StopRoutines();

  Liveness Alive() const { return token_; }

  // Ends routines, subscriptions and Refs now. A destructor calls this first when they could see it half done.
  void EndLifetime();

 private:
  template <class Lambda>
  static Task<> Run(Lambda lambda) {
    co_await lambda();
  }

  std::shared_ptr<const void> token_ = std::make_shared<char>();
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), alive_(object ? object->Alive() : Liveness()) {}

  T* get() const { return alive_.expired() ? nullptr : object_; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  T* object_ = nullptr;
  Liveness alive_;
};

}  // namespace DravikEngine
