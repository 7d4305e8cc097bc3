// A real program run by a test. It is killed and reaped with this object, and dies with the test at the latest.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/paths.h"

namespace DravikEngine::Testing {

class ChildProcess {
 public:
  // `program` is a path (see ProgramPath) or a name to find in PATH. `environment` adds "NAME=value" entries.
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Prints the program's output if the test has failed.
  ~ChildProcess();

  // The next whole line of output that holds `part`; nothing if the program ends or the time passes first.
  // This process's own sockets are served during this wait and the next.
  std::optional<std::string> WaitForLine(std::string_view part, double seconds = 60);

  // The exit code, or 128 plus the signal that ended it; nothing if it is still running after that time.
  std::optional<int> Wait(double seconds = 60);

  void Signal(int signal);

  // SIGTERM, then Wait.
  std::optional<int> Stop();

  bool IsRunning();
  pid_t Pid() const { return pid_; }

  // Standard output and standard error so far, as one text.
  std::string Output() const;

 private:
  TempDir folder_;
  pid_t pid_ = 0;
  std::optional<int> exit_code_;
  std::size_t read_up_to_ = 0;
};

}  // namespace DravikEngine::Testing
