#include "base/owner.h"

namespace DravikEngine {

Routine Owner::Start(Task<> task) {
  if (!token_) return {};
  std::erase_if(routines_, [](const auto& routine) { return !routine->root; });

  // This copy keeps the routine's state should the task end its own owner.
  const auto routine = routines_.emplace_back(std::make_shared<detail::RoutineState>());
  task.frame_.promise().routine = routine.get();
  routine->root = std::exchange(task.frame_, {});
  routine->Resume(routine->root);
  return Routine(routine);
}

void Owner::StopRoutines() {
  for (const auto& routine : std::exchange(routines_, {})) routine->Stop();
}

void Owner::EndLifetime() {
  token_.reset();
  StopRoutines();
}

}  // namespace DravikEngine
