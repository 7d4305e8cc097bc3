#include "core/listener.h"

#include <fmt/core.h>

namespace DravikEngine::Services {
namespace {

// An open connection holds a thread, and a client opens up to six: this serves eight clients at their busiest.
constexpr std::size_t kThreads = 48;
// The library's own backlog is 5, and a connection that finds it full is tried again only a second later.
constexpr int kBacklog = 512;
constexpr std::size_t kMaxBody = 1 << 20;
// The library matches a path with std::regex, which recurses on each character.
constexpr std::size_t kMaxPath = 1024;

httplib::Server::HandlerResponse RefuseLongPath(const httplib::Request& request, httplib::Response& response) {
  if (request.path.size() <= kMaxPath) return httplib::Server::HandlerResponse::Unhandled;
  response.status = kBadRequest;
  return httplib::Server::HandlerResponse::Handled;
}

// For what is turned away before it reaches the router.
void ExplainFailure(const httplib::Request&, httplib::Response& response) {
  if (response.body.empty()) response.set_content(R"({"error":"The request cannot be read"})", "application/json");
}

}  // namespace

Listener::Listener(std::uint16_t port) {
  // The default options would share a port that another process is listening on.
  int listening = -1;
  server_.set_socket_options([&listening](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = socket;
  });
  const int bound = port == 0 ? server_.bind_to_any_port(kLoopback) : server_.bind_to_port(kLoopback, port) ? port : -1;
  server_.set_socket_options(nullptr);
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  listen(listening, kBacklog);
  port_ = bound;
}

Listener::~Listener() {
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

void Listener::Serve(std::shared_ptr<Router> router) {
  const auto handle = [router](const httplib::Request& request, httplib::Response& response) {
    router->Handle(request, response);
  };
  constexpr const char* kAnyPath = R"([\s\S]*)";
  server_.Get(kAnyPath, handle).Post(kAnyPath, handle).Delete(kAnyPath, handle);
  server_.set_pre_routing_handler(RefuseLongPath).set_error_handler(ExplainFailure);
  server_.set_payload_max_length(kMaxBody).set_tcp_nodelay(true);
  // One request for each connection: the library leaves a GET's form unread, and would take it for the next request.
  server_.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
  server_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // Until then it could not be stopped.
  while (!server_.is_running()) std::this_thread::yield();
}

}  // namespace DravikEngine::Services
