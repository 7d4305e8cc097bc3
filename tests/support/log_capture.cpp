/*
 * Stands in for the log's sink, stores each line under a lock, and at its end puts the former sink
 * back.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace DravikEngine::Testing {

LogCapture::LogCapture()
    : previous_(Log::SetSink([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(level, line);
      })) {}

LogCapture::~LogCapture() {
  // Must come before the replay, which would otherwise write into the very list it walks.
  Log::SetSink(std::move(previous_));
  if (!testing::Test::HasFailure()) return;
  for (const auto& [level, line] : lines_) Log::Write(level, line);
}

std::vector<std::string> LogCapture::Lines(Log::Level from) const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> lines;
  for (const auto& [level, line] : lines_) {
    if (level >= from) lines.push_back(line);
  }
  return lines;
}

int LogCapture::Count(std::string_view part) const {
  int count = 0;
  // Lines() takes the lock, so this method must not hold it. A line that holds `part` twice counts
  // once.
  for (const std::string& line : Lines()) count += line.find(part) != std::string::npos;
  return count;
}

void LogCapture::Clear() {
  const std::scoped_lock lock(mutex_);
  lines_.clear();
}

}  // namespace DravikEngine::Testing
