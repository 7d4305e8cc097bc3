#include "engine/io/transport.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QPointer>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <unordered_map>

#include "base/log.h"
#include "base/record.h"
#include "engine/io/data_folder.h"
#include "engine/io/front_door.h"
#include "engine/io/socket_policy.h"
#include "engine/runtime/wait.h"

namespace DravikEngine {
namespace {

using Milliseconds = std::chrono::milliseconds;

constexpr std::size_t kMaxMessageBytes = 1 + kMaxNameBytes + kMaxPayloadBytes;

// Strangers whose handshake is out of time, closed in one sweep. Closing one costs as much as its handshake did, and a
// crowd of them, come at once, would hold the matches up if all were closed together.
constexpr int kStrangersEndedPerSweep = 256;

// Key exchanges of a server's handshakes, best first.
constexpr const char* kTlsGroups = "X25519:P-256";

// How often time-outs are looked at, as a part of the shortest one. Each look visits every connection, which for a
// server with thousands of players is not free.
constexpr int kSweepsPerTimeout = 8;

ByteView View(const QByteArray& bytes) { return AsBytes({bytes.data(), static_cast<std::size_t>(bytes.size())}); }

bool IsValidName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxNameBytes &&
         std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~'; });
}

QByteArray Frame(std::string_view name, ByteView payload) {
  if (!IsValidName(name)) throw DataError("not a valid message name");
  if (payload.size() > kMaxPayloadBytes) throw DataError(fmt::format("more than {} bytes to send", kMaxPayloadBytes));
  QByteArray message;
  message.reserve(1 + std::ssize(name) + std::ssize(payload));
  message.append(static_cast<char>(name.size())).append(QByteArrayView(name)).append(QByteArrayView(payload));
  return message;
}

struct Message {
  std::string_view name;
  ByteView payload;
};

std::optional<Message> Unframe(ByteView bytes) {
  if (bytes.empty() || bytes.size() <= bytes[0]) return std::nullopt;
  const Message message{AsText(bytes.subspan(1, bytes[0])), bytes.subspan(1 + bytes[0])};
  if (!IsValidName(message.name) || message.payload.size() > kMaxPayloadBytes) return std::nullopt;
  return message;
}

QSslConfiguration ServerTls(const TlsIdentity& identity) {
  const auto chain = QSslCertificate::fromData(QByteArray::fromStdString(Files::Read(identity.cert_file)));
  if (chain.isEmpty()) throw DataError(fmt::format("{}: holds no certificate", identity.cert_file.string()));
  const QSslKey key(QByteArray::fromStdString(Files::Read(identity.key_file)), chain.first().publicKey().algorithm());
  if (key.isNull()) throw DataError(fmt::format("{}: holds no key for the certificate", identity.key_file.string()));

  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setProtocol(QSsl::TlsV1_2OrLater);
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  tls.setCaCertificates({});
  tls.setLocalCertificateChain(chain);
  tls.setPrivateKey(key);
  // The quickest key exchanges, which every client has. Left to itself the server prefers a larger curve that costs
  // it ten times as much for each handshake, and that a stranger's flood of handshakes makes it pay over and over.
  tls.setBackendConfigurationOption("Groups", QByteArray(kTlsGroups));
  return tls;
}

// One connection, seen from either end. It holds the peer to the limits, and reports its own end once, from the
// event loop. Its handlers may discard it.
class Link : public QObject {
 public:
  // `age` is how long the peer has been waiting already.
  explicit Link(const TransportTimeouts& timeouts, Milliseconds age = {})
      : QObject(QCoreApplication::instance()), timeouts_(timeouts), age_(age) {
    ++alive;
  }

  ~Link() override {
    ended_ = true;
    delete web_.data();  // It says goodbye as it goes, and this link must still be whole to hear it.
    --alive;
  }

  // In this process. Each holds a descriptor until it is deleted, which for a closed one is a moment later.
  static inline int alive = 0;

  // Says no more, closes the socket after what was sent (at once if the link has failed), and deletes itself.
  void Discard() {
    discarded_ = true;
    if (std::exchange(ended_, true) || !web_ || web_->state() != QAbstractSocket::ConnectedState) {
      // Not before the socket's own call, in which this may be, has returned.
      QMetaObject::invokeMethod(this, &Link::Abort, Qt::QueuedConnection);
      return;
    }
    connect(web_, &QWebSocket::disconnected, this, &QObject::deleteLater);
    QTimer::singleShot(timeouts_.linger, this, &Link::Abort);
    if (farewell_.code == 0) return web_->close();
    web_->close(static_cast<QWebSocketProtocol::CloseCode>(farewell_.code), QString::fromStdString(farewell_.reason));
  }

