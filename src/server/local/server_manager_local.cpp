/*
 * Runs a single match inside the app, for this device's user and the peers who join. OnBegin
 * starts it if the game settings make this device the host. From then on a "connect" message leads
 * to a seat, an "action" message goes on to the match, and each frame updates it.
 */
#include "server/local/server_manager_local.h"

#include "client/game_client.h"
#include "net/dravik_network.h"
#include "net/messages.h"
#include "server/game_server.h"

namespace DravikEngine::Server {

using Client::GameClient;

ServerManagerLocal::ServerManagerLocal() = default;
ServerManagerLocal::~ServerManagerLocal() = default;

void ServerManagerLocal::OnBegin() {
  if (GameClient::game_settings.IsHost()) StartServer();
}

void ServerManagerLocal::StartServer() {
  DravikNetwork* network = DravikNetwork::Get();
  network->onClientJoin.Subscribe(*this, &ServerManagerLocal::OnClientJoin);
  network->onClientQuit.Subscribe(*this, &ServerManagerLocal::OnClientQuit);
  Listen("connect", &ServerManagerLocal::ReceiveConnectPlayer);
  Listen("action", &ServerManagerLocal::ReceiveGameAction);

  // The host's own record, under the id by which IsOwnUser finds it later.
  AddClient(ServerID());
  const GameSettings& settings = GameClient::game_settings;
  server = std::make_unique<GameServer>(settings.game_uid, settings.nb_players, false);
}

void ServerManagerLocal::OnFrame() {
  if (server) server->Update();
}

void ServerManagerLocal::OnClientJoin(ClientId client_id) { AddClient(client_id); }

void ServerManagerLocal::OnClientQuit(ClientId client_id) {
  // The match lets go of the client while the record is still listed; the local pointer keeps it
  // alive meanwhile.
  if (const ClientPtr client = GetClient(client_id)) server->RemoveClient(*client);
  client_list.erase(client_id);
}

void ServerManagerLocal::ReceiveConnectPlayer(ClientId client_id, WireReader& reader) {
  const auto msg = reader.Read<MsgPlayerConnect>();
  const ClientPtr client = GetClient(client_id);
  // All checks come before Admit, which writes the names into the client's record. A refused
  // connect leaves the record as it was and gets no answer.
  if (!client || !IsWellFormed(msg) || IsOwnUser(client_id, msg.user_id) || !server->HasSeatFor(msg.user_id)) return;
  Admit(*server, client, msg, true);
}

// A guest's names are taken as they stand, and a local account's id is its name, which the match shows. So the seat of
// this device's own user is never a guest's to take.
bool ServerManagerLocal::IsOwnUser(ClientId client_id, const std::string& user_id) const {
  const ClientPtr own = GetClient(ServerID());
  // The host is let through by its connection id, so it can connect again under its own name.
  return client_id != ServerID() && own && !own->user_id.empty() && own->user_id == user_id;
}

void ServerManagerLocal::ReceiveGameAction(ClientId client_id, WireReader& reader) {
  if (const ClientPtr client = GetClient(client_id)) RouteAction(*server, *client, reader);
}

}  // namespace DravikEngine::Server
