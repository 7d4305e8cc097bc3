/*
 * Sends a request and turns its end into a success, a refusal by the server, or no reply at all.
 * Start packs everything into an Operation and hands its coroutine to the loop; Exchange sends,
 * polls until the request is done, and picks the branch by the HTTP status. A success and a
 * refusal both go through Take, which runs the early callback, waits, and then runs the final one.
 * A DataError on the way ends the operation with a log line.
 */
#include "services/http_services.h"

#include "base/log.h"
#include "engine/runtime/wait.h"
#include "services/api_services.h"

namespace Assets::Script::Services::API_Service::Common {
namespace {

constexpr double kPollSeconds = 0.1;

// Lets a screen show its tick or cross before the final callback moves on.
constexpr double kPauseAfterBeforeSeconds = 1;

constexpr int kUnauthorized = 401;

// 304 lies outside the 2xx range but counts as success; it has no body, so its reply is a default
// T.
bool IsSuccess(int status) { return (status >= 200 && status <= 299) || status == 304; }

HttpRequest Build(std::string url, const ApiConfig& config) {
  HttpRequest request(std::string(config.method), std::move(url));
  for (const auto& [name, value] : config.fields) request.form.push_back({name, value});
  for (const auto& [name, value] : config.Headers) request.SetHeader(name, value);
  request.body = config.RawBody;
  return request;
}

}  // namespace

class HttpServices::Operation {
 public:
  HttpRequest request;
  HttpFailureActions failure;
  ReplyReader read_reply;
  ConfigPtr config;
  std::string description;

  // The operation is taken by value, so the coroutine's frame owns the request and the callbacks
  // for the whole exchange. The steps hold references into it, which would dangle if it ended
  // sooner.
  static Task<> Run(Operation operation) {
    try {
      co_await operation.Exchange();
    } catch (const DataError& error) {
      Log::Error("{}: {}", operation.description, error.what());
    }
  }

 private:
  Task<> Exchange() {
    if (config->Debug_URL) Log::Info("{}  url={}  method={}", description, WithoutSecrets(request.url), request.method);
    request.Send();
    // A request that is done right after Send never got on its way, as with a malformed address.
    // The throw passes over the callbacks and leaves only the log line in Run.
    if (request.IsDone()) throw DataError(request.Error());
    while (!request.IsDone()) co_await WaitSeconds(kPollSeconds);

    if (!request.Response()) {
      ReportNoReply();
    } else if (IsSuccess(request.Response()->status)) {
      if (config->Debug_FullDescription) Log::Info("{}  Response url={}", description, WithoutSecrets(request.url));
      // The body is parsed before either callback runs, so an unreadable one throws here and
      // neither is called.
      co_await Take(read_reply(request), "OnBeforeFinishedSuccess");
    } else {
      co_await ReportRefusal();
    }
  }

  Task<> ReportRefusal() {
    // The service no longer knows the token that it was sent: the screens that use it offer their sign-in again.
    if (request.Response()->status == kUnauthorized) {
      // The header that was sent is passed on, not the token held now, which may have changed
      // while the request ran.
      if (const auto authorization = FindHeader(request.headers, "Authorization")) ApiServices::Refused(*authorization);
    }
    if (config->Debug_FullDescription) {
      Log::Warning(
          "description={}   Request finished Successfully, but the server sent an error.Status Code:{}  Message:{}",
          description, request.Response()->status, request.Response()->message);
    }
    Steps steps{.finish = [this] { failure.OnFinishedFail(request); }};
    if (failure.OnbeforeFinishedFail) steps.before = [this] { failure.OnbeforeFinishedFail(request); };
    return Take(std::move(steps), "OnbeforeFinishedFail");
  }

  // Without an early callback there is no pause, and the final one runs at once. The steps are
  // taken by value to outlive the wait.
  static Task<> Take(Steps steps, std::string_view name_of_before) {
    if (steps.before) {
      Log::Info("{}", name_of_before);
      steps.before();
      co_await WaitSeconds(kPauseAfterBeforeSeconds);
    }
    if (steps.finish) steps.finish();
  }

  void ReportNoReply() const {
    const std::string detail = request.Error().empty() ? "No Exception" : request.Error();
    switch (request.State()) {
      case HttpState::Aborted: Log::Warning("Request Aborted! {}", detail); return failure.OnAborted(request);
      case HttpState::ConnectionTimedOut:
        Log::Error("Connection Timed Out! {}", detail);
        return failure.OnConnectionTimedOut(request);
      case HttpState::TimedOut:
        Log::Error("Processing the request Timed Out! {}", detail);
        return failure.OnTimedOut(request);
      default: Log::Error("Request Finished with Error! {}", detail); return failure.OnError(request);
    }
  }
};

void HttpServices::Start(std::string url, const ApiConfig& apiConfig, HttpFailureActions failure,
                         ReplyReader read_reply, ConfigPtr config, std::string description) {
  Loop::Get().Start(Operation::Run({Build(std::move(url), apiConfig), std::move(failure), std::move(read_reply),
                                    std::move(config), std::move(description)}));
}

std::string HttpServices::WithoutSecrets(std::string url) {
  for (const std::string_view key : {"?apiKey=", "&apiKey=", "?token=", "&token="}) {
    for (std::size_t at = url.find(key); at != std::string::npos; at = url.find(key, at)) {
      at += key.size();
      // For the last key `find` gives npos, and the count then reaches to the end of the text.
      // "a?token=xy&page=2" becomes "a?token=&page=2".
      url.erase(at, url.find('&', at) - at);
    }
  }
  return url;
}

}  // namespace Assets::Script::Services::API_Service::Common
