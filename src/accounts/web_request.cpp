#include "accounts/web_request.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "base/log.h"
#include "engine/runtime/time_tool.h"

namespace DravikEngine {
namespace {

constexpr int kUploadTimeout = 200;

HttpRequest Prepare(std::string method, std::string url, const WebRequest::Token& token) {
  HttpRequest request(std::move(method), std::move(url));
  request.timeout = WebRequest::timeout;
  if (token) request.SetHeader("Authorization", *token);
  return request;
}

HttpRequest WithBody(HttpRequest request, std::string content_type, std::string body) {
  if (request.method != WebRequest::METHOD_GET && !content_type.empty()) request.body = std::move(body);
  request.SetHeader("Content-Type", std::move(content_type));
  return request;
}

bool IsSuccess(int status) { return status >= 200 && status < 300; }

// "Sun, 01 Mar 2026 18:30:05 GMT"
std::optional<DateTime> ParseHttpDate(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  std::tm parts{};
  if (!(stream >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S"))) return ParseDate(text);
  return DateTime(std::chrono::seconds(timegm(&parts)));
}

}  // namespace

WebProblem WebProblem::Of(const WebResponse& response) {
  if (response.success) return {};
  if (response.status == 0) return {Kind::Unreachable};
  if (response.status < 400 || response.status >= 500) return {Kind::ServerError, response.status};
  const std::optional<ErrorResponse> said = response.GetData<ErrorResponse>();
  return {Kind::Refused, response.status, said ? said->error : ""};
}

std::string WebResponse::GetError() const {
  const std::optional<ErrorResponse> reply = GetData<ErrorResponse>();
  return reply ? reply->error : error;
}

namespace WebRequest {

HttpRequest Create(std::string url, std::string method, std::string json_data, const Token& token) {
  return WithBody(Prepare(std::move(method), std::move(url), token), "application/json", std::move(json_data));
}

HttpRequest CreateRaw(std::string url, std::string method, std::string contentType, ByteView data, const Token& token) {
  return WithBody(Prepare(std::move(method), std::move(url), token), std::move(contentType),
                  {data.begin(), data.end()});
}

HttpRequest CreateHeader(std::string url) { return Prepare("HEAD", std::move(url), {}); }

HttpRequest CreateTexture(std::string url) {
  return WithBody(Prepare(METHOD_GET, std::move(url), {}), "image/png", "");
}

HttpRequest CreateImageUploadForm(std::string url, std::string path, ByteView data, const Token& token) {
  HttpRequest request = Prepare(METHOD_POST, std::move(url), token);
  request.form = {{"path", std::move(path), "text"}, {"data", {data.begin(), data.end()}, "image/png", "file.png"}};
  request.timeout = kUploadTimeout;
  return request;
}

WebResponse GetResponse(const HttpRequest& request) {
  WebResponse response;
  response.error = request.Error();
  if (const HttpResponse* reply = request.Response()) {
    response.success = IsSuccess(reply->status);
    response.status = reply->status;
    response.data = reply->body;
  }
  return response;
}

HeadResponse GetHeadResponse(const HttpRequest& request) {
  const HttpResponse* reply = request.Response();
  if (!reply) return {};
  const auto header = [&](std::string_view name) { return FindHeader(reply->headers, name).value_or(""); };
  return {IsSuccess(reply->status), reply->status, ParseHttpDate(header("Last-Modified")).value_or(DateTime::min()),
          ApiTool::ParseInt(header("Content-Length")), header("Content-Type")};
}

}  // namespace WebRequest

Task<WebResponse> WebTool::SendRequest(std::string url) { return SendRequest(WebRequest::Create(std::move(url))); }

Task<WebResponse> WebTool::SendRequest(HttpRequest request) {
  request.Send();
  while (!request.IsDone()) co_await TimeTool::Delay(WebRequest::kPollMs);
  if (!request.Error().empty()) Log::Info("{}", request.Error());
  co_return WebRequest::GetResponse(request);
}

}  // namespace DravikEngine
