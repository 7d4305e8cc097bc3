/*
 * Runs HTTP transfers on one shared QNetworkAccessManager and keeps each outcome where its
 * HttpRequest can be polled for it. Send makes a Transfer, whose Begin copies and checks the
 * request, starts the time limits and calls Issue. The reply's signals lead to OnFinished, which
 * stores the response or goes through Follow back to Issue. Outcomes are set in End, which accepts
 * just the first. Transfer::all lists the live transfers for the static calls. The manager is a
 * child of the application object, so that object should exist before the first Send.
 */
#include "engine/io/http.h"

#include <fmt/core.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <algorithm>

#include "base/record.h"
#include "base/text.h"
#include "engine/io/application.h"
#include "engine/io/socket_policy.h"
#include "engine/runtime/wait.h"

namespace DravikEngine {
namespace {

constexpr int kMaxRedirects = 5;
constexpr qint64 kMaxReplyBytes = 64 << 20;  // Far above any real reply; an endless one must not fill the memory.
constexpr std::string_view kCredentialHeaders[] = {"Authorization", "Cookie", "x-api-key"};

// Becomes null when the manager is deleted, by CloseConnections or along with the application
// object, and Manager() then makes a new one.
QPointer<QNetworkAccessManager> manager;

class ProxyChooser : public QNetworkProxyFactory {
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    return {SocketPolicy::ProxyFor(query.url())};
  }
};

QNetworkAccessManager& Manager() {
  if (!manager) {
    manager = new QNetworkAccessManager(QCoreApplication::instance());
    // The manager takes ownership of the factory.
    manager->setProxyFactory(new ProxyChooser);
  }
  return *manager;
}

// Qt sends a request again when the server hangs up without an answer, which could pay for something twice.
// It cannot when the body does not rewind.
class OneShotBody : public QIODevice {
 public:
  explicit OneShotBody(std::string bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  qint64 size() const override { return std::ssize(bytes_); }
  // Succeeds until the first read, when the position is still 0 and there is nothing to rewind.
  // After that Qt gets false and ends the reply with ContentReSendError.
  bool reset() override { return !touched_; }

 protected:
  qint64 readData(char* data, qint64 max) override {
    touched_ = true;
    return static_cast<qint64>(bytes_.copy(data, max, pos()));
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::string bytes_;
  bool touched_ = false;
};

QUrl ParseUrl(std::string_view url) { return QUrl(QString::fromUtf8(url)); }

bool IsWeb(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

// Fills in the default port, so an https address without a port and one with 443 are the same
// origin.
int PortOf(const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); }

bool SameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme() == b.scheme() && a.host() == b.host() && PortOf(a) == PortOf(b);
}

// Leaves out 300 and 304 to 306, which end as ordinary replies.
bool IsRedirect(int status) { return (status >= 301 && status <= 303) || status == 307 || status == 308; }

bool SameName(std::string_view a, std::string_view b) { return Text::ToLower(a) == Text::ToLower(b); }

void EraseHeader(HttpHeaders& headers, std::string_view name) {
  std::erase_if(headers, [&](const auto& header) { return SameName(header.first, name); });
}

// The length is given because the set contains a NUL, at which a plain literal would end. A line
// break in a header value would begin another header.
bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// A quote or line break in a name would end the quoted field early: a"b is sent as "a%22b".
std::string Quoted(std::string_view text) {
  return '"' + Text::Replace(Text::Replace(Text::Replace(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

// Each part opens with two dashes and the boundary; the last line has two more dashes after it,
// which ends the form.
std::string EncodeForm(const std::vector<FormPart>& form, std::string_view boundary) {
  std::string body;
  for (const FormPart& part : form) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary, Quoted(part.name));
    if (!part.file_name.empty()) body += "; filename=" + Quoted(part.file_name);
    if (!part.content_type.empty()) body += "\r\nContent-Type: " + part.content_type;
    body += "\r\n\r\n" + part.data + "\r\n";
  }
  return body + fmt::format("--{}--\r\n", boundary);
}

// Qt reports an error for a status from 400 up, too. Those have codes of their own, above the network's.
bool CameWhole(const QNetworkReply& reply, int status) {
  if (reply.error() == QNetworkReply::NoError) return status > 0;
  return status >= 400 && reply.error() > QNetworkReply::UnknownProxyError;
}

}  // namespace

// The state of one sending, at a heap address that stays put when the HttpRequest is moved; the
// timers and signal handlers hold that address. It registers itself in `all` and leaves on
// destruction, so finished transfers are listed too while their request lives.
class HttpRequest::Transfer : public QObject, public Owner {
 public:
  Transfer() { all.push_back(this); }
  ~Transfer() override {
    DropReply();
    std::erase(all, this);
  }

  // Works on copies, so changing the request after Send does not affect the transfer, and
  // redirects can alter method, headers and body without touching the caller's fields.
  void Begin(const HttpRequest& request) {
    state = HttpState::Processing;
    url = ParseUrl(request.url);
    method_ = request.method;
    headers_ = request.headers;
    body_ = request.body;
    if (body_.empty() && !request.form.empty()) UseForm(request.form);

    if (!IsWeb(url)) return End(HttpState::Error, "Malformed URL");
    if (std::ranges::any_of(headers_, [](const auto& h) { return BreaksLine(h.first) || BreaksLine(h.second); })) {
      return End(HttpState::Error, "Malformed header");
    }
    if (request.timeout > 0) Start(After(request.timeout, [this] { End(HttpState::TimedOut, "Request timed out"); }));
    if (request.connect_timeout > 0) {
      Start(After(request.connect_timeout, [this] {
        // The flag is not cleared by a redirect, so this limit concerns reaching the first server;
        // the limit on the whole transfer covers the later ones.
        if (!reached_server_) End(HttpState::ConnectionTimedOut, "Connection timed out");
      }));
    }
    Issue();
  }

  void End(HttpState outcome, std::string why) {
    // Makes the first outcome final: a timer that fires after the reply has finished, or an Abort
    // after an error, changes nothing.
    if (state != HttpState::Processing) return;
    state = outcome;
    error = std::move(why);
    DropReply();
  }

  static inline std::vector<Transfer*> all;

  HttpState state = HttpState::Initial;
  HttpResponse response;
  std::string error;
  QUrl url;
  bool counted = true;

 private:
  void UseForm(const std::vector<FormPart>& form) {
    QRandomGenerator& random = *QRandomGenerator::system();
    // 128 random bits, so that the boundary will not turn up inside a part's data.
    const std::string boundary = fmt::format("dravik-{:016x}{:016x}", random.generate64(), random.generate64());
    body_ = EncodeForm(form, boundary);
    // Replaces a Content-Type of the caller's, which could not name this boundary.
    EraseHeader(headers_, "Content-Type");
    headers_.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
  }

  QNetworkRequest Prepare() const {
    QNetworkRequest request(url);
    // Redirects are left to Follow, which applies its own rules to headers and schemes. Cookies
    // are manual too, so that the shared manager carries none from one request to another.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("User-Agent", QByteArray::fromStdString("Dravik/" + Application::Version()));
    // Set after User-Agent, so the caller can override it. Content-Length comes later still and
    // always matches the body; a POST without one sends 0.
    for (const auto& [name, value] : headers_) request.setRawHeader(name.c_str(), value.c_str());
    if (method_ != "GET" && method_ != "HEAD") request.setRawHeader("Content-Length", QByteArray::number(body_.size()));
    if (url.scheme() == "https") request.setSslConfiguration(SocketPolicy::ClientTls());
    return request;
  }

  void Issue() {
    try {
      const QNetworkRequest request = Prepare();
      QIODevice* body = body_.empty() || method_ == "HEAD" ? nullptr : new OneShotBody(body_);
      reply_ =
          method_ == "HEAD" ? Manager().head(request) : Manager().sendCustomRequest(request, method_.c_str(), body);
      // The body must last as long as the reply that reads it, and is deleted with it.
      if (body) body->setParent(reply_);
    } catch (const DataError& failure) {
      return End(HttpState::Error, failure.what());
    }
    connect(reply_, &QNetworkReply::requestSent, this, [this] { reached_server_ = true; });
    connect(reply_, &QNetworkReply::uploadProgress, this, [this](qint64 sent) { reached_server_ |= sent > 0; });
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
      // Nothing is read before the end, so this is all that has come so far and not been taken;
      // above 67,108,864 bytes the transfer stops.
      if (reply_->bytesAvailable() > kMaxReplyBytes) End(HttpState::Error, "Reply too large");
    });
    connect(reply_, &QNetworkReply::finished, this, &Transfer::OnFinished);
  }

