// What the game transport puts up with. A peer that passes a limit is dropped, and no other peer notices.
#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace DravikEngine {

// The largest payload. A whole match has to fit; a real one takes a few KiB.
inline constexpr std::size_t kMaxPayloadBytes = 1 << 20;

// A name's length is sent in one byte.
inline constexpr std::size_t kMaxNameBytes = 255;

// Two short texts and a token. A stranger gets no more of our memory than this.
inline constexpr std::size_t kMaxApprovalBytes = 32 << 10;

// Eight of the largest messages. A peer that leaves more than this unread has stopped reading.
inline constexpr std::size_t kMaxUnreadBytes = 8 << 20;

// Connections that wait to be accepted: after an outage, everybody comes back at once.
inline constexpr int kListenBacklog = 2048;

// Newcomers accepted in one round of the event loop. A crowd that connects and is closed over and over must leave
// the loop to the matches in between.
inline constexpr int kAcceptsPerRound = 64;

// Newcomers that have spoken, handed on to their handshake in one round. A TLS handshake costs the server a key
// exchange, a tenth of a millisecond or so, and a crowd that all speaks at once would hold the matches up for as long
// as all of theirs take; the rest wait their turn in the next rounds.
inline constexpr int kHandshakesPerRound = 16;

// What one address may hold of a server, so that one machine's flood costs the others nothing. The numbers are the
// deployment's: a server tells why it chose them. An IPv6 address counts by its /64 network, since one subscriber is
// given a whole one.
struct AddressBounds {
  // From a connection's acceptance to its approval: sockets that have not shown that they are clients.
  int unapproved = std::numeric_limits<int>::max();
  // However far each has come.
  int open = std::numeric_limits<int>::max();
  // IP addresses that these do not cover.
  std::vector<std::string> unbounded;
};

// On the real clock, since the peer does not follow a test's. Tests shorten them.
struct TransportTimeouts {
  // From the first packet to the approval, so that strangers cannot hold sockets open.
  std::chrono::milliseconds handshake{10'000};

  // Silence after which a peer is pinged, unless its system has acknowledged what was sent to it meanwhile. It also
  // keeps the routers on the way from forgetting the connection.
  std::chrono::milliseconds ping_after{4'000};

  // A peer that has said nothing for this long is pinged even so: a program that has stopped, while its system still
  // takes what is sent to it, does not answer.
  std::chrono::milliseconds ping_unheard_after{30'000};

  // A phone that loses its network says nothing; this is how its seat is found empty.
  std::chrono::milliseconds ping_answer{10'000};

  // How long a connection that we close may take to deliver what was sent on it.
  std::chrono::milliseconds linger{2'000};
};

}  // namespace DravikEngine
