// ServerGuard: what the dedicated server allows each connection, user and match, so that no client can make it hold
// matches nobody plays, or make it send another client more than that client can read. The limits are in limits.h.
//
// It keeps no time of its own: each call is given the loop's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/token_bucket.h"
#include "engine/io/transport.h"

namespace DravikEngine::Server {

class ServerGuard {
 public:
  enum class Verdict { Pass, Drop, Close };

  // One "connect" or "action" of the connection.
  Verdict Charge(ClientId client, bool is_chat, double now);

  // A user's newer connection takes over what the older one had left of its budget.
  void Inherit(ClientId heir, ClientId from, double now);

  // Writes the count of what was refused since the last line.
  void Forget(ClientId client);

  // Whether the user may open another match. `is_waiting` tells whether a match he opened is still waiting for its
  // players. Opened() records the one he then opens.
  bool MayOpen(const std::string& user_id, double now, const std::function<bool(const std::string&)>& is_waiting);
  void Opened(const std::string& user_id, const std::string& game_uid);

  // Whether a join may send the whole match to everyone in it.
  bool MayRefreshOnJoin(const std::string& game_uid, double now);
  void ForgetMatch(const std::string& game_uid) { join_refreshes_.erase(game_uid); }

  // Into the log at most once in kRefusalLogSeconds for each connection.
  void Refuse(ClientId client, std::string_view what, double now);

 private:
  struct Connection {
    explicit Connection(double now);

    TokenBucket commands;
    TokenBucket chat;
    TokenBucket command_tolerance;
    TokenBucket chat_tolerance;
    double logged_at;
    int refused_since_logged = 0;
    std::string latest_refusal;
  };

  struct Opener {
    explicit Opener(double now);

    TokenBucket openings;
    std::vector<std::string> waiting;
  };

  Connection& Find(ClientId client, double now);
  void ForgetIdleOpeners(double now, const std::function<bool(const std::string&)>& is_waiting);

  std::unordered_map<ClientId, Connection> connections_;
  std::unordered_map<std::string, Opener> openers_;
  std::unordered_map<std::string, TokenBucket> join_refreshes_;
  std::size_t prune_openers_at_ = 0;
};

}  // namespace DravikEngine::Server
