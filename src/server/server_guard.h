// ServerGuard: what the dedicated server allows each connection, user and match, so that no client can make it hold
// matches nobody plays, or make it send another client more than that client can read. The limits are in limits.h.
//
// It keeps no time of its own: each call is given the loop's.
#pragma once

#include <functional>
#include <limits>
#include <optional>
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

  // Whether the user may open another match, from that address (none for one that is not bounded). `is_waiting`
  // tells whether a match is still waiting for its players. Opened() records the one he then opens.
  using IsWaiting = std::function<bool(const std::string&)>;
  bool MayOpen(const std::string& user_id, const std::optional<std::string>& address, double now,
               const IsWaiting& is_waiting);
  void Opened(const std::string& user_id, const std::optional<std::string>& address, const std::string& game_uid);

  // Matches waiting for their players that one address may have opened.
  int waiting_matches_per_address = std::numeric_limits<int>::max();

  // A user's oldest connection that holds no seat was closed, with no code, for a newer one beyond
  // kMaxConnectionsPerUser: a seated one stays open (docs/servers.md, "An account's connections"). Into the log at
  // most once in kRefusalLogSeconds, with the count.
  void Crowded(const std::string& user_id, ClientId closed, double now);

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
  void ForgetIdleOpeners(double now, const IsWaiting& is_waiting);

  std::unordered_map<ClientId, Connection> connections_;
  std::unordered_map<std::string, Opener> openers_;
  std::unordered_map<std::string, std::vector<std::string>> waiting_by_address_;
  std::optional<double> crowded_logged_at_;
  int crowded_since_logged_ = 0;
  std::unordered_map<std::string, TokenBucket> join_refreshes_;
  std::size_t prune_openers_at_ = 0;
};

}  // namespace DravikEngine::Server
