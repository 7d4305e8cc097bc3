// The real dravik-server beside a stand-in, signed in, with this process's settings pointed at it.
//
//   class MyTest : public Testing::IoTest {
//     Testing::StandIn services;
//     Testing::MatchServer server{services};
//   };
//
// Its clock is the real one: wait for it with `loop.RunInRealTimeUntil`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/transport.h"
#include "support/standin/stand_in.h"
#include "support/test_loop.h"

namespace DravikEngine::Testing {

class MatchServer {
 public:
  // The process's limits on open descriptors, soft and hard, as an operator's shell would set them.
  struct Descriptors {
    int soft = 0;
    int hard = 0;
  };

  // `settings` is laid over the server's own. Throws if the server does not come up.
  explicit MatchServer(const StandIn& services, std::string_view settings = "{}",
                       std::optional<Descriptors> descriptors = std::nullopt);

  // A further server with the first one's port and certificate, on 127.0.0.2.
  static MatchServer Beside(const MatchServer& first) { return {first, "127.0.0.2"}; }

  // Fails the test unless the server stops cleanly.
  ~MatchServer();

  // An outage. It comes back on the same port, without its matches.
  void Stop();
  void Start();

  // The settings of both servers, as another program's --settings, or to lay over settings that were loaded afresh.
  std::filesystem::path ClientSettings() const { return home_.path() / "client-settings.json"; }

  ChildProcess& process() const { return *process_; }

 private:
  MatchServer(const MatchServer& first, const std::string& address);

  TempDir home_;
  JsonValue settings_;
  std::optional<Descriptors> descriptors_;
  std::string password_;
  std::unique_ptr<ChildProcess> process_;
};

// Runs `loop` until `done`. Its clock runs at a fifth of the real one at most, so that on a slow machine the clients in
// this process do not give up on the server.
[[nodiscard]] bool EventuallyInRealTime(TestLoop& loop, const std::function<bool()>& done, double seconds = 30);

}  // namespace DravikEngine::Testing
