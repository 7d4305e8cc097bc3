// Runs the frame loop (engine/runtime/loop.h) in real time, together with sockets and timers.
#pragma once

#include <memory>

#include "engine/runtime/loop.h"

namespace DravikEngine {

// What sockets and timers need in a program without a window. It must outlive the loop.
class HeadlessApp {
 public:
  HeadlessApp();
  ~HeadlessApp();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// From now on SIGINT and SIGTERM mean Application::Quit. A second one ends the program at once. HeadlessApp calls
// this itself; a program with a window calls it once it has its application object.
void QuitOnSignals();

// Steps the loop at its target frame rate until Application::Quit, and gives the exit code. Between frames it sleeps,
// and wakes for sockets and input.
int RunLoop(Loop& loop);

// Handles all that sockets and timers have ready, without waiting. For tests and benchmarks that step the loop.
void PollIo();

}  // namespace DravikEngine
