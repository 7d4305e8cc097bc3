// WebContext: one request that an HTTP listener has received, and the ways to answer it. The game runs no listener.
#pragma once

#include <memory>
#include <string>

#include "accounts/api_tool.h"
#include "base/bytes.h"
#include "engine/io/http.h"

namespace DravikEngine {

// What a listener has to offer. Any of these may throw a std::exception.
class HttpListenerContext {
 public:
  virtual ~HttpListenerContext() = default;

  virtual std::string Method() const = 0;
  virtual std::string RawUrl() const = 0;
  virtual HttpHeaders Headers() const = 0;
  virtual std::string RemoteAddress() const = 0;
  // As UTF-8, whatever encoding the request declared.
  virtual std::string ReadBody() = 0;

  virtual void Write(int status, const HttpHeaders& headers, std::string_view body) = 0;
  virtual void Close() = 0;
};

// Nothing here throws: the listener's failures are logged.
struct WebContext : BodyReaders<WebContext> {
  static constexpr int kOk = 200;
  static constexpr int kBadRequest = 400;

  static WebContext Create(std::shared_ptr<HttpListenerContext> http);

  // Each closes the reply.
  void SendResponse(ByteView bytes, int code) { Reply(std::string(bytes.begin(), bytes.end()), code); }
  void SendResponse() { Reply("", kOk); }
  void SendError(std::string_view text) { Reply(text, kBadRequest); }

  // A text as it stands, a bool as "True" or "False", and a number or a record as JSON.
  template <class T>
  void SendResponse(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      Reply(value, kOk);
    } else if constexpr (std::is_same_v<T, bool>) {
      Reply(Text::FromBool(value), kOk);
    } else {
      Reply(ToJson(value), kOk);
    }
  }

  std::uint64_t GetClientID() const { return Text::Parse<std::uint64_t>(token).value_or(0); }
  const std::string& GetKey() const { return token; }
  bool IsKeyValid(std::string_view key) const { return token == key; }
  std::string GetIP() const;
  std::string GetQuery(std::string_view key) const;
  void Close();

  std::shared_ptr<HttpListenerContext> http;
  std::string method;
  std::string token;
  std::string path;  // With its query, and without the first "/".
  std::string data;

 private:
  static void WriteHeader(HttpHeaders& headers);
  void Reply(std::string_view body, int code);
};

}  // namespace DravikEngine
