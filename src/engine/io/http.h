// HttpRequest: one HTTP or HTTPS transfer. Fill it in, send it, and look at it until it is done.
//
//   HttpRequest request("GET", url);
//   request.Send();
//   co_await WaitUntil([&] { return request.IsDone(); });
//
// The transfer ends with the object. Time-outs run on the frame loop's clock. Redirects are followed, but never from
// https to http, and credentials never go along to another origin.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DravikEngine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Names are compared without regard to case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

// Whether the text is an absolute http or https address.
bool IsWebUrl(std::string_view url);

struct FormPart {
  std::string name;
  std::string data;
  std::string content_type;  // Left out when empty,
  std::string file_name;     // and so is this.
};

struct HttpResponse {
  int status = 0;
  std::string message;  // "Not Found"
  HttpHeaders headers;
  std::string body;
};

enum class HttpState {
  Initial,
  Processing,
  Finished,  // A whole reply has come, whatever its status.
  Error,
  Aborted,
  ConnectionTimedOut,
  TimedOut,
};

class HttpRequest {
 public:
  HttpRequest(std::string method, std::string url);
  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;
  ~HttpRequest();

  std::string method;
  std::string url;
  HttpHeaders headers;
  std::string body;            // Sent as it is, with no Content-Type unless `headers` has one.
  std::vector<FormPart> form;  // Sent in this order as multipart/form-data, when `body` is empty.
  double timeout = 60;         // Seconds for the whole transfer; 0 for no limit.
  double connect_timeout = 20;

  // Replaces a header of the same name.
  void SetHeader(std::string name, std::string value);

  // Returns at once. A request whose address or headers are malformed is in the state Error straight away.
  void Send();

  // Does nothing to a request that is done.
  void Abort();

  HttpState State() const;
  bool IsDone() const { return State() != HttpState::Initial && State() != HttpState::Processing; }

  // Null unless the state is Finished.
  const HttpResponse* Response() const;

  // Why there is no response, or "HTTP 404 Not Found" for a status from 400 up; otherwise empty. Quotes no URL.
  const std::string& Error() const;

  // For tests, whose clock stands still while this is above 0.
  static int CountInFlight();

  // For a test server that keeps a request for `url` waiting: takes it out of that count, or puts it back.
  static void SetCounted(std::string_view url, bool counted);

  // Closes the connections that are kept for reuse, and ends the requests on them.
  static void CloseConnections();

 private:
  class Transfer;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace DravikEngine
