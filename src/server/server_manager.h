// ServerManager: the dedicated match host. It makes a match on the first "connect" for its id, keeps a lost
// connection's seat for a grace time, drops expired matches, and keeps the server's own account signed in.
//
// It also knows who each connection really is, for the matchmaker of the same process too.
#pragma once

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "base/record.h"
#include "server/game_server_data.h"
#include "server/match_schedule.h"
#include "server/server_component.h"
#include "server/server_guard.h"
#include "server/user_state.h"

namespace DravikEngine {
struct ConnectionData;
}

namespace DravikEngine::Server {

class ServerManager : public MatchHost, public Singleton<ServerManager> {
 public:
  // Overrides the setting `api_password`, so that no file need hold it.
  static constexpr const char* kPasswordVariable = "DRAVIK_API_PASSWORD";

  // Reads the setting "ServerManager".
  ServerManager();
  ~ServerManager() override;

  // Null when no such match runs.
  GameServer* GetGame(const std::string& game_uid) const;
  int CountGames() const { return static_cast<int>(game_list.size()); }
  // Tells nobody.
  void RemoveGame(const std::string& game_id);

  // Of the running matches, those that are ticked in every frame; the others sleep until a timer of theirs ends, or
  // something changes them.
  int CountAwakeGames() const { return static_cast<int>(schedule_.CountAwake()); }

  void SendMsgToClient(ClientId client_id, const std::string& msg);

  // The names under which the connection was approved; null for one that is not known.
  const ClientData* ClaimedIdentity(ClientId client_id) const;
  bool HasClaimed(ClientId client_id, const std::string& user_id, const std::string& username) const;

  // Whether the connection is still there and is who it claims to be. With web accounts, the account back end is asked
  // as soon as the connection is approved: while it has not answered, one call waits, and any other gives false.
  Task<bool> ConfirmIdentity(ClientId client_id);

  // One line for each running match, oldest first. Every match is first brought up to the last frame.
  std::vector<std::string> Describe();

  Event<const std::string&> onMatchDropped;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnRemove() override;

 private:
  enum class Check { Pending, Confirmed, Refused };

  struct Approval {
    ClientData claim;
    std::string access_token;
    std::optional<std::string> address;  // Unless its address is not bounded.
    Check check = Check::Pending;
    bool awaited = false;  // A request waits for the answer.
  };

  // What a connection sent while its "connect" was being handled: it is handled afterwards, in order.
  struct Held {
    bool is_connect;
    Bytes payload;
  };
  struct Joining {
    bool busy = false;  // A "connect" is being handled.
    bool draining = false;
    std::deque<Held> held;
    std::size_t held_bytes = 0;
  };

  void StartLogin();
  Task<> Login();
  void UpdateGames();

  bool Approve(ClientId client_id, const ConnectionData& payload);
  void OnClientConnected(ClientId client_id);
  void OnClientDisconnected(ClientId client_id);
  void PermanentDeletePlayer(ClientId client_id);
  void ReceiveDisconnectPlayer(const ClientData* iclient);
  Task<> Confirm(ClientId client_id);
  void CloseUnconfirmed();
  void Close(ClientId client_id, const Farewell& farewell = {});
  bool HoldsSeat(ClientId client_id) const;
  void CountConnectionOfUser(ClientId client_id);
  void ForgetConnectionOfUser(ClientId client_id);
  bool Admits(ClientId client_id, bool is_chat);
  const char* RefusalOf(const ClientData& client, const MsgPlayerConnect& msg);
  Farewell TakenOver(ClientId replaced, const MsgPlayerConnect& msg);
  const std::optional<std::string>& AddressOf(ClientId client_id) const;

  void ReceiveConnectPlayer(ClientId client_id, WireReader& reader);
  void ReceiveGameAction(ClientId client_id, WireReader& reader);
  bool Hold(ClientId client_id, bool is_connect, WireReader& reader);
  void HandleConnect(const ClientPtr& client, WireReader& reader);
  void HandleAction(const ClientPtr& client, WireReader& reader);
  void EndJoin(ClientId client_id);
  Task<> Join(ClientPtr client, MsgPlayerConnect msg);
  Task<> Seat(ClientPtr client, MsgPlayerConnect msg);
  void ConnectPlayerToGame(const ClientPtr& client, const MsgPlayerConnect& msg);
  void ConnectObserverToGame(const ClientPtr& client, const MsgPlayerConnect& msg);
  void LeaveOtherGame(const ClientData& client, const std::string& game_uid);
  GameServer* CreateGame(const std::string& uid, int nb_players);

  std::string api_username;
  std::string api_password;
  struct HostedGame {
    std::unique_ptr<GameServer> server;
    std::list<std::string>::iterator created;  // Its place in GameServerUIDs.
    MatchSchedule::Entry* schedule = nullptr;
  };

  MatchSchedule schedule_;  // Before the matches, which it outlives.
  std::unordered_map<std::string, HostedGame> game_list;
  std::list<std::string> GameServerUIDs;  // Oldest first. A list, since matches end in any order.
  std::vector<std::string> game_remove_list;
  float login_timer = 0;
  float MaxTimeToRemoveDisconnectedUser = 15;
  std::optional<UserStateClass> UserDatalist;
  GameServerData gameServerData;
  std::unordered_map<ClientId, Approval> approvals_;
  std::unordered_map<std::string, std::deque<ClientId>> connections_of_user_;  // Oldest first.
  std::unordered_map<ClientId, Joining> joining_;
  std::deque<std::pair<double, ClientId>> confirm_deadlines_;  // In the order of their approval.
  ServerGuard guard_;
  Routine login_;
};

}  // namespace DravikEngine::Server
