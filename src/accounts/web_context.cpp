#include "accounts/web_context.h"

#include "base/log.h"

namespace DravikEngine {
namespace {

template <class Operation>
void LogFailure(Operation operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace

WebContext WebContext::Create(std::shared_ptr<HttpListenerContext> http) {
  WebContext context;
  context.http = http;
  LogFailure([&] {
    context.method = http->Method();
    context.path = http->RawUrl().erase(0, 1);
    context.token = FindHeader(http->Headers(), "Authorization").value_or("");
    context.data = http->ReadBody();
  });
  return context;
}

std::string WebContext::GetIP() const {
  std::string address;
  LogFailure([&] { address = http->RemoteAddress(); });
  return address;
}

std::string WebContext::GetQuery(std::string_view key) const {
  const std::size_t mark = path.find('?');
  if (mark == std::string::npos) return "";
  const std::string prefix = Text::EscapeUrl(key) + "=";
  for (const std::string& pair : Text::Split(path.substr(mark + 1), '&')) {
    if (pair.starts_with(prefix)) return Text::UnescapeUrl(Text::Replace(pair.substr(prefix.size()), "+", " "));
  }
  return "";
}

void WebContext::Close() {
  LogFailure([&] { http->Close(); });
}

void WebContext::WriteHeader(HttpHeaders& headers) {
  headers.emplace_back("Access-Control-Allow-Origin", "*");
  headers.emplace_back("Access-Control-Allow-Methods", "GET,HEAD,OPTIONS,POST,PUT");
  headers.emplace_back("Access-Control-Allow-Headers", "Origin, X-Requested-With, Content-Type, Accept, Authorization");
}

void WebContext::Reply(std::string_view body, int code) {
  HttpHeaders headers;
  WriteHeader(headers);
  LogFailure([&] { http->Write(code, headers, body); });
  Close();
}

}  // namespace DravikEngine
