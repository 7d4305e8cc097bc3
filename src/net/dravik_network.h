// DravikNetwork: this process's place in the network, as dedicated server, host, client, or offline host. It also owns
// the message service and the authenticator. The first one made is kept across scenes; a later one removes itself.
#pragma once

#include <memory>

#include "config/network_data.h"
#include "engine/runtime/component.h"
#include "net/connection_data.h"
#include "net/network_messaging.h"

namespace DravikEngine {

class Authenticator;

// The end point of the next start, or of the running one.
class DravikTransport {
 public:
  // Listens on the address in the setting `listen`.
  void SetServer(std::uint16_t port);

  // A name stays a name: the certificate is checked against it, and the socket looks it up without holding the game.
  void SetClient(std::string address, std::uint16_t port);

  const std::string& GetAddress() const { return address_; }
  std::uint16_t GetPort() const { return port_; }

 private:
  std::string address_;
  std::uint16_t port_ = 0;
};

class DravikNetwork : public Component {
 public:
  using ApprovalEvent = std::function<bool(ClientId, const ConnectionData&)>;

  DravikNetwork();
  ~DravikNetwork() override;

  // Null when no scene has held one.
  static DravikNetwork* Get();

  // Each start first ends the role before it. One that fails logs one line with the reason, and raises nothing.
  // A dedicated server speaks TLS, by the settings `cert_file` and `key_file`; a host in the app has no certificate.
  bool StartServer(std::uint16_t port);
  bool StartHost(std::uint16_t port);
  void StartHostOffline();

  // Security::Plain is for joining a host in the app. The account's token goes only to a server that proved its name.
  void StartClient(const std::string& server_url, std::uint16_t port, Security security = Security::Tls);

  void Disconnect();

  // For the starts from now on that carry no token.
  void SetConnectionExtraData(Bytes bytes) { connection.extra = std::move(bytes); }
  void SetConnectionExtraData(std::string_view text) { connection.extra = NetworkTool::SerializeString(text); }
  template <Record T>
  void SetConnectionExtraData(const T& record) {
    connection.extra = NetworkTool::NetSerialize(record);
  }

  bool IsActive() const { return IsServer() || IsClient(); }
  bool IsConnected() const { return IsServer() || network.IsConnectedClient(); }
  bool IsConnecting() const { return IsActive() && !IsConnected(); }
  bool IsOnline() const { return !offline_mode && IsActive(); }
  bool IsServer() const { return offline_mode || network.IsServer(); }
  bool IsClient() const { return offline_mode || network.IsClient(); }
  bool IsHost() const { return IsClient() && IsServer(); }

  ClientId ClientID() const { return network.LocalClientId(); }
  static constexpr ClientId ServerID() { return kServerId; }
  int CountClients() const { return offline_mode ? 1 : static_cast<int>(GetClientsIds().size()); }
  std::vector<ClientId> GetClientsIds() const { return network.ConnectedClientIds(); }

  const std::string& Address() const { return transport.GetAddress(); }
  std::uint16_t Port() const { return transport.GetPort(); }

  // Seconds since the start. The protocol carries no clock, so a client knows no other than its own.
  double LocalTime() const { return network.LocalTime(); }
  double ServerTime() const { return network.LocalTime(); }
  static constexpr float DeltaTick() { return 1.0f / DravikEngine::Transport::kTickRate; }

  static constexpr std::size_t MsgSizeMax() { return kMaxPayloadBytes; }
  static constexpr std::size_t MsgSize() { return kMaxPayloadBytes; }

  DravikEngine::Transport& Network() { return network; }
  DravikTransport& Transport() { return transport; }
  NetworkMessaging& Messaging() { return messaging; }
  Authenticator& Auth() { return *auth; }

  const NetworkData& data = NetworkData::Get(0);
  const NetworkData& data2 = NetworkData::Get(1);

  Event<> onTick;
  Event<> onConnect;
  Event<> onDisconnect;

  // On a server, for remote clients.
  Event<ClientId> onClientJoin;
  Event<ClientId> onClientQuit;

  // The last word on a client whose claim is well formed.
  ApprovalEvent checkApproval;

 protected:
  void OnCreate() override;

 private:
  void Init();
  ListenOptions PrepareToListen(std::uint16_t port);
  bool AfterListening(bool started);
  Bytes ApprovalPayload(Security security);
  bool ApprovalCheck(ClientId client_id, ByteView payload) const;
  void AfterConnected();
  void AfterDisconnected();
  void OnClientConnect(ClientId client_id);
  void OnClientDisconnect(ClientId client_id);

  static inline Ref<DravikNetwork> instance;

  DravikEngine::Transport network;
  DravikTransport transport;
  NetworkMessaging messaging{*this};
  std::unique_ptr<Authenticator> auth;
  ConnectionData connection;
  bool offline_mode = false;
  bool connected = false;
};

}  // namespace DravikEngine
