#include "net/network_messaging.h"

#include "base/log.h"
#include "net/dravik_network.h"

namespace DravikEngine {

NetworkMessaging* NetworkMessaging::Get() {
  DravikNetwork* network = DravikNetwork::Get();
  return network ? &network->Messaging() : nullptr;
}

void NetworkMessaging::ReceiveNetMessage(std::string_view name, ClientId sender, ByteView payload) {
  if (IsOnline()) Deliver(name, sender, payload);
}

void NetworkMessaging::Send(std::string_view name, const Clients& targets, const ByteWriter& writer) {
  for (const ClientId target : targets) Send(name, target, writer);
}

void NetworkMessaging::SendBytes(std::string_view name, const Targets& targets, ByteView bytes) {
  if (targets.is_list_ && !IsServer()) return;
  for (const ClientId target : targets.ids_) Transmit(name, target, bytes);
}

void NetworkMessaging::Forward(std::string_view name, const Targets& targets, const ByteReader& reader) {
  if (IsServer() && IsOnline()) SendBytes(name, targets, reader.Whole());
}

void NetworkMessaging::ForwardAll(std::string_view name, ClientId source, const ByteReader& reader) {
  Clients others = ClientList();
  std::erase_if(others, [&](ClientId id) { return id == source || id == ClientID(); });
  Forward(name, others, reader);
}

void NetworkMessaging::Transmit(std::string_view name, ClientId target, ByteView payload) {
  if (IsOnline()) {
    network.Network().Send(target, name, payload);
  } else if (target == ClientID()) {
    Deliver(name, target, Bytes(payload.begin(), payload.end()));
  }
}

void NetworkMessaging::Deliver(std::string_view name, ClientId sender, ByteView payload) {
  const auto found = msg_dict.find(name);
  if (found == msg_dict.end() || !found->second) return;
  const Handler handler = found->second;  // It may replace or remove itself.
  WireReader reader(payload);
  try {
    handler(sender, reader);
  } catch (const DataError& error) {
    Log::Warning("Dropped a \"{}\" message from {}: {}", name, sender, error.what());
  }
}

bool NetworkMessaging::IsOnline() const { return network.IsOnline(); }
bool NetworkMessaging::IsServer() const { return network.IsServer(); }
ClientId NetworkMessaging::ClientID() const { return network.ClientID(); }
NetworkMessaging::Clients NetworkMessaging::ClientList() const { return network.GetClientsIds(); }

}  // namespace DravikEngine
