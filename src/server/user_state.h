// UserStateClass: the dedicated server's grace list. A lost connection keeps its place here for a while, and with it
// its seat, so that a player who comes back soon was never seen to leave.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/client_data.h"

namespace DravikEngine {
struct MsgPlayerConnect;
}

namespace DravikEngine::Server {

class UserStateClass {
 public:
  struct userdata {
    bool Isdisconnected = false;
    float disconnectTime = 0;
    ClientId client_id = 0;
    std::string user_id;
    std::string username;
    std::string game_uid;
    bool observer = false;  // Its "connect" was to watch.
  };

  // `permanent_delete_player` is called for each connection whose grace time is over.
  UserStateClass(float grace_time, std::function<void(ClientId)> permanent_delete_player);

  void Add(const ClientData& client);
  void Remove(ClientId client_id);
  void UserDisconnected(ClientId client_id);
  bool IsPresent(ClientId client_id) const;
  // For a lost connection, the seconds until its grace time is over; nothing for any other.
  std::optional<float> GraceLeft(ClientId client_id) const;

  // Names the connection's user and match. That user's other connection in the same part, if any, leaves the list and
  // is returned: a user has one connection that plays and one that watches, so that a window which watches his match
  // never takes the place of the one that plays it.
  std::optional<ClientId> UpdateData(ClientId client_id, const MsgPlayerConnect& connect);
  void ClientConnectToMatch(const std::string& username, bool observer);

  // The frame tick.
  void Update();

  void FillDisconnectedData(const std::map<ClientId, float>& times);
  // Entries belong to connections, which outlast their match.
  void RemoveUserByGameID(const std::string& game_uid) {}

  // Removes the first client of that name, and gives the place where it stood.
  static std::optional<int> RemoveUser(ClientList& list, const std::string& username);

 private:
  userdata* Find(ClientId client_id);
  void Erase(std::vector<userdata>::iterator entry);

  std::vector<userdata> UserList;
  int absent_ = 0;  // Entries marked disconnected: the tick has nothing to count without them.
  float _maxTimeToRemoveDisconnectedUser;
  std::vector<ClientId> disconnectedplayersID;
  std::function<void(ClientId)> _permanentDeletePlayer;
};

}  // namespace DravikEngine::Server
