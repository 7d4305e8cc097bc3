/*
 * Passes each line to the installed sink or prints it to standard error, with one mutex guarding
 * both the sink and its use.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "base/date.h"

namespace DravikEngine::Log {
namespace {

std::mutex mutex;
Sink current_sink;

std::string_view Label(Level level) {
  switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: break;
  }
  return "error";
}

}  // namespace

Sink SetSink(Sink sink) {
  const std::scoped_lock lock(mutex);
  return std::exchange(current_sink, std::move(sink));
}

void Write(Level level, std::string_view line) {
  // Held while the sink runs, so a sink must not call Write or SetSink: the mutex is not
  // recursive.
  const std::scoped_lock lock(mutex);
  if (current_sink) {
    current_sink(level, line);
    return;
  }
  const std::string text = fmt::format("{} {}: {}\n", FormatDate(SystemNow()), Label(level), line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace DravikEngine::Log
