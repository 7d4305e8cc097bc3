// Timed routines for code that has no component of its own. They end with the scene in which they were started.
#pragma once

#include "engine/runtime/wait.h"

namespace DravikEngine {

class TimeToolHost : public Component {
 public:
  // The current scene's carrier, made on first use.
  static TimeToolHost& Inst();

  Routine StartRoutine(Task<> routine) { return Start(std::move(routine)); }
  void StopRoutine(const Routine& routine) { routine.Stop(); }

 private:
  static inline Ref<TimeToolHost> _instance;
};

namespace TimeTool {

inline Routine StartRoutine(Task<> routine) { return TimeToolHost::Inst().StartRoutine(std::move(routine)); }
inline void StopRoutine(const Routine& routine) { routine.Stop(); }

Task<> WaitForRun(double time, std::function<void()> callback);
Task<> WaitUntilRun(std::function<bool()> condition, std::function<void()> callback);
void WaitFor(double time, std::function<void()> callback);
void WaitUntil(std::function<bool()> condition, std::function<void()> callback);

// Tied to no scene: it lasts for as long as the task that awaits it does.
inline FrameWait Delay(int miliseconds) { return WaitSeconds(miliseconds / 1000.0); }

}  // namespace TimeTool

// There is no build for browsers.
namespace WebGLTool {

constexpr bool IsWebGL() { return false; }
constexpr bool IsMobile() { return false; }

}  // namespace WebGLTool

}  // namespace DravikEngine
