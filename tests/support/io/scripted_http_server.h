// An HTTP server on loopback that answers as the test says, and keeps the exact bytes of every request.
// It runs on the test's thread, whenever the fixture's loop does.
//
//   ScriptedHttpServer server;
//   server.On("POST /auth", {.status = 401, .body = R"({"error":"no"})"});
//   ...
//   EXPECT_EQ(server.requests[0].body, ...);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/http.h"
#include "engine/io/transport.h"

namespace DravikEngine::Testing {

struct RecordedRequest {
  std::string method;
  std::string target;  // Path and query, as sent.
  HttpHeaders headers;
  std::string body;
  std::string raw;  // Every byte.

  std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }

  // The names and contents of a multipart form's parts, in order.
  std::vector<std::pair<std::string, std::string>> Form() const;
};

struct ScriptedReply {
  enum class Kind {
    Answer,
    Silence,  // Waits for Release. The loop's clock goes on meanwhile, so time-outs cost nothing.
    HangUp,
    CutShort,  // Hangs up before the end of the body.
  };

  int status = 200;
  std::string body;
  HttpHeaders headers;
  Kind kind = Kind::Answer;

  static ScriptedReply Silence() { return {.kind = Kind::Silence}; }
  static ScriptedReply HangUp() { return {.kind = Kind::HangUp}; }
};

class ScriptedHttpServer {
 public:
  using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

  explicit ScriptedHttpServer(const std::optional<TlsIdentity>& tls = std::nullopt);
  ~ScriptedHttpServer();

  std::uint16_t Port() const;
  std::string Address() const;                          // "127.0.0.1:port"
  std::string Url(const std::string& path = "") const;  // With the scheme in front.

  // `route` is "GET /path", "/path" for any method, or "*" for anything; the query does not count.
  // The latest route that fits answers. A request that none fits gets 404.
  void On(std::string route, ScriptedReply reply);
  void Handle(std::string route, Handler handler);

  // Answers every request that was met with silence.
  void Release(const ScriptedReply& reply);

  // Refuses connections, or takes them again.
  void Refuse(bool refuse = true);

  int Count(const std::string& route) const;

  std::vector<RecordedRequest> requests;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace DravikEngine::Testing