  // What Discard() is to say.
  void SayOnClosing(Farewell farewell) { farewell_ = std::move(farewell); }

  // What the peer said as it closed, if it gave a code of Farewell's range.
  Farewell PeersFarewell() const {
    if (!web_) return {};
    const auto code = static_cast<std::uint16_t>(web_->closeCode());
    if (code < Farewell::kFirstCode || code > Farewell::kLastCode) return {};
    return {code, web_->closeReason().toStdString()};
  }

  // The two layers come in either order: a server has the TCP socket first, a client the WebSocket.
  void Attach(QTcpSocket* socket) {
    socket_ = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, [this] {
      silence_ = {};
      unheard_ = {};
      pinged_at_.reset();
      CheckUnread();  // Pings are answered unseen, so even a peer that gets no messages can let bytes pile up.
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this] { EndAfterReading(socket_->errorString()); });
    connect(socket, &QTcpSocket::disconnected, this, [this] { EndAfterReading("the connection was closed"); });
  }

  void Attach(QWebSocket* web) {
    web_ = web;
    web->setParent(this);
    if (socket_) socket_->setParent(web);
    LimitMessages(kMaxApprovalBytes);
    connect(web, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& bytes) {
      if (!ended_) on_message(View(bytes));
    });
    connect(web, &QWebSocket::textMessageReceived, this, [this] { End("a malformed message"); });
    connect(web, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { EndAfterReading(web_->errorString()); });
    connect(web, &QWebSocket::aboutToClose, this, [this] { End("the connection was closed"); });
    connect(web, &QWebSocket::disconnected, this, [this] { EndAfterReading("the connection was closed"); });
  }

  void Approve() {
    approved_ = true;
    LimitMessages(kMaxMessageBytes);
  }
  bool IsApproved() const { return approved_; }

  std::optional<int> Descriptor() const {
    if (!socket_ || socket_->socketDescriptor() < 0) return std::nullopt;
    return static_cast<int>(socket_->socketDescriptor());
  }

  void Send(const QByteArray& message) {
    if (ended_) return;
    web_->sendBinaryMessage(message);
    CheckUnread();
  }

  // Time is counted in sweeps, so that a stall of this process is not held against the peer. A stranger whose time
  // is up is ended only while `strangers_to_end` lasts, and otherwise in a later sweep.
  void Sweep(Milliseconds passed, int& strangers_to_end) {
    if (ended_) return;
    age_ += passed;
    silence_ += passed;
    unheard_ += passed;
    if (!approved_) {
      if (age_ > timeouts_.handshake && strangers_to_end > 0) {
        --strangers_to_end;
        End("no handshake in time");
      }
    } else if (pinged_at_) {
      if (age_ - *pinged_at_ >= timeouts_.ping_answer) End("no answer to a ping");
    } else if (silence_ >= timeouts_.ping_after) {
      if (unheard_ < timeouts_.ping_unheard_after) silence_ = std::min(silence_, SinceAcknowledged());
      if (silence_ < timeouts_.ping_after) return;
      pinged_at_ = age_;
      web_->ping();
    }
  }

  void End(std::string why) {
    if (std::exchange(ended_, true)) return;
    const auto report = [this, why] {
      if (!discarded_) on_end(why);
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
  }

  std::function<void(ByteView)> on_message;
  std::function<void(const std::string&)> on_end;

 private:
  // A peer's last words and its goodbye may come in one packet, and the WebSocket reads a moment after the socket.
  void EndAfterReading(const QString& why) {
    const auto end = [this, why] { End(why.toStdString()); };
    QMetaObject::invokeMethod(this, end, Qt::QueuedConnection);
  }

  void LimitMessages(std::size_t bytes) {
    web_->setMaxAllowedIncomingFrameSize(bytes);
    web_->setMaxAllowedIncomingMessageSize(bytes);
  }

  // Since the peer's system last acknowledged what was sent to it, where this one tells. Such a peer is reachable,
  // and a ping would tell no more: a player's program mostly listens while the other player acts, and pinging each
  // of them every few seconds would cost a server with many players as much as their matches.
  Milliseconds SinceAcknowledged() const {
#ifdef __linux__
    tcp_info info{};
    socklen_t size = sizeof info;
    if (socket_ &&
        getsockopt(static_cast<int>(socket_->socketDescriptor()), IPPROTO_TCP, TCP_INFO, &info, &size) == 0) {
      return Milliseconds(info.tcpi_last_ack_recv);
    }
#endif
    return Milliseconds::max();
  }

  void CheckUnread() {
    if (!socket_) return;
    const auto* tls = qobject_cast<QSslSocket*>(socket_);
    const auto unread = static_cast<std::size_t>(socket_->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0));
    if (unread > kMaxUnreadBytes) End("too much was left unread");
  }

  void Abort() {
    if (socket_) socket_->abort();
    deleteLater();
  }

  const TransportTimeouts timeouts_;
  QPointer<QTcpSocket> socket_;
  QPointer<QWebSocket> web_;
  Milliseconds age_{};
  Milliseconds silence_{};  // Since the peer was last heard from or acknowledged what was sent.
  Milliseconds unheard_{};  // Since it was last heard from.
  std::optional<Milliseconds> pinged_at_;
  bool approved_ = false;
  bool ended_ = false;
  bool discarded_ = false;
  Farewell farewell_;
};

