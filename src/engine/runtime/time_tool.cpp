/*
 * Runs a callback after a delay or once a condition holds, as a routine on a shared host
 * component. The void forms start the awaitable ones and drop the handle.
 */
#include "engine/runtime/time_tool.h"

namespace DravikEngine {

TimeToolHost& TimeToolHost::Inst() {
  if (!_instance) _instance = &Loop::Get().Spawn<TimeToolHost>();
  return *_instance;
}

namespace TimeTool {

Task<> WaitForRun(double time, std::function<void()> callback) { return After(time, std::move(callback)); }

Task<> WaitUntilRun(std::function<bool()> condition, std::function<void()> callback) {
  // Qualified, since the void WaitUntil of TimeTool would hide the awaitable one.
  co_await DravikEngine::WaitUntil(std::move(condition));
  if (callback) callback();
}

void WaitFor(double time, std::function<void()> callback) { StartRoutine(WaitForRun(time, std::move(callback))); }

void WaitUntil(std::function<bool()> condition, std::function<void()> callback) {
  StartRoutine(WaitUntilRun(std::move(condition), std::move(callback)));
}

}  // namespace TimeTool
}  // namespace DravikEngine
