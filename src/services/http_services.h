// Sends one request of the pipeline, and reports its outcome through its callbacks and the log. Bodies are never
// logged.
#pragma once

#include <functional>
#include <memory>

#include "base/json.h"
#include "services/api_config.h"
#include "services/api_services_config.h"

namespace Assets::Script::Services::API_Service::Common {

class HttpServices {
 public:
  // Returns at once. No callback follows for a malformed address or header, or a success that is not a readable T;
  // one that throws DataError is the last.
  template <class T>
  static void HttpSend(std::string url, const ApiConfig& apiConfig, HttpRequestAction<T> actions, ConfigPtr config,
                       std::string description) {
    Start(
        std::move(url), apiConfig, actions,
        [actions](const HttpRequest& request) {
          const std::string& body = request.Response()->body;
          const auto reply = std::make_shared<T>(body.empty() ? T() : FromJson<T>(body, JsonReading::Strict));
          return Steps{Bind(actions.OnBeforeFinishedSuccess, request, reply),
                       Bind(actions.OnFinishedSuccess, request, reply)};
        },
        std::move(config), std::move(description));
  }

  // The text with the values of the query keys "apiKey" and "token" left out.
  static std::string WithoutSecrets(std::string url);

 private:
  // The two callbacks of an outcome; empty where nobody listens.
  struct Steps {
    std::function<void()> before, finish;
  };
  using ReplyReader = std::function<Steps(const HttpRequest&)>;
  class Operation;

  template <class T>
  static std::function<void()> Bind(const Event<const HttpRequest&, const T&>& event, const HttpRequest& request,
                                    std::shared_ptr<T> reply) {
    if (!event) return {};
    return [event, &request, reply] { event(request, *reply); };
  }

  static void Start(std::string url, const ApiConfig& apiConfig, HttpFailureActions failure, ReplyReader read_reply,
                    ConfigPtr config, std::string description);
};

}  // namespace Assets::Script::Services::API_Service::Common
