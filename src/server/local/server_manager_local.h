// ServerManagerLocal: the in-app host, which stands in the match scene. It runs the one match of a solo, adventure or
// peer-hosted game, and stays idle for any other. Starting the network is the game client's task.
//
// It takes a peer's names as they stand, and has no grace time, no expiry and no account of its own.
#pragma once

#include <memory>

#include "server/server_component.h"

namespace DravikEngine::Server {

class ServerManagerLocal : public MatchHost {
 public:
  ServerManagerLocal();
  ~ServerManagerLocal() override;

  // Null while idle.
  GameServer* GetGame() const { return server.get(); }

 protected:
  void OnBegin() override;
  void OnFrame() override;

 private:
  void StartServer();
  void OnClientJoin(ClientId client_id);
  void OnClientQuit(ClientId client_id);
  void ReceiveConnectPlayer(ClientId client_id, WireReader& reader);
  bool IsOwnUser(ClientId client_id, const std::string& user_id) const;
  void ReceiveGameAction(ClientId client_id, WireReader& reader);

  std::unique_ptr<GameServer> server;
};

}  // namespace DravikEngine::Server
