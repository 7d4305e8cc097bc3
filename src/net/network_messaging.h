// NetworkMessaging: named messages between the match server and its clients, with one handler for each name.
//
// Every message is delivered reliably, whole and in order. In offline mode there are no sockets: a message for this
// process is handed to its handler inside the send, over the same bytes, and that handler may send in turn.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/binary.h"
#include "engine/io/transport.h"

namespace DravikEngine {

class DravikNetwork;

// The payload of "action" and "refresh": a GameAction code, then its record if it has one. Throws DataError above 1
// MiB.
template <class... Records>
WireWriter TaggedMessage(std::uint16_t tag, const Records&... record) {
  WireWriter writer(128, kMaxPayloadBytes);
  writer.Write(tag, record...);
  return writer;
}

class NetworkMessaging {
 public:
  // A DataError that a handler lets out ends the handling of that message, and nothing else.
  using Handler = std::function<void(ClientId sender, WireReader& reader)>;
  using Clients = std::vector<ClientId>;

  // One client, or a list. Only a server sends to a list.
  class Targets {
   public:
    Targets(ClientId client) : ids_{client} {}
    Targets(Clients clients) : ids_(std::move(clients)), is_list_(true) {}

   private:
    friend class NetworkMessaging;
    Clients ids_;
    bool is_list_ = false;
  };

  explicit NetworkMessaging(DravikNetwork& network) : network(network) {}

  // The network singleton's, or null.
  static NetworkMessaging* Get();

  // Replaces the name's earlier handler. It stays through connections and scenes until UnListenMsg.
  void ListenMsg(const std::string& name, Handler handler) { msg_dict[name] = std::move(handler); }
  void UnListenMsg(const std::string& name) { msg_dict.erase(name); }

  // From the transport.
  void ReceiveNetMessage(std::string_view name, ClientId sender, ByteView payload);

  // A message for somebody who cannot be reached is dropped. A payload above 1 MiB throws DataError.
  void Send(std::string_view name, ClientId target, const ByteWriter& writer) { Transmit(name, target, writer.View()); }
  void Send(std::string_view name, const Clients& targets, const ByteWriter& writer);
  void SendAll(std::string_view name, const ByteWriter& writer) { Send(name, ClientList(), writer); }

  template <class T>
  void SendObject(std::string_view name, const Targets& targets, const T& record) {
    WireWriter writer(256, kMaxPayloadBytes);
    writer.Write(record);
    SendBytes(name, targets, writer.View());
  }
  void SendBytes(std::string_view name, const Targets& targets, ByteView bytes);
  void SendEmpty(std::string_view name, const Targets& targets) { SendBytes(name, targets, {}); }
  void SendString(std::string_view name, const Targets& targets, std::string_view v) { SendObject(name, targets, v); }
  void SendInt(std::string_view name, const Targets& targets, int v) { SendObject(name, targets, v); }
  void SendUInt64(std::string_view name, const Targets& targets, std::uint64_t v) { SendObject(name, targets, v); }
  void SendFloat(std::string_view name, const Targets& targets, float v) { SendObject(name, targets, v); }

  template <class T>
  void SendObjectAll(std::string_view name, const T& record) {
    SendObject(name, ClientList(), record);
  }
  void SendBytesAll(std::string_view name, ByteView bytes) { SendBytes(name, ClientList(), bytes); }
  void SendEmptyAll(std::string_view name) { SendEmpty(name, ClientList()); }
  void SendStringAll(std::string_view name, std::string_view value) { SendObjectAll(name, value); }
  void SendIntAll(std::string_view name, int value) { SendObjectAll(name, value); }
  void SendUInt64All(std::string_view name, std::uint64_t value) { SendObjectAll(name, value); }
  void SendFloatAll(std::string_view name, float value) { SendObjectAll(name, value); }

  // An online server sends a received message on, from its first byte; ForwardAll to all but its source and itself.
  void Forward(std::string_view name, const Targets& targets, const ByteReader& reader);
  void ForwardAll(std::string_view name, ClientId source, const ByteReader& reader);

  bool IsOnline() const;
  bool IsServer() const;
  ClientId ClientID() const;
  static constexpr ClientId ServerID() { return kServerId; }
  Clients ClientList() const;
  static bool Contains(const Clients& list, ClientId id) { return std::ranges::find(list, id) != list.end(); }

 private:
  void Transmit(std::string_view name, ClientId target, ByteView payload);
  void Deliver(std::string_view name, ClientId sender, ByteView payload);

  DravikNetwork& network;
  std::map<std::string, Handler, std::less<>> msg_dict;
};

}  // namespace DravikEngine
