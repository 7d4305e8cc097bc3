// ServerMatchmaker: pairs players who wait in the same group, within a rating window that widens as they wait, and
// names a match id and a server for them. It stands beside a ServerManager, which knows who each connection is.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/matchmaking_messages.h"
#include "server/server_component.h"

namespace DravikEngine::Server {

// Somebody who is waiting, as of his latest request.
struct MatchPlayerData {
  std::string user_id;
  std::string username;
  std::string group;
  int elo_rank = 0;
  int nb_players = 0;
  double asked_at = 0;  // The engine's time of that request.
};

// A match that has been formed, and has not ended.
struct MatchData {
  std::string group;
  std::string game_uid;
  std::string server_url;
  std::vector<std::string> players;  // User names.
};

class ServerMatchmaker : public ServerComponent, public Singleton<ServerMatchmaker> {
 public:
  // Reads the setting "ServerMatchmaker".
  ServerMatchmaker();

  // The match is no longer offered to its players, nor listed.
  void EndMatch(const std::string& uid);

  static bool Contains(const std::vector<std::string>& users, const std::string& user);

  // For an operator to look at, as of the last frame.
  int ClientCount = 0;
  int matchmaking_playersCount = 0;
  int matched_playersCount = 0;
  int valid_usersCount = 0;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

 private:
  // What the account back end has said of a connection.
  struct Standing {
    bool checking = false;
    bool search_ended = false;  // While checking: the game has ended the search that it asked for meanwhile.
    std::optional<int> elo;
  };

  void OnClientConnected(ClientId client_id);
  void OnClientDisconnected(ClientId client_id);

  void ReceiveMatchmaking(ClientId client_id, WireReader& reader);
  void ReceiveMatchmakingList(ClientId client_id, WireReader& reader);
  void ReceiveMatchList(ClientId client_id, WireReader& reader);
  Task<> WhenVerified(ClientId client_id, std::function<void()> handle);
  Task<std::optional<int>> LoadRating(ClientId client_id);

  void Matchmake(ClientData& client, const MsgMatchmaking& msg);
  void FindCandidates(const MatchPlayerData& requester, float waited);
  std::shared_ptr<MatchData> FormMatch(const std::string& group, int nb_players);
  void EnterPool(const MatchPlayerData& entry);
  void LeavePool(const std::string& user_id);
  void ForgetWhoStoppedAsking();
  void SendMatchmakingResponse(const ClientData& client, const MatchData* match, const std::string& group, int players);

  MatchmakingList ListWaiting(const std::string& user_id);
  MatchList ListMatches(const std::string& username) const;

  std::vector<std::string> servers;
  std::vector<MatchPlayerData> matchmaking_players;                   // In order of arrival, one for each user id.
  std::map<std::string, std::shared_ptr<MatchData>> matched_players;  // By user id.
  std::vector<MatchPlayerData> valid_users;
  float matchmake_timer = 0;
  std::unordered_map<ClientId, Standing> standings_;
};

}  // namespace DravikEngine::Server
