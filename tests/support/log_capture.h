// Collects the log for as long as it lives, and prints it if the test has failed.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/log.h"

namespace DravikEngine::Testing {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // The lines of that level and above.
  std::vector<std::string> Lines(Log::Level from = Log::Level::Info) const;
  std::vector<std::string> Problems() const { return Lines(Log::Level::Warning); }

  int Count(std::string_view part) const;
  bool Contains(std::string_view part) const { return Count(part) > 0; }
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<Log::Level, std::string>> lines_;
  Log::Sink previous_;
};

}  // namespace DravikEngine::Testing
