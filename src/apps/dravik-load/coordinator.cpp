/*
 * Runs a load test from start to report: it starts the workers, leads them through each wave one
 * word at a time, and joins their tallies to the usage measured from outside. Run waits in Hear
 * for every worker's answer before it goes on, which keeps them in step. Those answers stay in
 * heard_ for TakeTallies, while window_ and wave_under_way_ tell Finish how far a run that was cut
 * short had come. Finish must follow the loop, since it alone prints the report.
 */
#include "apps/dravik-load/coordinator.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "apps/dravik-load/worker.h"
#include "apps/load/table.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/io/application.h"
#include "engine/io/data_folder.h"
#include "engine/runtime/wait.h"

namespace DravikEngine::Load {
namespace {

constexpr double kIdleSampleSeconds = 5;

// From the end of a match until the server has dropped it, and a little more.
constexpr double kDropSeconds = 12;

// For a worker cut short to give its tally: it needs a frame.
constexpr double kLastWordSeconds = 10;

// `./run servers` leaves it beside the settings.
int ServerPid(const CommandLine& line) {
  // With no --settings this is server.pid in the current directory. A missing or unreadable number
  // gives 0, which stands for no known server.
  const auto file = std::filesystem::path(line.Value("--settings").value_or("")).replace_filename("server.pid");
  const int found = std::filesystem::exists(file) ? Text::Parse(Files::Read(file)).value_or(0) : 0;
  return line.Number("--server-pid", found, 1, INT_MAX);
}

double SecondsToForget() { return GraceSeconds() + kDropSeconds; }

// CPU is a percentage of one core: 30 s of it used in a 60 s window gives 50, and two full cores
// give 200. The memory figures are those at the end, not differences.
ProcessFigures Between(const ProcessUsage& before, const ProcessUsage& after, double seconds) {
  return {Tenths(100 * (after.cpu_seconds - before.cpu_seconds) / seconds), Tenths(after.resident_mb),
          Tenths(after.peak_resident_mb)};
}

double SecondsSince(Clock::time_point began) { return std::chrono::duration<double>(Clock::now() - began).count(); }

}  // namespace

Coordinator::Coordinator(const CommandLine& line, std::vector<std::string> arguments)
    : arguments_(std::move(arguments)),
      waves_(line.Number("--waves", 1, 1, 100)),
      server_pid_(ServerPid(line)),
      report_{line.Number("--matches", 100, 1, 10'000), line.Number("--seconds", 60, 1, 3600)} {
  // Rounded down: 50 percent of 7 matches is 350 / 100 = 3. Each worker works out the same number
  // from the same arguments.
  report_.unruly_matches = report_.matches * line.Number("--unruly", 0, 0, 100) / 100;
  // At most one worker for each match, so that none is without a share.
  report_.clients = line.Number("--clients", 1, 1, report_.matches);
  // Refused here, before the workers.
  if (line.Has("--blink")) line.Number("--blink", 0, 0, report_.seconds - 1);
  if (line.Has("--blink-opening")) line.Number("--blink-opening", 0, 0, kMostOpeningSecond);
  if (server_pid_) ProcessUsage::Of(server_pid_);  // Throws when it does not run.
}

Task<> Coordinator::Run() {
  for (int i = 0; i < report_.clients; ++i) {
    std::vector<std::string> arguments = arguments_;
    arguments.insert(arguments.end(), {"--worker", std::to_string(i)});
    workers_.push_back(WorkerProcess::Start(arguments));
  }
  // Hear goes through heard_ by worker index and refills it without resizing, so it needs one
  // entry for each worker first.
  heard_.resize(workers_.size());
  if (!co_await Hear(Word::kReady)) co_return;

  for (int number = 1; number <= waves_; ++number) {
    // The idle server is sampled next, so the matches of the previous wave must be gone by then.
    if (number > 1) co_await WaitSeconds(SecondsToForget());
    WaveReport& wave = report_.waves.emplace_back();
    wave.idle_server = co_await Watch(kIdleSampleSeconds);

    wave_under_way_ = true;
    const Clock::time_point opening = Clock::now();
    SayAll(Word::kOpen);
    // Leaving here keeps finished_ false and wave_under_way_ true, by which Finish knows to
    // collect the tallies itself.
    if (!co_await Hear(Word::kOpened)) co_return;
    wave.seconds_to_open = Tenths(SecondsSince(opening));

    fmt::print(stderr, "dravik-load: {} matches play; measuring for {} s\n", report_.matches, report_.seconds);
    window_ = BeginWindow();
    SayAll(Word::kGo);
    co_await WaitSeconds(report_.seconds);
    // Measured before the workers hear kStop, so that the resignations stay out of the figures.
    // Emptying window_ keeps Finish from ending the same window again.
    EndWindow(*std::exchange(window_, std::nullopt), wave);
    SayAll(Word::kStop);
    if (!co_await Hear(Word::kTally)) co_return;
    TakeTallies(wave);
    wave_under_way_ = false;
  }
  SayAll(Word::kEnd);
  finished_ = true;
  Application::Quit(report_.Passed() ? EXIT_SUCCESS : EXIT_FAILURE);
}

int Coordinator::Finish() {
  if (!finished_) {
    report_.cut_short = true;
    if (wave_under_way_) {
      WaveReport& wave = report_.waves.back();
      if (window_) EndWindow(*window_, wave);
      // Answers to an earlier word are no tallies and must go. If tallies were already being
      // awaited, those that came are kept, as their workers will not repeat them.
      if (heard_word_ != Word::kTally) std::ranges::fill(heard_, std::nullopt);
      // Each worker that has not yet given its tally gives what it has when its input closes.
      for (std::size_t i = 0; i < workers_.size(); ++i) {
        workers_[i]->CloseInput();
        // Skips lines that answer an earlier word. It stops at the tally, at the end of the
        // output, or when no line comes in time.
        for (std::optional<std::string> line; !heard_[i] && (line = workers_[i]->Output().Next(kLastWordSeconds));) {
          if (line->starts_with(Word::kTally)) heard_[i] = line->substr(Word::kTally.size());
        }
      }
      TakeTallies(wave);
    }
  }
  fmt::print("{}\n", JsonValue::Parse(ToJson(report_)).Dump(2));
  return report_.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Silent once a quit is under way, so the first cause is not followed by its consequences, such as
// workers that end.
void Coordinator::Fail(std::string_view why) {
  if (!Application::QuitRequest()) fmt::print(stderr, "dravik-load: {}\n", why);
  Application::Quit(EXIT_FAILURE);
}

void Coordinator::SayAll(std::string_view word) {
  for (const auto& worker : workers_) worker->Say(word);
}

// Every worker's next line, which must begin with the word. A worker that ends first cuts the run short.
Task<bool> Coordinator::Hear(std::string_view word) {
  std::ranges::fill(heard_, std::nullopt);
  heard_word_ = word;
  bool failed = false;
  co_await WaitUntil([&] {
    for (std::size_t i = 0; i < workers_.size(); ++i) {
      if (heard_[i]) continue;
      // The end of the output counts only when no line is left, so a worker's last line is still
      // heard.
      if (const std::optional<std::string> line = workers_[i]->Output().Next()) {
        if (!line->starts_with(word)) Fail(fmt::format("a worker said {} for {}", *line, word));
        // The bound matters for a wrong line shorter than the word, where substr would throw.
        // After kTally the rest is a space and the JSON.
        heard_[i] = line->substr(std::min(word.size(), line->size()));
      } else if (workers_[i]->Output().AtEnd()) {
        Fail(fmt::format("worker {} has ended", i));
      }
    }
    failed = Application::QuitRequest().has_value();
    return failed || std::ranges::all_of(heard_, &std::optional<std::string>::has_value);
  });
  co_return !failed;
}

// Lets that time pass. Gives nothing when the server's process is not known.
Task<std::optional<ProcessFigures>> Coordinator::Watch(double seconds) {
  const Clock::time_point began = Clock::now();
  const std::optional<ProcessUsage> before = UsageOf(server_pid_);
  co_await WaitSeconds(seconds);
  const std::optional<ProcessUsage> after = UsageOf(server_pid_);
  if (!before || !after) co_return std::nullopt;
  // Divides by the time that really passed, which may be longer than what was asked for.
  co_return Between(*before, *after, SecondsSince(began));
}

Coordinator::Window Coordinator::BeginWindow() const {
  Window window{Clock::now(), UsageOf(server_pid_), {}};
  // A worker that cannot be measured still gets an empty entry, so that the indices match those of
  // workers_ in EndWindow.
  for (const auto& worker : workers_) window.workers.push_back(UsageOf(worker->Pid()));
  return window;
}

void Coordinator::EndWindow(const Window& window, WaveReport& wave) const {
  const double seconds = SecondsSince(window.began);
  if (const std::optional<ProcessUsage> after = UsageOf(server_pid_); window.server && after) {
    wave.server = Between(*window.server, *after, seconds);
  }
  wave.clients.clear();
  for (std::size_t i = 0; i < workers_.size(); ++i) {
    const std::optional<ProcessUsage> after = UsageOf(workers_[i]->Pid());
    // A worker without both readings is left out, so there may be fewer figures than workers.
    if (window.workers[i] && after) wave.clients.push_back(Between(*window.workers[i], *after, seconds));
  }
}

void Coordinator::TakeTallies(WaveReport& wave) {
  std::vector<Tally> tallies;
  for (const std::optional<std::string>& said : heard_) {
    try {
      if (said) tallies.push_back(FromJson<Tally>(*said, JsonReading::Strict));
    } catch (const DataError& error) {
      Fail(fmt::format("a worker's tally cannot be read: {}", error.what()));
    }
  }
  // Of builds a fresh report from the tallies alone, so what was measured here must be copied over
  // before it replaces the wave.
  WaveReport counted = WaveReport::Of(tallies);
  counted.idle_server = wave.idle_server;
  counted.seconds_to_open = wave.seconds_to_open;
  counted.server = wave.server;
  counted.clients = wave.clients;
  wave = std::move(counted);
}

// Gives nothing for pid 0 or a process that has ended, so a death in mid-run costs a figure and
// not the report.
std::optional<ProcessUsage> Coordinator::UsageOf(int pid) const {
  if (!pid) return std::nullopt;
  try {
    return ProcessUsage::Of(pid);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace DravikEngine::Load
