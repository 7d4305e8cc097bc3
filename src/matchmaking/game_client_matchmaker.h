// GameClientMatchmaker: the menu's side of matchmaking. It connects to the matchmaking server, asks it again every
// two seconds while a search runs, tells it when the search ends, and hands the answers on as events. Its connection
// ends with its scene.
#pragma once

#include <functional>
#include <string>

#include "base/event.h"
#include "engine/runtime/component.h"
#include "net/matchmaking_messages.h"
#include "net/network_messaging.h"

namespace DravikEngine::Client {

class GameClientMatchmaker : public Component, public Singleton<GameClientMatchmaker> {
 public:
  void StartMatchmaking(std::string group, int nb_players);
  void StopMatchmaking();

  // Everybody who is waiting; the running matches of one user.
  void RefreshMatchmakingList();
  void RefreshMatchList(const std::string& username);

  void Disconnect();
  bool IsConnected() const;
  bool IsConnecting() const;

  bool IsMatchmaking() const { return matchmaking; }
  const std::string& GetGroup() const { return matchmaking_group; }
  int GetNbPlayers() const { return matchmaking_players; }
  float GetTimer() const { return match_timer; }

  static NetworkMessaging& Messaging() { return *NetworkMessaging::Get(); }
  static constexpr ClientId ServerID() { return kServerId; }

  // Each answer to the running search, of which a successful one ends it; null when it stops without a match.
  Event<const MatchmakingResult*> onMatchmaking;
  Event<const MatchmakingList&> onMatchmakingList;
  Event<const MatchList&> onMatchList;

 protected:
  void OnCreate() override { BecomeInstance(); }
  void OnBegin() override;
  void OnFrame() override;
  void OnRemove() override;

 private:
  // Calls back, at once or later, with whether there is a connection to the server of the network settings.
  void Connect(std::function<void(bool)> callback);
  void EndConnecting(bool success);
  void OnConnect();
  void OnDisconnect();

  void SendMatchRequest(bool refresh);
  // A request for no players: the server's pool forgets this user's search at once.
  void SendEndOfSearch();
  void SendRequest(int players, bool refresh);
  void ReceiveMatchmaking(ClientId sender, WireReader& reader);
  void ReceiveMatchmakingList(ClientId sender, WireReader& reader);
  void ReceiveMatchList(ClientId sender, WireReader& reader);

  bool matchmaking = false;
  float timer = 0;        // Since the last request.
  float match_timer = 0;  // Since the search began.
  std::string matchmaking_group;
  int matchmaking_players = 0;
  std::function<void(bool)> connect_callback;
};

}  // namespace DravikEngine::Client