  void OnFinished() {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (IsRedirect(status) && reply_->hasRawHeader("Location")) return Follow(status);
    // Qt wanted to send the request again and OneShotBody refused, which means the connection
    // closed without an answer.
    if (reply_->error() == QNetworkReply::ContentReSendError) return End(HttpState::Error, "Connection closed");
    // Qt's text names the whole address, which callers log and show.
    if (!CameWhole(*reply_, status)) {
      return End(HttpState::Error, Text::WithoutQueryValues(reply_->errorString().toStdString()));
    }

    // The response is filled in before End, which lets go of the reply.
    response.status = status;
    response.message = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
    for (const auto& [name, value] : reply_->rawHeaderPairs()) {
      response.headers.emplace_back(name.toStdString(), value.toStdString());
    }
    response.body = reply_->readAll().toStdString();
    End(HttpState::Finished, status >= 400 ? fmt::format("HTTP {} {}", status, response.message) : "");
  }

  void Follow(int status) {
    // Location may be relative: from /x/y, "z" leads to /x/z.
    const QUrl next = url.resolved(QUrl::fromEncoded(reply_->rawHeader("Location")));
    // Five redirects are followed; the sixth ends the transfer.
    if (++redirects_ > kMaxRedirects) return End(HttpState::Error, "Too many redirects");
    if (!IsWeb(next) || (url.scheme() == "https" && next.scheme() != "https")) {
      return End(HttpState::Error, "Unsafe redirect");
    }
    if (!SameOrigin(url, next)) {
      // Erased for the rest of the transfer, so a later hop back to the first origin goes without
      // them as well.
      for (const std::string_view name : kCredentialHeaders) EraseHeader(headers_, name);
    }
    // After 303 everything but HEAD becomes GET; after 301 or 302 only POST does. 307 and 308
    // repeat the method and body unchanged.
    if (status == 303 ? method_ != "HEAD" : status < 303 && method_ == "POST") {
      method_ = "GET";
      body_.clear();
      EraseHeader(headers_, "Content-Type");
    }
    url = next;
    DropReply();
    Issue();
  }

