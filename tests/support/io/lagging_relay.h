// A TCP relay on loopback between the programs of a test and a server, standing for the network that players meet:
// what the server sends on every other connection that it lets through arrives late, and for a while after the
// client side of a connection has ended, newcomers are turned away at once, as by a network that has just failed.
// It runs on a thread of its own, so that it serves a program of the test's while the test waits.
//
//   Testing::LaggingRelay relay(server_port, {.lag = 1s, .refuse_after_end = 6s});
//   ... point the clients at relay.port() ...
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace DravikEngine::Testing {

class LaggingRelay {
 public:
  struct Network {
    // Of what the server sends on the first connection let through, the third, and so on.
    std::chrono::milliseconds lag{0};
    // From the latest end of a connection on its client's side.
    std::chrono::milliseconds refuse_after_end{0};
  };

  // Throws if it cannot listen.
  LaggingRelay(std::uint16_t server_port, Network network);
  LaggingRelay(const LaggingRelay&) = delete;
  LaggingRelay& operator=(const LaggingRelay&) = delete;
  // Closes every connection.
  ~LaggingRelay();

  std::uint16_t port() const { return port_; }

  // Newcomers turned away so far.
  int Refused() const { return refused_; }

 private:
  void Run(int listener);

  const std::uint16_t server_port_;
  const Network network_;
  std::uint16_t port_ = 0;
  std::atomic<int> refused_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace DravikEngine::Testing
