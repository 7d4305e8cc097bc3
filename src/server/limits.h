// What a server accepts from a client. A message beyond a limit is dropped without a reply.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "base/token_bucket.h"

namespace DravikEngine::Server {

// The most is the match's own kMaxSeats.
inline constexpr int kMinSeats = 2;

// Ten times a legal deck. Eight such decks, with every text at its limit, fill a small part of one message.
inline constexpr int kMaxDeckCards = 200;

// Ids, names, titles, addresses and groups. A local account's name may be an e-mail address.
inline constexpr std::size_t kMaxTextBytes = 256;

// Five hundred characters of any script.
inline constexpr std::size_t kMaxChatBytes = 2000;

// Commands of one connection that wait for the rules engine; and the size of one, which the longest chat line fits.
inline constexpr int kMaxHeldCommands = 64;
inline constexpr std::size_t kMaxHeldCommandBytes = 4 << 10;

// What a connection sends at once after its "connect" waits while the connect is handled, as many commands as the
// rules engine holds back, and in all the largest deck that is accepted, with every text at its limit, twice over.
inline constexpr std::size_t kMaxHeldWhileJoiningBytes = 256 << 10;

// Keeps a matchmaker's list within one message, with every text at its limit.
inline constexpr std::size_t kMaxListItems = 500;

// What one connection may ask of the server. A person clicks a few times a second at most, and the computer seats and
// tools that play through the protocol send one command for each state they are sent; a command can make the server
// send the whole match (a few KiB) to everyone in it, so this also bounds what one player makes another read.
inline constexpr Rate kCommandRate{.burst = 40, .per_second = 10};

// Chat lines, a part of the commands: twenty in ten seconds, then one a second. An echo goes to the whole match.
inline constexpr Rate kChatRate{.burst = 10, .per_second = 1};

// A connection that has been refused this many more than its budget, recently, is not a person: it is closed. What it
// was refused is forgotten at the budget's own rate.
inline constexpr double kFarOverCommands = 400;
inline constexpr double kFarOverChat = 100;

// Matches that one user has opened and that have not started, each waiting for its players. A player waits in one;
// one that he left lingers for a few seconds more, and somebody who reconnects at a bad moment may open another.
inline constexpr int kMaxWaitingMatches = 4;

// New matches opened by one user: a handful at once, then one every fifteen seconds, which is quicker than any match
// can be played. Without it, matches that their opener starts and leaves would each be held for a while.
inline constexpr Rate kOpeningRate{.burst = 8, .per_second = 1.0 / 15};

// The whole match goes to everyone in it whenever somebody joins or watches it. Beyond this, only the newcomer gets it
// (in the answer to his join), so that strangers cannot make the players read the match over and over.
inline constexpr Rate kJoinRefreshRate{.burst = 10, .per_second = 1};

// Connections of one account, whose rule is in docs/servers.md ("An account's connections"): a game, a window that
// watches it, and a reconnect of either that overlaps its old connection.
inline constexpr int kMaxConnectionsPerUser = 4;

// What one address may hold, so that one machine cannot take the server's room from the others, whatever accounts
// it has. These are settings under "ServerManager"; their defaults serve a household or a small office behind one
// address, of two dozen players or so.
struct AddressLimits {
  // Connections that have not been approved yet: the office comes back at once after an outage.
  int connecting_per_address = 0;
  // All of its connections: each player with a game, a window that watches and a reconnect that overlaps.
  int connections_per_address = 0;
  // Matches that have not started, opened from there: each player waits in one, and one he left lingers.
  int waiting_matches_per_address = 0;
  // Addresses that these do not cover: a load tool's, or a proxy's through which many players come.
  std::vector<std::string> unbounded_addresses;
  DRAVIK_FIELDS(connecting_per_address, connections_per_address, waiting_matches_per_address, unbounded_addresses)
};

// With web accounts, a connection whose token the account back end has not confirmed by then is closed.
inline constexpr double kConfirmSeconds = 15;

// Refusals of one connection go into the log at most this often, with their count.
inline constexpr double kRefusalLogSeconds = 10;

template <class... Texts>
bool AreShort(const Texts&... texts) {
  return ((std::string_view(texts).size() <= kMaxTextBytes) && ...);
}

}  // namespace DravikEngine::Server
