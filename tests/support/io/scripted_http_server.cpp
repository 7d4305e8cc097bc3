/*
 * Takes plain or TLS connections on the test's Qt event loop, gathers bytes until a whole request
 * is there, records it and answers through the handlers that the test has registered. The listener
 * owns the sockets, the routes and the connections left unanswered, and the public class forwards
 * to it. A request is recorded before its handler runs. A silent reply parks the socket and marks
 * its URL as not counted, until Release counts it again and answers.
 */
#include "support/io/scripted_http_server.h"

#include <fmt/core.h>

#include <QNetworkProxy>
#include <QPointer>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <algorithm>

#include "base/text.h"
#include "support/io/loopback.h"

namespace DravikEngine::Testing {
namespace {

constexpr std::string_view kBlankLine = "\r\n\r\n";

// For a POST to `/auth?x=1` the routes `*`, `/auth` and `POST /auth` fit, and `GET /auth` does
// not.
bool Fits(const std::string& route, const RecordedRequest& request) {
  const std::string path = request.target.substr(0, request.target.find('?'));
  return route == "*" || route == path || route == request.method + " " + path;
}

// Nothing until `bytes` hold a whole request.
std::optional<RecordedRequest> ParseRequest(const std::string& bytes) {
  const std::size_t head_end = bytes.find(kBlankLine);
  if (head_end == std::string::npos) return std::nullopt;

  RecordedRequest request;
  const std::vector<std::string> lines = Text::Split(bytes.substr(0, head_end), '\n');
  // Splitting at the line feed leaves a carriage return on each line; here it sticks to the third
  // word, which is not used.
  const std::vector<std::string> words = Text::Split(lines[0], ' ');
  request.method = words.at(0);
  request.target = words.at(1);
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    const std::size_t colon = line->find(':');
    request.headers.emplace_back(line->substr(0, colon), Text::Trim(line->substr(colon + 1)));
  }
  request.body = bytes.substr(head_end + kBlankLine.size());
  request.raw = bytes;
  // With a Content-Length of 10 and 4 bytes of body so far, nothing is returned and the caller
  // tries again when more arrives. Without the header the length counts as 0, so the end of the
  // head completes the request.
  if (request.body.size() < std::stoul(request.Header("Content-Length").value_or("0"))) return std::nullopt;
  return request;
}

std::string_view ReasonFor(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// One request to a connection, so that no test depends on which connection was reused.
void Answer(QTcpSocket& socket, const ScriptedReply& reply) {
  if (reply.kind != ScriptedReply::Kind::HangUp) {
    // A reply cut short promises 100 bytes too many: the body `abc` is announced as 103 bytes, and
    // the client sees the connection close after 3.
    const std::size_t length = reply.body.size() + (reply.kind == ScriptedReply::Kind::CutShort ? 100 : 0);
    std::string text = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\n", reply.status, ReasonFor(reply.status));
    // A length scripted by the test takes the place of this one, so a test can also send a wrong
    // one.
    if (!FindHeader(reply.headers, "Content-Length")) text += fmt::format("Content-Length: {}\r\n", length);
    for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
    socket.write(QByteArray::fromStdString(text + "\r\n" + reply.body));
  }
  // Qt still writes out what is buffered before it closes. For HangUp nothing was written, so the
  // client gets no reply at all.
  socket.disconnectFromHost();
}

}  // namespace

class ScriptedHttpServer::Listener : public QTcpServer {
 public:
  Listener(ScriptedHttpServer& server, std::optional<TlsIdentity> tls) : tls(std::move(tls)), server_(server) {
    // Keeps a proxy set for the whole application from being used for listening.
    setProxy(QNetworkProxy::NoProxy);
  }

  struct Held {
    // Becomes null when the client hangs up and its socket is deleted, so Release can tell.
    QPointer<QTcpSocket> socket;
    std::string url;
  };

  // Fixed for the listener's life, so that the server returns to the same address after refusing
  // connections.
  const std::uint16_t port = FreePort();
  const std::optional<TlsIdentity> tls;
  std::vector<std::pair<std::string, Handler>> routes;
  std::vector<Held> held;

