// Coordinator: what dravik-load itself does. It shares the matches among its workers (worker.h), has them play in
// step, measures the server and each worker over the timed window, and prints one report of them all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/dravik-load/process_usage.h"
#include "apps/dravik-load/worker_process.h"
#include "apps/load/figures.h"
#include "base/owner.h"
#include "engine/io/program.h"

namespace DravikEngine::Load {

class Coordinator : public Owner {
 public:
  // The arguments are those that this program was given, for its workers.
  Coordinator(const CommandLine& line, std::vector<std::string> arguments);

  // Ends the program.
  Task<> Run();

  // Once the loop has ended, however: prints the report, with what the workers say of a run that was cut short. Gives
  // the exit code.
  int Finish();

 private:
  // The usage of every process measured, when a timed window began.
  struct Window {
    Clock::time_point began;
    std::optional<ProcessUsage> server;
    std::vector<std::optional<ProcessUsage>> workers;
  };

  void Fail(std::string_view why);
  void SayAll(std::string_view word);
  Task<bool> Hear(std::string_view word);
  Task<std::optional<ProcessFigures>> Watch(double seconds);
  Window BeginWindow() const;
  void EndWindow(const Window& window, WaveReport& wave) const;
  void TakeTallies(WaveReport& wave);
  std::optional<ProcessUsage> UsageOf(int pid) const;

  const std::vector<std::string> arguments_;
  const int waves_;
  const int server_pid_;
  Report report_;
  std::vector<std::unique_ptr<WorkerProcess>> workers_;
  std::string_view heard_word_;                    // The word awaited last,
  std::vector<std::optional<std::string>> heard_;  // and what each worker has said after it.
  std::optional<Window> window_;                   // While one is open.
  bool wave_under_way_ = false;
  bool finished_ = false;
};

}  // namespace DravikEngine::Load
