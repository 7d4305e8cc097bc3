#include "server/server_guard.h"

#include <algorithm>

#include "base/log.h"
#include "server/limits.h"

namespace DravikEngine::Server {
namespace {

// The list of openers is swept for those with nothing left to count whenever it has doubled since the last sweep.
constexpr std::size_t kFewestOpenersToSweep = 1024;

}  // namespace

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

bool ServerGuard::MayOpen(const std::string& user_id, double now,
                          const std::function<bool(const std::string&)>& is_waiting) {
  ForgetIdleOpeners(now, is_waiting);
  Opener& opener = openers_.try_emplace(user_id, now).first->second;
  std::erase_if(opener.waiting, std::not_fn(is_waiting));
  return std::ssize(opener.waiting) < kMaxWaitingMatches && opener.openings.Take(now);
}

void ServerGuard::Opened(const std::string& user_id, const std::string& game_uid) {
  const auto found = openers_.find(user_id);
  if (found != openers_.end()) found->second.waiting.push_back(game_uid);
}

void ServerGuard::ForgetIdleOpeners(double now, const std::function<bool(const std::string&)>& is_waiting) {
  if (openers_.size() < prune_openers_at_) return;
  for (auto each = openers_.begin(); each != openers_.end();) {
    Opener& opener = each->second;
    const bool is_idle = opener.openings.IsFull(now) && std::ranges::none_of(opener.waiting, is_waiting);
    each = is_idle ? openers_.erase(each) : std::next(each);
  }
  prune_openers_at_ = std::max(kFewestOpenersToSweep, 2 * openers_.size());
}

bool ServerGuard::MayRefreshOnJoin(const std::string& game_uid, double now) {
  return join_refreshes_.try_emplace(game_uid, kJoinRefreshRate, now).first->second.Take(now);
}

}  // namespace DravikEngine::Server
