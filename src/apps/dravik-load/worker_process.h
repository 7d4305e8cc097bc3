// How dravik-load runs the processes that share its matches, and talks with them: a line at a time, through their
// standard input and output. Their standard error is its own.
//
//   worker: ready                  its accounts are made
//   load:   open     worker: opened    its tables play
//   load:   go                         the timed window begins
//   load:   stop     worker: tally {}  the window's tally, as JSON, once its tables have resigned
//   load:   end                        the worker ends; so it does, cut short, when its input closes
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DravikEngine::Load {

namespace Word {
inline constexpr std::string_view kReady = "ready";
inline constexpr std::string_view kOpen = "open";
inline constexpr std::string_view kOpened = "opened";
inline constexpr std::string_view kGo = "go";
inline constexpr std::string_view kStop = "stop";
inline constexpr std::string_view kTally = "tally";
inline constexpr std::string_view kEnd = "end";
}  // namespace Word

// Whole lines from a descriptor, which it makes non-blocking.
class LineReader {
 public:
  explicit LineReader(int descriptor);

  // The next line, without its end; nothing when none is whole yet, or if `seconds` pass first.
  std::optional<std::string> Next(double seconds = 0);

  // The other side has closed, and every whole line has been taken.
  bool AtEnd() const { return closed_ && buffer_.find('\n') == buffer_.npos; }

  void Close();

 private:
  void ReadWhatIsThere();

  int descriptor_;
  std::string buffer_;
  bool closed_ = false;
};

// This program again, with these arguments. It is killed and reaped with this object if it still runs.
class WorkerProcess {
 public:
  // Throws std::runtime_error when it cannot be started.
  static std::unique_ptr<WorkerProcess> Start(const std::vector<std::string>& arguments);
  WorkerProcess(const WorkerProcess&) = delete;
  WorkerProcess& operator=(const WorkerProcess&) = delete;
  ~WorkerProcess();

  // Nothing is sent once its input is closed, or once it has ended.
  void Say(std::string_view line);
  void CloseInput();
  LineReader& Output() { return output_; }
  pid_t Pid() const { return pid_; }

 private:
  WorkerProcess(pid_t pid, int input, int output) : pid_(pid), input_(input), output_(output) {}

  pid_t pid_;
  int input_;
  LineReader output_;
};

// A line to standard output, at once.
void SayLine(std::string_view line);

}  // namespace DravikEngine::Load