  void DropReply() {
    if (!reply_) return;
    // No signal of the old reply may reach this object once it is dropped. Deletion is deferred
    // because this often runs inside one of that reply's own signals.
    reply_->disconnect(this);
    // Deleting it cancels it. After abort(), Qt would warn of a failure that was already on its way.
    reply_->deleteLater();
    reply_ = nullptr;
  }

  std::string method_;
  HttpHeaders headers_;
  std::string body_;
  QPointer<QNetworkReply> reply_;
  int redirects_ = 0;
  bool reached_server_ = false;
};

// Gives the first match when a header occurs more than once.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return std::nullopt;
}

bool IsWebUrl(std::string_view url) { return IsWeb(ParseUrl(url)); }

HttpRequest::HttpRequest(std::string method, std::string url) : method(std::move(method)), url(std::move(url)) {}
// Defaulted here, where Transfer is complete, as the unique_ptr needs to be able to delete it.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

void HttpRequest::SetHeader(std::string name, std::string value) {
  EraseHeader(headers, name);
  headers.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::Send() {
  // Sending again destroys the earlier transfer, which cancels it if it is still running and
  // invalidates pointers got from Response().
  transfer_ = std::make_unique<Transfer>();
  transfer_->Begin(*this);
}

void HttpRequest::Abort() {
  if (transfer_) transfer_->End(HttpState::Aborted, "Request aborted");
}

HttpState HttpRequest::State() const { return transfer_ ? transfer_->state : HttpState::Initial; }

const HttpResponse* HttpRequest::Response() const {
  return State() == HttpState::Finished ? &transfer_->response : nullptr;
}

const std::string& HttpRequest::Error() const {
  static const std::string none;
  return transfer_ ? transfer_->error : none;
}

int HttpRequest::CountInFlight() {
  return static_cast<int>(std::ranges::count_if(
      Transfer::all, [](const Transfer* each) { return each->state == HttpState::Processing && each->counted; }));
}

void HttpRequest::SetCounted(std::string_view url, bool counted) {
  // The server cannot know by which of its names it was called.
  const auto target = [](const QUrl& of) {
    // Dropping the leading slash makes an address with no path equal to one whose path is just
    // "/".
    return std::pair(PortOf(of), of.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment |
                                              QUrl::StripTrailingSlash)
                                     .mid(1));
  };
  const auto wanted = target(ParseUrl(url));
  for (Transfer* each : Transfer::all) {
    // Passing over transfers already in the wanted state lets repeated calls work through several
    // requests for the same target, one for each call.
    if (each->state != HttpState::Processing || each->counted == counted || target(each->url) != wanted) continue;
    each->counted = counted;
    return;
  }
}

void HttpRequest::CloseConnections() {
  // The transfers end first, letting go of their replies, so that deleting the manager does not
  // reach them as network errors.
  for (Transfer* each : Transfer::all) each->End(HttpState::Aborted, "Request aborted");
  delete manager.data();
}

}  // namespace DravikEngine
