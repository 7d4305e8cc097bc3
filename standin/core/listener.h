// The HTTP server, on loopback.
#pragma once

#include <httplib.h>

#include <thread>

#include "core/router.h"

namespace DravikEngine::Services {

inline constexpr const char* kLoopback = "127.0.0.1";

class Listener {
 public:
  // Takes the port, or any free one for 0. Throws std::runtime_error.
  explicit Listener(std::uint16_t port);
  // Lets the requests under way finish.
  ~Listener();

  std::uint16_t port() const { return port_; }

  // Returns once other threads are answering.
  void Serve(std::shared_ptr<Router> router);

 private:
  httplib::Server server_;
  std::thread thread_;
  std::uint16_t port_ = 0;
};

}  // namespace DravikEngine::Services
