// dravik-services: a development stand-in for the web services around the game. See docs/standin.md.
#include <fmt/core.h>
#include <sys/stat.h>

#include <csignal>

#include "config/settings.h"
#include "core/listener.h"
#include "core/setup.h"
#include "engine/io/data_folder.h"
#include "engine/io/program.h"

namespace DravikEngine::Services {
namespace {

// How the default settings address the stand-in.
constexpr const char* kDefaultAddress = "localhost:7778";

// What this run's own settings file says, with the services' addresses as they are now.
void WriteClientSettings(const CommandLine& line, const std::string& address) {
  const auto own_file = line.Value("--settings");
  Json settings = own_file ? Json::parse(Settings::ReadJsonFile(*own_file).Dump()) : Json::object();
  settings.merge_patch(Readdressed(Json::parse(Settings::All().Dump()), kDefaultAddress, address));
  Files::WriteAtomically(DataFolder::Path() / "client-settings.json", settings.dump(2) + "\n");
}

// Called before any thread starts, so that they all leave these signals to sigwait.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

int Run(const CommandLine& line) {
  const sigset_t stop_signals = BlockStopSignals();
  umask(S_IRWXG | S_IRWXO);

  Config config;
  ReadJson(Settings::Value("StandIn"), config, JsonReading::Strict, "StandIn");
  config.data_dir = DataFolder::Path();
  Database db(config.data_dir / "services.db");
  PrepareDatabase(db, config);

  Listener listener(line.Number("--port", config.port, 0, UINT16_MAX));
  const std::string address = fmt::format("{}:{}", kLoopback, listener.port());
  config.address = "http://" + address;
  WriteClientSettings(line, address);
  listener.Serve(std::make_shared<Router>(db, config));
  fmt::print("dravik-services, a development stand-in, is ready on {}\n", config.address);
  std::fflush(stdout);

  int received = 0;
  return sigwait(&stop_signals, &received);
}

}  // namespace
}  // namespace DravikEngine::Services

int main(int argc, char** argv) {
  const DravikEngine::ProgramInfo program{
      .name = "dravik-services",
      .summary = "A stand-in for the game's web services, on loopback. For development only.",
      .flags = {{"--port", "N", "the port to listen on; 0 takes any free one"}},
  };
  return DravikEngine::RunProgram(program, argc, argv, DravikEngine::Services::Run);
}
