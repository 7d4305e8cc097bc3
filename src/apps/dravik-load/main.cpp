// dravik-load: plays many real matches on a server of this machine, and prints what it cost. See docs/servers.md.
#include <csignal>

#include "apps/dravik-load/coordinator.h"
#include "apps/dravik-load/worker.h"
#include "base/log.h"
#include "config/network_data.h"
#include "engine/io/driver.h"
#include "match/data/data_loader.h"

namespace DravikEngine::Load {
namespace {

// Each process plays at most this often: the tables' pace is seconds, and the replies are timed as they arrive.
constexpr int kFrameRate = 100;

// As this program was started, for its workers.
std::vector<std::string> arguments;

bool IsLoopback(std::string_view address) {
  const std::string_view host = address.substr(0, address.find_first_of(":/"));
  return host == "localhost" || (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

template <class Part>
int RunPart(Part& part, Loop& loop) {
  part.Start(part.Run());
  RunLoop(loop);
  return part.Finish();
}

int Run(const CommandLine& line) {
  if (!IsLoopback(NetworkData::Get().url) || !IsLoopback(NetworkData::Get().api_url)) {
    throw DataError("NetworkData: url and api_url must be loopback addresses");
  }
  // The account client has a line for every sign-in.
  Log::SetSink([](Log::Level level, std::string_view text) {
    if (level != Log::Level::Info) fmt::print(stderr, "{}\n", text);
  });

  const HeadlessApp app;  // It also lets each process have as many connections as its hard limit allows.
  Loop loop;
  loop.target_frame_rate = kFrameRate;
  if (line.Has("--worker")) {
    loop.Spawn<DataLoader>();
    Worker worker(line);
    return RunPart(worker, loop);
  }
  std::signal(SIGPIPE, SIG_IGN);  // A worker that has ended is noticed by its output.
  Coordinator coordinator(line, arguments);
  return RunPart(coordinator, loop);
}

}  // namespace
}  // namespace DravikEngine::Load

int main(int argc, char** argv) {
  const DravikEngine::ProgramInfo program{
      .name = "dravik-load",
      .summary =
          "Plays matches on a server of this machine, one command a match every 4 s, and prints figures as JSON.\n"
          "It registers two accounts for each match, and fails if a match is lost or the run is cut short.",
      .flags = {{"--matches", "N", "matches at one time (100)"},
                {"--seconds", "S", "how long to measure once they all run (60)"},
                {"--waves", "N", "how often to do so, letting the server empty in between (1)"},
                {"--unruly", "PERCENT", "of the matches, whose players also drop out, come back and send rubbish (0)"},
                {"--blink", "SECOND", "of the timed window, when each process cuts all its connections at once (none)"},
                {"--blink-opening", "SECOND", "of each wave's opening, when each process does so (none)"},
                {"--clients", "N", "processes that share the matches, each on a core of its own at most (1)"},
                {"--server-pid", "PID", "whose time and memory to measure (server.pid beside the settings)"},
                {"--worker", "I", "for dravik-load's own use: play the share of process I"}},
  };
  DravikEngine::Load::arguments.assign(argv + 1, argv + argc);
  return DravikEngine::RunProgram(program, argc, argv, DravikEngine::Load::Run);
}
