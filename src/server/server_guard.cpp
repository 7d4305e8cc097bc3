/*
 * Meters what clients ask of the server with token buckets, and keeps its log from filling with
 * refusals. Charge() bills each message to its connection and, through Refuse(), counts and logs
 * what goes beyond the budget; Inherit() carries the budgets over to a user's newer connection.
 * MayOpen() and Opened() are a pair around the creation of a match, sharing the lists of waiting
 * matches by user and by address. Entries appear at first use.
 */
#include "server/server_guard.h"

#include <algorithm>

#include "base/log.h"
#include "server/limits.h"

namespace DravikEngine::Server {
namespace {

// The list of openers is swept for those with nothing left to count whenever it has doubled since the last sweep.
constexpr std::size_t kFewestOpenersToSweep = 1024;

}  // namespace

// The tolerances refill as fast as the budgets they back. `logged_at` starts one interval in the
// past, so that a first refusal need not wait to be logged.
ServerGuard::Connection::Connection(double now)
    : commands(kCommandRate, now),
      chat(kChatRate, now),
      command_tolerance({kFarOverCommands, kCommandRate.per_second}, now),
      chat_tolerance({kFarOverChat, kChatRate.per_second}, now),
      logged_at(now - kRefusalLogSeconds) {}

ServerGuard::Opener::Opener(double now) : openings(kOpeningRate, now) {}

ServerGuard::Connection& ServerGuard::Find(ClientId client, double now) {
  return connections_.try_emplace(client, now).first->second;
}

// A chat line pays twice, first as a command, and that token stays spent if the chat budget then
// refuses it. Only refused messages draw on a tolerance; Close comes once that is used up too.
ServerGuard::Verdict ServerGuard::Charge(ClientId client, bool is_chat, double now) {
  Connection& connection = Find(client, now);
  if (!connection.commands.Take(now)) {
    Refuse(client, "a command beyond its budget", now);
    return connection.command_tolerance.Take(now) ? Verdict::Drop : Verdict::Close;
  }
  if (is_chat && !connection.chat.Take(now)) {
    Refuse(client, "a chat line beyond its budget", now);
    return connection.chat_tolerance.Take(now) ? Verdict::Drop : Verdict::Close;
  }
  return Verdict::Pass;
}

// Has to run before Forget(from): without the older entry nothing is carried over, and
// reconnecting would bring fresh budgets.
void ServerGuard::Inherit(ClientId heir, ClientId from, double now) {
  const auto older = connections_.find(from);
  if (older == connections_.end()) return;
  Connection& newer = Find(heir, now);
  newer.commands.LowerTo(older->second.commands, now);
  newer.chat.LowerTo(older->second.chat, now);
  newer.command_tolerance.LowerTo(older->second.command_tolerance, now);
  newer.chat_tolerance.LowerTo(older->second.chat_tolerance, now);
}

void ServerGuard::Forget(ClientId client) {
  const auto found = connections_.find(client);
  if (found == connections_.end()) return;
  if (const Connection& each = found->second; each.refused_since_logged > 0) {
    Log::Warning("Refused client {} {} more times before it left, the latest {}", client, each.refused_since_logged,
                 each.latest_refusal);
  }
  connections_.erase(found);
}

void ServerGuard::Refuse(ClientId client, std::string_view what, double now) {
  Connection& connection = Find(client, now);
  ++connection.refused_since_logged;
  // Say one refusal is logged and three follow within the interval: they are only counted. The
  // next one after it logs "4 times"; if the client leaves first, Forget() writes the 3.
  if (now - connection.logged_at < kRefusalLogSeconds) {
    connection.latest_refusal = what;
    return;
  }
  if (connection.refused_since_logged == 1) {
    Log::Warning("Refused client {} {}", client, what);
  } else {
    Log::Warning("Refused client {} {} times in {:.0f} s, the latest {}", client, connection.refused_since_logged,
                 now - connection.logged_at, what);
  }
  connection.logged_at = now;
  connection.refused_since_logged = 0;
}

bool ServerGuard::MayOpen(const std::string& user_id, const std::optional<std::string>& address, double now,
                          const IsWaiting& is_waiting) {
  ForgetIdleOpeners(now, is_waiting);
  // Checked before the user's bucket, so that a refusal for the address costs the user no opening.
  if (address) {
    const auto found = waiting_by_address_.find(*address);
    if (found != waiting_by_address_.end()) {
      std::erase_if(found->second, std::not_fn(is_waiting));
      if (std::ssize(found->second) >= waiting_matches_per_address) return false;
    }
  }
  Opener& opener = openers_.try_emplace(user_id, now).first->second;
  std::erase_if(opener.waiting, std::not_fn(is_waiting));
  // The order matters: a user with too many waiting matches is refused without spending a token.
  return std::ssize(opener.waiting) < kMaxWaitingMatches && opener.openings.Take(now);
}

void ServerGuard::Opened(const std::string& user_id, const std::optional<std::string>& address,
                         const std::string& game_uid) {
  const auto found = openers_.find(user_id);
  if (found != openers_.end()) found->second.waiting.push_back(game_uid);
  if (address) waiting_by_address_[*address].push_back(game_uid);
}

void ServerGuard::ForgetIdleOpeners(double now, const IsWaiting& is_waiting) {
  if (openers_.size() + waiting_by_address_.size() < prune_openers_at_) return;
  for (auto each = openers_.begin(); each != openers_.end();) {
    Opener& opener = each->second;
    // An opener whose bucket is not yet full must stay, or its next request would start with a new
    // one.
    const bool is_idle = opener.openings.IsFull(now) && std::ranges::none_of(opener.waiting, is_waiting);
    each = is_idle ? openers_.erase(each) : std::next(each);
  }
  std::erase_if(waiting_by_address_, [&](const auto& each) { return std::ranges::none_of(each.second, is_waiting); });
  // With 1200 entries left the next sweep comes at 2400; with 300 left, at 1024.
  prune_openers_at_ = std::max(kFewestOpenersToSweep, 2 * (openers_.size() + waiting_by_address_.size()));
}

// Count and interval are shared by all users, so a line may sum up several but names only the
// latest.
void ServerGuard::Crowded(const std::string& user_id, ClientId closed, double now) {
  ++crowded_since_logged_;
  if (crowded_logged_at_ && now - *crowded_logged_at_ < kRefusalLogSeconds) return;
  if (crowded_logged_at_) {
    Log::Warning(
        "Closed the oldest seatless connection of a user with more than {} {} times in {:.0f} s, the latest client {} "
        "of user {}",
        kMaxConnectionsPerUser, crowded_since_logged_, now - *crowded_logged_at_, closed, user_id);
  } else {
    Log::Warning("User {} has more than {} connections: the oldest without a seat, client {}, is closed", user_id,
                 kMaxConnectionsPerUser, closed);
  }
  crowded_logged_at_ = now;
  crowded_since_logged_ = 0;
}

// One bucket for each match, whoever joins. False skips only the refresh: the join has already
// been handled.
bool ServerGuard::MayRefreshOnJoin(const std::string& game_uid, double now) {
  return join_refreshes_.try_emplace(game_uid, kJoinRefreshRate, now).first->second.Take(now);
}

}  // namespace DravikEngine::Server
