// The component, and sending. The session is in api_session.cpp.
#include "accounts/api_client.h"

#include <memory>

#include "base/log.h"
#include "config/network_data.h"
#include "engine/io/application.h"
#include "engine/runtime/time_tool.h"

namespace DravikEngine {
namespace {

constexpr std::int64_t kUnauthorized = 401;

}  // namespace

// Counts a request for as long as it lasts, however it ends.
class ApiClient::Sending {
 public:
  explicit Sending(ApiClient& client) : client_(&client) { ++client.sending; }
  Sending(const Sending&) = delete;
  ~Sending() {
    if (client_) --client_->sending;
  }

 private:
  Ref<ApiClient> client_;
};

ApiClient* ApiClient::Get() {
  if (!instance) instance = Loop::Get().Find<ApiClient>();
  return instance;
}

void ApiClient::OnCreate() {
  if (!instance) instance = Loop::Get().Find<ApiClient>();
  LoadTokens();
}

std::string ApiClient::ServerURL() {
  const NetworkData& network = NetworkData::Get();
  return (network.api_https ? "https://" : "http://") + network.api_url;
}

std::string ApiClient::ClientVersion() { return Application::Version(); }

Task<WebResponse> ApiClient::SendGetRequest(std::string url) {
  return SendRequest(std::move(url), WebRequest::METHOD_GET);
}

Task<WebResponse> ApiClient::SendPostRequest(std::string url, std::string json_data) {
  return SendRequest(std::move(url), WebRequest::METHOD_POST, std::move(json_data));
}

Task<WebResponse> ApiClient::SendRequest(std::string url, std::string method, std::string json_data) {
  return Send(std::move(url), std::move(method), std::move(json_data), Turns::Priority::High);
}

Task<WebResponse> ApiClient::SendRequest(HttpRequest request) {
  // A request cannot be copied, and a function must be.
  return InTurn(Turns::Priority::High,
                [request = std::make_shared<HttpRequest>(std::move(request))] { return std::move(*request); });
}

Task<WebResponse> ApiClient::Send(std::string url, std::string method, std::string json_data,
                                  Turns::Priority priority) {
  Log::Info("SendRequest url={}, method={}", url, method);
  WebRequest::Token sent;
  WebResponse response = co_await InTurn(priority, [&] {
    if (IsUnderUrl(url, ServerURL())) sent = access_token;
    return WebRequest::Create(url, method, json_data, sent);
  });
  // Only for the token that the session still has: a reply to an older one says nothing of it.
  if (response.status == kUnauthorized && sent && *sent == access_token && IsConnected()) LoseAccess();
  co_return response;
}

Task<WebResponse> ApiClient::InTurn(Turns::Priority priority, std::function<HttpRequest()> make) {
  const Sending counted(*this);
  Turns::Turn turn = co_await turns_.Take(priority);
  WebResponse response = co_await Transfer(make());
  turn.PassOn();
  co_return response;
}

Task<WebResponse> ApiClient::Transfer(HttpRequest request) {
  // A silent request is ended here, a second before the transport would. Its wait for a turn is not the back end's.
  const double deadline = Time::Now() + request.timeout;
  request.timeout += 1;

  // The match server's few turns end with their replies; the game looks five times a second.
  const int poll_ms = is_server ? 0 : WebRequest::kPollMs;
  request.Send();
  while (!request.IsDone()) {
    co_await TimeTool::Delay(poll_ms);
    if (Time::Now() >= deadline) request.Abort();
  }

  WebResponse response = WebRequest::GetResponse(request);
  last_error = response.error = GetError(response);
  last_problem = WebProblem::Of(response);
  co_return response;
}

WebProblem ApiClient::GetLastProblem() const {
  // A reply that came whole, and failed all the same, could not be read.
  const bool unread = !last_error.empty() && last_problem.kind == WebProblem::Kind::None;
  return unread ? WebProblem{WebProblem::Kind::ServerError, last_problem.status} : last_problem;
}

std::string ApiClient::GetError(const WebResponse& response) { return response.success ? "" : response.GetError(); }

}  // namespace DravikEngine