 private:
  // Overridden to make the socket here, so that encryption can start before any request is read.
  // The sockets are children of the listener and go with it at the latest.
  void incomingConnection(qintptr descriptor) override {
    QTcpSocket* socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    if (auto* secure = qobject_cast<QSslSocket*>(socket)) {
      secure->setPeerVerifyMode(QSslSocket::VerifyNone);
      secure->setLocalCertificate(QString::fromStdString(tls->cert_file));
      // The key type must be named and fits the EC keys that MakeCertificate makes.
      secure->setPrivateKey(QString::fromStdString(tls->key_file), QSsl::Ec);
      secure->startServerEncryption();
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer lives in the lambda, so each connection gathers its own bytes, however they are
    // split up on the way.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, bytes = std::string()]() mutable {
      bytes += socket->readAll().toStdString();
      if (const auto request = ParseRequest(bytes)) Serve(*socket, *request);
    });
  }

  void Serve(QTcpSocket& socket, const RecordedRequest& request) {
    server_.requests.push_back(request);
    // Searched from the back, so a test can override an earlier route, or a general `*`, by adding
    // another.
    const auto route = std::find_if(routes.rbegin(), routes.rend(), [&](auto& r) { return Fits(r.first, request); });
    // The handler is copied before the call, because it may add routes itself and thereby move the
    // vector's elements.
    const ScriptedReply reply = route == routes.rend() ? ScriptedReply{404} : Handler(route->second)(request);
    if (reply.kind != ScriptedReply::Kind::Silence) return Answer(socket, reply);
    // The target keeps its query, as SetCounted goes by the URL of the request.
    held.push_back({&socket, server_.Url(request.target)});
    HttpRequest::SetCounted(held.back().url, false);
  }

  ScriptedHttpServer& server_;
};

// Gives nothing for any other content type. Each part's name is taken to be the first quoted text
// in it.
std::vector<std::pair<std::string, std::string>> RecordedRequest::Form() const {
  const std::string type = Header("Content-Type").value_or("");
  const std::string_view prefix = "multipart/form-data; boundary=";
  if (!type.starts_with(prefix)) return {};

  std::vector<std::pair<std::string, std::string>> fields;
  // The opening boundary has no line break before it and is not matched, so the first match
  // already ends the first part. In a body with one field `a` holding `1`, the only match stands
  // right after the `1`; what follows the closing boundary yields no field.
  const std::string delimiter = "\r\n--" + type.substr(prefix.size());
  for (std::size_t begin = 0, end; (end = body.find(delimiter, begin)) != body.npos; begin = end + delimiter.size()) {
    const std::size_t name = body.find('"', begin) + 1;
    const std::size_t content = body.find(kBlankLine, begin) + kBlankLine.size();
    fields.emplace_back(body.substr(name, body.find('"', name) - name), body.substr(content, end - content));
  }
  return fields;
}

ScriptedHttpServer::ScriptedHttpServer(const std::optional<TlsIdentity>& tls)
    : listener_(std::make_unique<Listener>(*this, tls)) {
  Refuse(false);
}

ScriptedHttpServer::~ScriptedHttpServer() = default;

std::uint16_t ScriptedHttpServer::Port() const { return listener_->port; }

std::string ScriptedHttpServer::Address() const { return fmt::format("127.0.0.1:{}", Port()); }

std::string ScriptedHttpServer::Url(const std::string& path) const {
  return (listener_->tls ? "https://" : "http://") + Address() + path;
}

void ScriptedHttpServer::On(std::string route, ScriptedReply reply) {
  Handle(std::move(route), [reply](const RecordedRequest&) { return reply; });
}

void ScriptedHttpServer::Handle(std::string route, Handler handler) {
  listener_->routes.emplace_back(std::move(route), std::move(handler));
}

void ScriptedHttpServer::Release(const ScriptedReply& reply) {
  // The list is emptied first, so each parked request is answered once.
  for (const auto& [socket, url] : std::exchange(listener_->held, {})) {
    if (!socket) continue;
    // Counted before the answer goes out, so that the request is under way again while the reply
    // travels.
    HttpRequest::SetCounted(url, true);
    Answer(*socket, reply);
  }
}

void ScriptedHttpServer::Refuse(bool refuse) {
  if (refuse) {
    // Stops only the listening; connections already accepted go on.
    listener_->close();
  } else if (!listener_->isListening() && !listener_->listen(QHostAddress::LocalHost, Port())) {
    throw std::runtime_error("cannot listen on " + Address());
  }
}

// Matches like the routing does, but over the recorded requests, so clearing `requests` starts the
// count anew.
int ScriptedHttpServer::Count(const std::string& route) const {
  return static_cast<int>(std::ranges::count_if(requests, [&](const auto& request) { return Fits(route, request); }));
}

}  // namespace DravikEngine::Testing
