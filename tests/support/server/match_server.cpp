/*
 * Runs dravik-server as a child process on settings written to a temporary folder, and points this
 * process's own settings at it. The clients' settings are made first, and the server's are built
 * on top of them. They are kept, so a Start after a Stop uses the same port, certificate and data
 * folder.
 */
#include "support/server/match_server.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>

#include "config/settings.h"
#include "support/io/loopback.h"

namespace DravikEngine::Testing {
namespace {

JsonValue With(const JsonValue& settings, std::string_view overlay) {
  return settings.Merged(JsonValue::Parse(overlay));
}

}  // namespace

MatchServer::MatchServer(const StandIn& services, std::string_view settings, std::optional<Descriptors> descriptors)
    : descriptors_(descriptors), password_(ReadWholeFile(services.folder() / "server.password")) {
  const TlsIdentity tls = MakeCertificate(home_.path());
  const std::string certificate = JsonValue::Quote(tls.cert_file.string());
  const JsonValue for_clients =
      With(Settings::ReadJsonFile(services.ClientSettings()),
           fmt::format(R"({{"NetworkData": {{"url": "127.0.0.1", "port": {}}}, "listen": "127.0.0.1", "ca_file": {}}})",
                       FreePort(), certificate));
  Settings::OverlayFile(home_.Write(ClientSettings().filename(), for_clients.Dump()));

  // The key goes into the server's settings only, not into the clients' file. The caller's
  // `settings` are laid on last and win over all the rest.
  const std::string key = JsonValue::Quote(tls.key_file.string());
  settings_ =
      With(With(for_clients, fmt::format(R"({{"cert_file": {}, "key_file": {}}})", certificate, key)), settings);
  Start();
}

// Has a data folder of its own, but its certificate paths lead into the first server's folder, so
// the first must outlive it.
MatchServer::MatchServer(const MatchServer& first, const std::string& address)
    : settings_(With(first.settings_, fmt::format(R"({{"listen": "{}"}})", address))),
      descriptors_(first.descriptors_),
      password_(first.password_) {
  Start();
}

MatchServer::~MatchServer() { Stop(); }

void MatchServer::Start() {
  std::vector<std::string> command = {ProgramPath("dravik-server"),
                                      "--assets",
                                      Settings::AssetsDir(),
                                      "--data-dir",
                                      home_.path() / "data",
                                      "--settings",
                                      home_.Write("settings.json", settings_.Dump())};
  if (descriptors_) {
    // The second insert lands in front of the first: prlimit --nofile=64:128 -- dravik-server ...
    command.insert(command.begin(), {fmt::format("--nofile={}:{}", descriptors_->soft, descriptors_->hard), "--"});
    command.insert(command.begin(), "prlimit");
  }
  process_ = std::make_unique<ChildProcess>(command.front(), std::vector(command.begin() + 1, command.end()),
                                            std::vector<std::string>{"DRAVIK_API_PASSWORD=" + password_});
  if (!process_->WaitForLine("authentication: True")) {
    throw std::runtime_error("dravik-server did not come up:\n" + process_->Output());
  }
}

// A second call does nothing, so the destructor may follow an outage. Until the next Start there
// is no process for process() to return.
void MatchServer::Stop() {
  if (!process_) return;
  EXPECT_EQ(process_->Stop(), 0);
  process_.reset();
}

bool EventuallyInRealTime(TestLoop& loop, const std::function<bool()>& done, double seconds) {
  loop.frame_time = 0.001;
  // Each failed check sleeps 5 ms while the loop's clock gains 1 ms, so a limit of 30 s lasts at
  // least 150 real seconds. The loop keeps this frame_time afterwards.
  return loop.RunUntil([&] { return done() || (std::this_thread::sleep_for(std::chrono::milliseconds(5)), false); },
                       seconds);
}

}  // namespace DravikEngine::Testing
