#include "net/dravik_network.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "config/settings.h"
#include "engine/runtime/loop.h"

namespace DravikEngine {

void DravikTransport::SetServer(std::uint16_t port) { SetClient(Settings::Get<std::string>("listen"), port); }

void DravikTransport::SetClient(std::string address, std::uint16_t port) {
  address_ = std::move(address);
  port_ = port;
}

DravikNetwork::DravikNetwork() = default;
DravikNetwork::~DravikNetwork() = default;

DravikNetwork* DravikNetwork::Get() {
  if (!instance) {
    if (DravikNetwork* found = Loop::Get().Find<DravikNetwork>()) found->Init();
  }
  return instance;
}

void DravikNetwork::OnCreate() {
  if (!instance) Init();
  instance == this ? KeepAcrossScenes() : Remove();
}

void DravikNetwork::Init() {
  instance = this;
  network.approve = std::bind_front(&DravikNetwork::ApprovalCheck, this);
  network.onClientConnect.Subscribe(*this, &DravikNetwork::OnClientConnect);
  network.onClientDisconnect.Subscribe(*this, &DravikNetwork::OnClientDisconnect);
  network.onMessage.Subscribe(*this, [this](ClientId sender, std::string_view name, ByteView payload) {
    messaging.ReceiveNetMessage(name, sender, payload);
  });
  network.onTick.Subscribe(*this, [this] {
    if (connected) onTick();
  });

  auth = Authenticator::Create(data.auth_type);
  auth->BecomeActive();
  Start(auth->Initialize());
}

bool DravikNetwork::StartServer(std::uint16_t port) {
  ListenOptions options = PrepareToListen(port);
  options.tls = {Settings::Get<std::string>("cert_file"), Settings::Get<std::string>("key_file")};
  if (options.tls->cert_file.empty() || options.tls->key_file.empty()) {
    Log::Error("The server cannot start: the settings \"cert_file\" and \"key_file\" must name its certificate");
    return false;
  }
  const bool started = network.StartServer(options);
  if (started) Log::Info("Start Server Port {}", port);
  return AfterListening(started);
}

bool DravikNetwork::StartHost(std::uint16_t port) {
  Log::Info("Host Server Port {}", port);
  return AfterListening(network.StartHost(PrepareToListen(port)));
}

ListenOptions DravikNetwork::PrepareToListen(std::uint16_t port) {
  Disconnect();
  transport.SetServer(port);
  return {Address(), Port()};
}

bool DravikNetwork::AfterListening(bool started) {
  started ? AfterConnected() : Log::Error("The server cannot start: {}", network.Error());
  return started;
}

void DravikNetwork::StartHostOffline() {
  Log::Info("Host Offline");
  Disconnect();
  offline_mode = true;
  AfterConnected();
}

void DravikNetwork::StartClient(const std::string& server_url, std::uint16_t port, Security security) {
  Log::Info("Join Server: {} {}", server_url, port);
  Disconnect();
  transport.SetClient(server_url, port);
  network.StartClient(Address(), Port(), security, ApprovalPayload(security));
}

// With TLS, the transport sends it only after the server's certificate has passed.
Bytes DravikNetwork::ApprovalPayload(Security security) {
  connection.user_id = auth->GetUserId();
  connection.username = auth->GetUsername();
  ConnectionData payload = connection;
  if (security == Security::Tls && data.auth_type == AuthenticatorType::Api && ApiClient::Get()) {
    payload.extra = NetworkTool::SerializeString(ApiClient::Get()->AccessToken());
  }
  return NetworkTool::NetSerialize(payload);
}

void DravikNetwork::Disconnect() {
  if (!IsActive()) return;
  Log::Info("Disconnect");
  network.Shutdown();
  AfterDisconnected();
}

// Only remote clients come here: a host's own is always let in, and in offline mode nothing listens.
bool DravikNetwork::ApprovalCheck(ClientId client_id, ByteView payload) const {
  const std::optional<ConnectionData> claim = NetworkTool::NetDeserialize<ConnectionData>(payload);
  if (!claim || claim->username.empty() || claim->user_id.empty()) return false;
  return !checkApproval || checkApproval(client_id, *claim);
}

void DravikNetwork::AfterConnected() {
  if (!std::exchange(connected, true)) onConnect();
}

void DravikNetwork::AfterDisconnected() {
  offline_mode = false;
  if (std::exchange(connected, false)) onDisconnect();
}

void DravikNetwork::OnClientConnect(ClientId client_id) {
  if (!IsServer()) return AfterConnected();
  Log::Info("Client Connected: {}", client_id);
  onClientJoin(client_id);
}

void DravikNetwork::OnClientDisconnect(ClientId client_id) {
  if (IsServer()) {
    Log::Info("Client Disconnected: {}", client_id);
    return onClientQuit(client_id);
  }
  Log::Warning("No connection to {}: {}", Address(), network.Error());
  AfterDisconnected();
}

}  // namespace DravikEngine
