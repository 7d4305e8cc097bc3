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

  AddClient(ServerID());
  const GameSettings& settings = GameClient::game_settings;
  server = std::make_unique<GameServer>(settings.game_uid, settings.nb_players, false);
}

void ServerManagerLocal::OnFrame() {
  if (server) server->Update();
}

void ServerManagerLocal::OnClientJoin(ClientId client_id) { AddClient(client_id); }

void ServerManagerLocal::OnClientQuit(ClientId client_id) {
  if (const ClientPtr client = GetClient(client_id)) server->RemoveClient(*client);
  client_list.erase(client_id);
}

void ServerManagerLocal::ReceiveConnectPlayer(ClientId client_id, WireReader& reader) {
  const auto msg = reader.Read<MsgPlayerConnect>();
  const ClientPtr client = GetClient(client_id);
  if (client && IsWellFormed(msg) && server->HasSeatFor(msg.user_id)) Admit(*server, client, msg, true);
}

void ServerManagerLocal::ReceiveGameAction(ClientId client_id, WireReader& reader) {
  if (const ClientPtr client = GetClient(client_id)) RouteAction(*server, *client, reader);
}

}  // namespace DravikEngine::Server