using LinkPtr = std::unique_ptr<Link, decltype([](Link* link) { link->Discard(); })>;

}  // namespace

// One run of the transport, from its start to its shutdown. Whatever raises an event may find the session closed
// afterwards, and the transport gone; the session itself lasts until control is back in the event loop.
class Transport::Session : public QObject, public Owner {
 public:
  explicit Session(Transport& transport)
      : QObject(QCoreApplication::instance()), transport_(transport), timeouts_(transport.timeouts) {
    const Milliseconds shortest = std::min({timeouts_.handshake, timeouts_.ping_after, timeouts_.ping_answer});
    const Milliseconds interval = std::max(shortest / kSweepsPerTimeout, Milliseconds(1));
    connect(&sweeper_, &QTimer::timeout, this, [this, interval] { Sweep(interval); });
    sweeper_.start(interval);
    Start(Repeat(0, 1.0 / kTickRate, [this] { transport_.onTick(); }));
  }

  virtual void Close() {
    closed_ = true;
    sweeper_.stop();
    EndLifetime();
    deleteLater();
  }

  virtual void Send(ClientId target, const QByteArray& message) = 0;

  const double started_at = Time::Now();

 protected:
  virtual void Sweep(Milliseconds passed) = 0;

  void Deliver(Link& link, ClientId sender, ByteView bytes) {
    const std::optional<Message> message = Unframe(bytes);
    message ? Raise(sender, *message) : link.End("a malformed message");
  }

  // An exception must not pass through Qt, and one bad message must not end the others' games.
  void Raise(ClientId sender, const Message& message) {
    try {
      transport_.onMessage(sender, message.name, message.payload);
    } catch (const DataError& error) {
      Log::Warning("A message from client {} was dropped: {}", sender, error.what());
    }
  }

  Transport& transport_;
  const TransportTimeouts timeouts_;
  bool closed_ = false;

 private:
  QTimer sweeper_;
};

class Transport::ServerSession : public Session {
 public:
  ServerSession(Transport& transport, bool has_local_client) : Session(transport), has_local_client(has_local_client) {}

  // Throws DataError.
  void Listen(const ListenOptions& options, const AddressBounds& bounds, int max_connections) {
    if (options.tls) tls_ = ServerTls(*options.tls);
    front_door_ = std::make_unique<FrontDoor>(
        bounds, max_connections, timeouts_.handshake, [] { return Link::alive; },
        [this](FrontDoor::Newcomer newcomer) { Accept(newcomer); });
    front_door_->Listen(options.address, options.port);
  }

  void Close() override {
    Session::Close();
    front_door_.reset();
    peers_.clear();
  }

  void Send(ClientId target, const QByteArray& message) override {
    if (target == kServerId && has_local_client) {
      Later([this, message] { Raise(kServerId, *Unframe(View(message))); });
    } else if (const auto peer = peers_.find(target); peer != peers_.end() && peer->second.link->IsApproved()) {
      peer->second.link->Send(message);
    }
  }

  void Disconnect(ClientId client, const Farewell& farewell) {
    if (const auto peer = peers_.find(client); peer != peers_.end()) peer->second.link->SayOnClosing(farewell);
    if (Forget(client)) Later([this, client] { transport_.onClientDisconnect(client); });
  }

