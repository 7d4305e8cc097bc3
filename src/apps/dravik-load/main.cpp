// dravik-load: plays many real matches on a server of this machine, and prints what it cost. See docs/servers.md.
#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

#include "accounts/api_client.h"
#include "apps/dravik-load/process_usage.h"
#include "apps/dravik-load/table.h"
#include "base/log.h"
#include "base/text.h"
#include "config/network_data.h"
#include "config/settings.h"
#include "engine/io/application.h"
#include "engine/io/data_folder.h"
#include "engine/io/driver.h"
#include "engine/io/program.h"
#include "engine/runtime/wait.h"
#include "match/data/data_loader.h"

namespace DravikEngine::Load {
namespace {

// Accounts that are being made, or tables that are being opened, at one time.
constexpr int kAtOnce = 32;

constexpr int kFrameRate = 100;
constexpr double kIdleSampleSeconds = 5;
constexpr double kResignSeconds = 2;

// From the end of a match until the server has dropped it, and a little more.
constexpr double kDropSeconds = 12;

struct ServerFigures {
  double cpu_percent = 0;  // Of one core, over the time watched.
  double resident_mb = 0;  // At the end of that time.
  double peak_resident_mb = 0;
  DRAVIK_FIELDS(cpu_percent, resident_mb, peak_resident_mb)
};

struct WaveReport {
  std::optional<ServerFigures> idle_server;  // Before the wave.
  double seconds_to_open = 0;
  int commands = 0;
  int replies_timed = 0;
  double reply_p50_ms = 0;
  double reply_p99_ms = 0;
  double reply_max_ms = 0;
  int matches_finished = 0;
  int matches_lost = 0;
  int rubbish = 0;
  int drop_outs = 0;
  int cut_off = 0;
  int seats_regained = 0;
  std::optional<ServerFigures> server;
  DRAVIK_FIELDS(idle_server, seconds_to_open, commands, replies_timed, reply_p50_ms, reply_p99_ms, reply_max_ms,
                matches_finished, matches_lost, rubbish, drop_outs, cut_off, seats_regained, server)
};

struct Report {
  int matches = 0;
  int seconds = 0;
  int unruly_matches = 0;
  std::vector<WaveReport> waves;
  DRAVIK_FIELDS(matches, seconds, unruly_matches, waves)
};

double Tenths(double value) { return std::round(value * 10) / 10; }

double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  return Tenths(sorted[static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1]);
}

std::string RandomHex() {
  std::random_device entropy;
  return fmt::format("{:08x}", entropy());
}

bool IsLoopback(std::string_view address) {
  const std::string_view host = address.substr(0, address.find_first_of(":/"));
  return host == "localhost" || (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

// `./run servers` leaves it beside the settings.
int ServerPid(const CommandLine& line) {
  const auto file = std::filesystem::path(line.Value("--settings").value_or("")).replace_filename("server.pid");
  const int found = std::filesystem::exists(file) ? Text::Parse(Files::Read(file)).value_or(0) : 0;
  return line.Number("--server-pid", found, 1, INT_MAX);
}

class LoadRun : public Owner {
 public:
  explicit LoadRun(const CommandLine& line)
      : waves_(line.Number("--waves", 1, 1, 100)),
        server_pid_(ServerPid(line)),
        report_{line.Number("--matches", 100, 1, 10'000), line.Number("--seconds", 60, 1, 3600)} {
    report_.unruly_matches = report_.matches * line.Number("--unruly", 0, 0, 100) / 100;
  }

  // Ends the program.
  Task<> Run() {
    try {
      co_await ForEach(2 * report_.matches, std::bind_front(&LoadRun::MakeAccount, this));
      for (int wave = 1; wave <= waves_; ++wave) {
        if (wave > 1) co_await WaitSeconds(SecondsToForget());
        report_.waves.push_back(co_await PlayWave());
      }
      fmt::print("{}\n", JsonValue::Parse(ToJson(report_)).Dump(2));
      Application::Quit(std::ranges::any_of(report_.waves, &WaveReport::matches_lost) ? EXIT_FAILURE : EXIT_SUCCESS);
    } catch (const DataError& error) {
      Fail(error.what());
    }
  }

 private:
  static void Fail(std::string_view why) {
    if (!Application::QuitRequest()) fmt::print(stderr, "dravik-load: {}\n", why);
    Application::Quit(EXIT_FAILURE);
  }

  static double SecondsToForget() {
    return Settings::Value("ServerManager")["MaxTimeToRemoveDisconnectedUser"].AsNumber().value_or(0) + kDropSeconds;
  }

  Task<> ForEach(int count, std::function<Task<>(int)> job) {
    int next = 0;
    std::vector<Routine> workers(kAtOnce);
    for (Routine& worker : workers) {
      worker = Start([&]() -> Task<> {
        for (int i = next++; i < count; i = next++) co_await job(i);
      });
    }
    co_await WaitUntil([&] { return std::ranges::none_of(workers, &Routine::IsRunning); });
  }

  Task<> MakeAccount(int number) {
    const std::string name = fmt::format("load_{}_{}", run_id_, number);
    if (NetworkData::Get().auth_type != AuthenticatorType::Api) co_return accounts_.push_back({name, name});

    ApiClient& api = Loop::Get().Spawn<ApiClient>(true);
    const std::string password = RandomHex() + RandomHex() + RandomHex();
    if ((co_await api.Register(name + "@dravik.invalid", name, password)).success) co_await api.Login(name, password);
    if (!api.IsLoggedIn()) Fail("cannot make an account: " + api.GetLastError());
    accounts_.push_back({api.UserID(), name, api.AccessToken()});
    api.Remove();
  }

  Task<WaveReport> PlayWave() {
    const std::optional<ServerFigures> idle_server = co_await Watch(kIdleSampleSeconds);
    Tally tally;
    std::deque<Table> tables;
    const double began = Time::Now();
    co_await ForEach(report_.matches, [&](int i) {
      return tables.emplace_back(accounts_[2 * i], accounts_[2 * i + 1], tally, i < report_.unruly_matches).Open();
    });
    const double seconds_to_open = Tenths(Time::Now() - began);

    tally = {.matches_lost = tally.matches_lost};
    const std::optional<ServerFigures> server = co_await Watch(report_.seconds);
    for (Table& table : tables) table.Resign();
    co_await WaitSeconds(kResignSeconds);

    std::ranges::sort(tally.reply_ms);
    co_return WaveReport{idle_server,
                         seconds_to_open,
                         tally.commands,
                         static_cast<int>(tally.reply_ms.size()),
                         Percentile(tally.reply_ms, 0.5),
                         Percentile(tally.reply_ms, 0.99),
                         Percentile(tally.reply_ms, 1),
                         tally.matches_finished,
                         tally.matches_lost,
                         tally.rubbish,
                         tally.drop_outs,
                         tally.cut_off,
                         tally.seats_regained,
                         server};
  }

  // Lets that time pass. Gives nothing when the server's process is not known.
  Task<std::optional<ServerFigures>> Watch(double seconds) {
    const auto began = std::chrono::steady_clock::now();
    const ProcessUsage before = server_pid_ ? ProcessUsage::Of(server_pid_) : ProcessUsage();
    co_await WaitSeconds(seconds);
    if (!server_pid_) co_return std::nullopt;

    const ProcessUsage after = ProcessUsage::Of(server_pid_);
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - began;
    co_return ServerFigures{Tenths(100 * (after.cpu_seconds - before.cpu_seconds) / passed.count()),
                            Tenths(after.resident_mb), Tenths(after.peak_resident_mb)};
  }

  const int waves_;
  const int server_pid_;
  const std::string run_id_ = RandomHex();
  Report report_;
  std::vector<Bot::Identity> accounts_;
};

int Run(const CommandLine& line) {
  if (!IsLoopback(NetworkData::Get().url) || !IsLoopback(NetworkData::Get().api_url)) {
    throw DataError("NetworkData: url and api_url must be loopback addresses");
  }
  // The account client has a line for every sign-in.
  Log::SetSink([](Log::Level level, std::string_view text) {
    if (level != Log::Level::Info) fmt::print(stderr, "{}\n", text);
  });

  const HeadlessApp app;
  Loop loop;
  loop.target_frame_rate = kFrameRate;
  loop.Spawn<DataLoader>();
  LoadRun run(line);
  run.Start(run.Run());
  return RunLoop(loop);
}

}  // namespace
}  // namespace DravikEngine::Load

int main(int argc, char** argv) {
  const DravikEngine::ProgramInfo program{
      .name = "dravik-load",
      .summary =
          "Plays matches on a server of this machine, one command a match every 4 s, and prints figures as JSON.\n"
          "It registers two accounts for each match, and fails if a match is lost.",
      .flags = {{"--matches", "N", "matches at one time (100)"},
                {"--seconds", "S", "how long to measure once they all run (60)"},
                {"--waves", "N", "how often to do so, letting the server empty in between (1)"},
                {"--unruly", "PERCENT", "of the matches, whose players also drop out, come back and send rubbish (0)"},
                {"--server-pid", "PID", "whose time and memory to measure (server.pid beside the settings)"}},
  };
  return DravikEngine::RunProgram(program, argc, argv, DravikEngine::Load::Run);
}
