// Transport: reliable, ordered, named messages between a server and its clients, over one WebSocket each.
//
// A client's first message is its approval payload. The server closes the socket, or answers with the client's id in
// 8 little-endian bytes. Every later message is one byte giving the name's length, the name in ASCII, and the payload.
//
// Events are raised between frames, never inside a call to the transport, and their handlers may call anything on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/event.h"
#include "engine/io/transport_limits.h"

namespace DravikEngine {

using ClientId = std::uint64_t;

// The server's id, and that of a host's own client.
inline constexpr ClientId kServerId = 0;

// With Tls, the server must prove its name by a certificate that the system's authorities or `ca_file` vouch for.
enum class Security { Tls, Plain };

// PEM files: the certificate, followed by any intermediate ones, and its private key.
struct TlsIdentity {
  std::filesystem::path cert_file;
  std::filesystem::path key_file;
};

// What a server may say as it closes a client: a code of the range that WebSocket leaves to applications, and a
// sentence. The client finds them in CloseCode() and Error().
struct Farewell {
  static constexpr std::uint16_t kFirstCode = 4000;
  static constexpr std::uint16_t kLastCode = 4999;

  std::uint16_t code = 0;  // 0 for none.
  std::string reason;
};

struct ListenOptions {
  std::string address;
  std::uint16_t port = 0;  // 0 for any that is free.
  std::optional<TlsIdentity> tls;
};

class Transport {
 public:
  static constexpr int kTickRate = 30;

  Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;
  ~Transport();

  // Each start first shuts down what was running. A host is a server with a client of its own, whose id is 0.
  // A failure leaves the transport stopped, and its reason in Error().
  [[nodiscard]] bool StartServer(const ListenOptions& options);
  [[nodiscard]] bool StartHost(const ListenOptions& options);

  // Ends in onClientConnect with the id given, or in onClientDisconnect.
  void StartClient(const std::string& host, std::uint16_t port, Security security, Bytes approval_payload);

  // Closes every connection, after what has been sent on it. Raises nothing.
  void Shutdown();

  // Server only. onClientDisconnect follows. A farewell goes to the client in the closing handshake.
  void DisconnectClient(ClientId client, const Farewell& farewell = {});

  // A client can only reach kServerId. A message for somebody who is not connected is dropped.
  // Throws DataError for a name or payload beyond the limits.
  void Send(ClientId target, std::string_view name, ByteView payload);

  bool IsServer() const;
  bool IsClient() const;  // Connecting or connected.
  bool IsConnectedClient() const;

  // Whether this is a client connected to a server whose certificate has been checked.
  bool IsCheckedTls() const;

  ClientId LocalClientId() const;

  // A server's approved clients, in order of id.
  std::vector<ClientId> ConnectedClientIds() const;

  std::uint16_t ListeningPort() const;

  // The address under which a server counts the client against `address_bounds`: its IP address, or the /64 network
  // of an IPv6 one. None for an address that they do not cover, and for a client that is not connected. It is known
  // from the approval on.
  std::optional<std::string> BoundedAddress(ClientId client) const;

  // Connections of this process that hold a descriptor, however far each has come.
  static int CountOpenConnections();

  // Seconds since the start.
  double LocalTime() const;

  // Why the last start failed, or why this client's connection ended: the server's own reason, where it gave one.
  const std::string& Error() const;

  // On a client, the code of Farewell that its server gave as it closed the connection; 0 for none.
  std::uint16_t CloseCode() const { return close_code_; }

  // On a client, the descriptor of its socket from the moment that it has one until the connection ends, however far
  // the connection has come.
  std::optional<int> ClientSocket() const;

  // Decides on each new connection. Without it, all are approved.
  std::function<bool(ClientId, ByteView)> approve;

  // On a server, for each approved remote client. On a client, for its own connection; there onClientDisconnect also
  // ends an attempt that failed, and the transport has already stopped.
  Event<ClientId> onClientConnect;
  Event<ClientId> onClientDisconnect;

  // Sender, name and payload. The views last as long as the call.
  Event<ClientId, std::string_view, ByteView> onMessage;

  // kTickRate times a second while started, in a frame of the loop.
  Event<> onTick;

  // Read at each start.
  TransportTimeouts timeouts;

  // The most connections that this process keeps open at once, however far each has come: a server closes a newcomer
  // beyond them as soon as it is accepted, so that the descriptors that the rest of its work needs stay free. Read at
  // each start.
  int max_connections = std::numeric_limits<int>::max();

  // What one address may hold of a server. A newcomer beyond them is closed as soon as it is accepted. Read at each
  // start; an address in them that cannot be read ends the start.
  AddressBounds address_bounds;

  // For tests, whose clock stands still while a client looks up its server's name and reaches it.
  static int CountDialling();

 private:
  class Session;
  class ServerSession;
  class ClientSession;

  bool Listen(const ListenOptions& options, bool with_local_client);
  Session* Running() const;

  // At most one is set. They belong to Qt's object tree, and delete themselves when closed.
  ServerSession* server_ = nullptr;
  ClientSession* client_ = nullptr;
  std::string error_;
  std::uint16_t close_code_ = 0;
};

}  // namespace DravikEngine