  std::vector<ClientId> ClientIds() const {
    std::vector<ClientId> ids;
    if (has_local_client) ids.push_back(kServerId);
    for (const auto& [id, peer] : peers_) {
      if (peer.link->IsApproved()) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  std::uint16_t Port() const { return front_door_ ? front_door_->Port() : 0; }

  std::optional<std::string> BoundedAddress(ClientId client) const {
    const auto peer = peers_.find(client);
    if (peer == peers_.end() || !front_door_->IsBounded(peer->second.address)) {
      return std::nullopt;
    }
    return peer->second.address.ToString();
  }

  const bool has_local_client;

 private:
  struct Peer {
    LinkPtr link;
    PeerAddress address;
  };

  void Later(std::function<void()> action) {
    const auto unless_closed = [this, action = std::move(action)] {
      if (!closed_) action();
    };
    QMetaObject::invokeMethod(this, unless_closed, Qt::QueuedConnection);
  }

  // A newcomer that has spoken: only now does it get TLS and WebSocket state.
  void Accept(const FrontDoor::Newcomer& newcomer) {
    const ClientId id = ++last_id_;
    LinkPtr link(new Link(timeouts_, newcomer.waited));
    QTcpSocket* socket = tls_ ? new QSslSocket(link.get()) : new QTcpSocket(link.get());
    if (!socket->setSocketDescriptor(newcomer.descriptor)) {
      close(newcomer.descriptor);
      return front_door_->Left(newcomer.address, false);
    }

    link->Attach(socket);
    link->on_message = [this, id, &self = *link](ByteView bytes) {
      self.IsApproved() ? Deliver(self, id, bytes) : Decide(self, id, bytes);
    };
    link->on_end = [this, id](const std::string&) {
      if (Forget(id)) transport_.onClientDisconnect(id);
    };
    QWebSocketServer* upgrader = Upgrader(*link);
    peers_[id] = {std::move(link), newcomer.address};

    if (auto* secure = qobject_cast<QSslSocket*>(socket)) {
      secure->setSslConfiguration(*tls_);
      secure->startServerEncryption();
    }
    upgrader->handleConnection(socket);
  }

  // One for each connection, for as long as its upgrade takes: an upgrader asks which socket has spoken by walking
  // all that it upgrades, and a crowd of them would make each step of each handshake cost as much as all of them.
  static QWebSocketServer* Upgrader(Link& link) {
    auto* upgrader = new QWebSocketServer("", QWebSocketServer::NonSecureMode, &link);
    upgrader->setHandshakeTimeout(-1);  // Each link keeps its own deadline, which covers the approval too.
    connect(upgrader, &QWebSocketServer::newConnection, &link, [&link, upgrader] {
      if (QWebSocket* web = upgrader->nextPendingConnection()) link.Attach(web);
      upgrader->deleteLater();
    });
    return upgrader;
  }

  void Decide(Link& link, ClientId id, ByteView payload) {
    const auto approve = transport_.approve;
    const bool approved = !approve || approve(id, payload);
    if (!approved) Forget(id);
    if (!peers_.contains(id)) return;

    ByteWriter answer;
    answer.WriteFixed(id);
    link.Approve();
    front_door_->Approved(peers_.at(id).address);
    link.Send(QByteArrayView(answer.View()).toByteArray());
    transport_.onClientConnect(id);
  }

  // Whether the peer had been approved.
  bool Forget(ClientId id) {
    const auto peer = peers_.extract(id);
    if (!peer) return false;
    const bool was_approved = peer.mapped().link->IsApproved();
    if (front_door_) front_door_->Left(peer.mapped().address, was_approved);
    return was_approved;
  }

  void Sweep(Milliseconds passed) override {
    int strangers_to_end = kStrangersEndedPerSweep;
    for (auto& [id, peer] : peers_) peer.link->Sweep(passed, strangers_to_end);
    front_door_->Sweep(passed);
  }

  std::unique_ptr<FrontDoor> front_door_;  // Before the peers, whose departures it counts.
  std::optional<QSslConfiguration> tls_;
  std::unordered_map<ClientId, Peer> peers_;
  ClientId last_id_ = kServerId;
};

class Transport::ClientSession : public Session {
 public:
  ClientSession(Transport& transport, Security security) : Session(transport), security(security) {
    link_->on_message = [this](ByteView bytes) { id ? Deliver(*link_, kServerId, bytes) : TakeId(bytes); };
    link_->on_end = [this](const std::string& why) {
      // Read once the closing handshake is over: the server's words come with it.
      const Farewell farewell = link_->PeersFarewell();
      transport_.close_code_ = farewell.code;
      transport_.error_ = farewell.code != 0 && !farewell.reason.empty() ? farewell.reason : why;
      transport_.Shutdown();
      transport_.onClientDisconnect(id.value_or(kServerId));
    };
  }

  void Dial(const std::string& host, std::uint16_t port, const Bytes& approval_payload) {
    SetDialling(true);
    QUrl url;
    url.setScheme(security == Security::Tls ? "wss" : "ws");
    url.setHost(QString::fromStdString(host));
    url.setPort(port);
    if (!url.isValid() || url.host().isEmpty()) return link_->End("not a valid server address");

    auto* web = new QWebSocket;
    link_->Attach(web);
    try {
      if (security == Security::Tls) web->setSslConfiguration(SocketPolicy::ClientTls());
    } catch (const DataError& error) {
      return link_->End(error.what());
    }
    web->setProxy(SocketPolicy::ProxyFor(url));
    connect(web, &QWebSocket::connected, this, [this, payload = QByteArrayView(approval_payload).toByteArray()] {
      if (!closed_) link_->Send(payload);
    });
    web->open(url);

    auto* socket = web->findChild<QTcpSocket*>();
    if (!socket) return link_->End(web->errorString().toStdString());
    link_->Attach(socket);
    connect(socket, &QTcpSocket::connected, this, [this] { SetDialling(false); });
  }

  void Close() override {
    Session::Close();
    SetDialling(false);
    link_.reset();
  }

  void Send(ClientId target, const QByteArray& message) override {
    if (id && target == kServerId) link_->Send(message);
  }

  std::optional<int> Descriptor() const { return link_ ? link_->Descriptor() : std::nullopt; }

  static inline int dialling_count = 0;

  const Security security;
  std::optional<ClientId> id;

 private:
  void SetDialling(bool dialling) { dialling_count += dialling - std::exchange(dialling_, dialling); }

  void TakeId(ByteView bytes) {
    const ClientId given = bytes.size() == sizeof given ? ByteReader(bytes).ReadFixed<ClientId>() : kServerId;
    if (given == kServerId) return link_->End("a malformed message");
    id = given;
    link_->Approve();
    transport_.onClientConnect(given);
  }

  void Sweep(Milliseconds passed) override {
    int may_end = 1;
    link_->Sweep(passed, may_end);
  }

  LinkPtr link_{new Link(timeouts_)};
  bool dialling_ = false;
};

Transport::Transport() = default;
Transport::~Transport() { Shutdown(); }

bool Transport::StartServer(const ListenOptions& options) { return Listen(options, false); }
bool Transport::StartHost(const ListenOptions& options) { return Listen(options, true); }

bool Transport::Listen(const ListenOptions& options, bool with_local_client) {
  Shutdown();
  error_.clear();
  server_ = new ServerSession(*this, with_local_client);
  try {
    server_->Listen(options, address_bounds, max_connections);
  } catch (const DataError& error) {
    error_ = error.what();
    Shutdown();
  }
  return IsServer();
}

void Transport::StartClient(const std::string& host, std::uint16_t port, Security security, Bytes approval_payload) {
  Shutdown();
  error_.clear();
  close_code_ = 0;
  client_ = new ClientSession(*this, security);
  client_->Dial(host, port, approval_payload);
}

void Transport::Shutdown() {
  if (server_) std::exchange(server_, nullptr)->Close();
  if (client_) std::exchange(client_, nullptr)->Close();
}

void Transport::DisconnectClient(ClientId client, const Farewell& farewell) {
  if (server_) server_->Disconnect(client, farewell);
}

void Transport::Send(ClientId target, std::string_view name, ByteView payload) {
  const QByteArray message = Frame(name, payload);
  if (Session* session = Running()) session->Send(target, message);
}

Transport::Session* Transport::Running() const { return server_ ? static_cast<Session*>(server_) : client_; }

bool Transport::IsServer() const { return server_ != nullptr; }
bool Transport::IsClient() const { return client_ || (server_ && server_->has_local_client); }
bool Transport::IsConnectedClient() const { return client_ ? client_->id.has_value() : IsClient(); }
bool Transport::IsCheckedTls() const { return client_ && client_->id && client_->security == Security::Tls; }
ClientId Transport::LocalClientId() const { return client_ ? client_->id.value_or(kServerId) : kServerId; }

std::vector<ClientId> Transport::ConnectedClientIds() const {
  return server_ ? server_->ClientIds() : std::vector<ClientId>();
}

std::uint16_t Transport::ListeningPort() const { return server_ ? server_->Port() : 0; }

std::optional<std::string> Transport::BoundedAddress(ClientId client) const {
  return server_ ? server_->BoundedAddress(client) : std::nullopt;
}

std::optional<int> Transport::ClientSocket() const { return client_ ? client_->Descriptor() : std::nullopt; }

int Transport::CountOpenConnections() { return Link::alive + FrontDoor::CountWaitingEverywhere(); }
double Transport::LocalTime() const { return Running() ? Time::Now() - Running()->started_at : 0; }
const std::string& Transport::Error() const { return error_; }
int Transport::CountDialling() { return ClientSession::dialling_count; }

}  // namespace DravikEngine
