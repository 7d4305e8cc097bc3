// What the two match hosts and the matchmaker have in common: a table of connections, and the way to reach them.
#pragma once

#include <unordered_map>

#include "engine/runtime/component.h"
#include "net/network_messaging.h"
#include "server/client_data.h"

namespace DravikEngine {
struct MsgPlayerConnect;
}

namespace DravikEngine::Server {

class GameServer;

class ServerComponent : public Component {
 public:
  // Null when there is none.
  ClientPtr GetClient(ClientId client_id) const;
  ClientPtr GetClientByUser(const std::string& username) const;

  static NetworkMessaging& Messaging() { return *NetworkMessaging::Get(); }
  static ClientId ServerID() { return kServerId; }

 protected:
  ClientPtr AddClient(ClientId client_id);

  // Gives messages of that name to `handler`, until this component is removed.
  template <class Self>
  void Listen(const std::string& name, void (Self::*handler)(ClientId, WireReader&)) {
    Messaging().ListenMsg(name, std::bind_front(handler, static_cast<Self*>(this)));
    listened_.push_back(name);
  }
  void OnRemove() override;

  // Starts the network as a dedicated server unless it is running. When that fails, the program ends.
  static void StartListening();

  std::unordered_map<ClientId, ClientPtr> client_list;

 private:
  std::vector<std::string> listened_;
};

class MatchHost : public ServerComponent {
 protected:
  template <class Data>
  static void SendToClient(ClientId client_id, std::uint16_t tag, const Data& data) {
    Messaging().Send("refresh", client_id, TaggedMessage(tag, data));
  }

  static bool IsWellFormed(const MsgPlayerConnect& msg);

  // Adds the connection to the match, under the request's names, and answers it.
  static void Admit(GameServer& game, const ClientPtr& client, const MsgPlayerConnect& msg, bool as_player);

  // Observers, and players whose seat counts as empty, are not heard.
  static void RouteAction(GameServer& game, const ClientData& client, WireReader& reader);
};

}  // namespace DravikEngine::Server
