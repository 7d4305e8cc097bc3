/*
 * Holds what the hosts share: the clients by connection, the message names they listen to, and the
 * way from a connect message into a match. IsWellFormed screens the message, Admit writes it into
 * the client's record and joins the client to the match, and RouteAction passes on his later
 * commands.
 */
#include "server/server_component.h"

#include "base/text.h"
#include "config/network_data.h"
#include "engine/io/application.h"
#include "net/dravik_network.h"
#include "net/messages.h"
#include "server/game_server.h"
#include "server/limits.h"

namespace DravikEngine::Server {

ClientPtr ServerComponent::GetClient(ClientId client_id) const {
  const auto found = client_list.find(client_id);
  return found == client_list.end() ? nullptr : found->second;
}

ClientPtr ServerComponent::GetClientByUser(const std::string& username) const {
  for (const auto& [id, client] : client_list) {
    if (client->username == username) return client;
  }
  return nullptr;
}

// A second call for the same id puts a blank record in place of the old one; whoever still holds
// the old pointer keeps the old record.
ClientPtr ServerComponent::AddClient(ClientId client_id) {
  return client_list[client_id] = std::make_shared<ClientData>(ClientData{client_id});
}

void ServerComponent::OnRemove() {
  // The network may be gone before this component, and then there is nothing to unsubscribe from.
  if (!DravikNetwork::Get()) return;
  for (const std::string& name : listened_) Messaging().UnListenMsg(name);
}

void ServerComponent::StartListening() {
  DravikNetwork* network = DravikNetwork::Get();
  if (network->IsActive() || Application::QuitRequest()) return;
  // A server that cannot be started is of no use, so the application ends with a failure code.
  if (!network->StartServer(NetworkData::Get().port)) Application::Quit(EXIT_FAILURE);
}

bool MatchHost::IsWellFormed(const MsgPlayerConnect& msg) {
  return !Text::IsBlank(msg.username) && !Text::IsBlank(msg.game_uid) && msg.nb_players <= kMaxSeats &&
         AreShort(msg.user_id, msg.username, msg.game_uid);
}

void MatchHost::Admit(GameServer& game, const ClientPtr& client, const MsgPlayerConnect& msg, bool as_player) {
  // The record is filled in before the match receives the client, so the match can tell who is
  // joining.
  client->user_id = msg.user_id;
  client->username = msg.username;
  client->game_uid = msg.game_uid;
  client->watching = !as_player;
  game.AddClient(client);
  const int seat = as_player ? game.AddPlayer(client) : -1;
  // Sent after the join, so the match in the answer already includes the newcomer. A watcher gets
  // seat -1.
  SendToClient(client->client_id, GameAction::Connected, MsgAfterConnected{true, seat, &game.GetGameData()});
}

// Commands from a watcher, or from a user who is not a connected player of this match, are dropped
// unread.
void MatchHost::RouteAction(GameServer& game, const ClientData& client, WireReader& reader) {
  if (!client.watching && game.IsConnectedPlayer(client.user_id)) game.ReceiveAction(client.client_id, reader);
}

}  // namespace DravikEngine::Server
