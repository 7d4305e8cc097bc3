// Prepared HTTP requests, and what comes of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "accounts/api_tool.h"
#include "base/bytes.h"
#include "base/task.h"
#include "engine/io/http.h"

namespace DravikEngine {

struct WebResponse;

// Why a request failed, in the terms that a player is told. The details stay in the response's error, for the log.
struct WebProblem {
  enum class Kind { None, Unreachable, Refused, ServerError };

  Kind kind = Kind::None;
  std::int64_t status = 0;
  std::string reason;  // A refusal's own words, from the reply's "error"; "" when it gave none.

  // None for a success; Unreachable without a reply; Refused for a status of 400..499; otherwise ServerError.
  static WebProblem Of(const WebResponse& response);
};

struct WebResponse : BodyReaders<WebResponse> {
  bool success = false;     // The status is in 200..299.
  std::int64_t status = 0;  // 0 when no reply came.
  std::string data;
  std::string error;

  // The body's "error"; without a body, `error`.
  std::string GetError() const;
};

struct HeadResponse {
  bool success = false;
  std::int64_t status = 0;
  DateTime last_edit = DateTime::min();
  int size = 0;
  std::string content_type;
};

namespace WebRequest {

inline constexpr const char* METHOD_GET = "GET";
inline constexpr const char* METHOD_POST = "POST";
inline constexpr const char* METHOD_PATCH = "PATCH";
inline constexpr const char* METHOD_DELETE = "DELETE";

inline constexpr int timeout = 10;  // Seconds.
inline constexpr int kPollMs = 200;

// Sent as it is in "Authorization", even when empty. Without one the header is left out.
using Token = std::optional<std::string>;

// A GET never has a body.
HttpRequest Create(std::string url, std::string method = METHOD_GET, std::string json_data = "",
                   const Token& token = {});
HttpRequest CreateRaw(std::string url, std::string method, std::string contentType, ByteView data,
                      const Token& token = {});
HttpRequest CreateHeader(std::string url);
HttpRequest CreateTexture(std::string url);
HttpRequest CreateImageUploadForm(std::string url, std::string path, ByteView data, const Token& token = {});

// Of a request that is done. `error` is the transport's.
WebResponse GetResponse(const HttpRequest& request);
HeadResponse GetHeadResponse(const HttpRequest& request);

}  // namespace WebRequest

// Requests that belong to no account.
namespace WebTool {

Task<WebResponse> SendRequest(std::string url);
Task<WebResponse> SendRequest(HttpRequest request);

using ApiTool::JsonToArray;
using ApiTool::JsonToObject;
using ApiTool::ToJson;
inline int Parse(std::string_view int_str, int default_val = 0) { return ApiTool::ParseInt(int_str, default_val); }

}  // namespace WebTool

}  // namespace DravikEngine
