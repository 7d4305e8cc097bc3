// FrontDoor: a server's listening socket, and the first moments of each connection, before it has shown that it is a
// client. Only this folder's sources need it.
//
// A socket that has sent nothing costs a descriptor and a few bytes: it waits in a set of its own, under a deadline
// kept in a queue, and it is handed on (to get TLS and WebSocket state) once its first bytes arrive. Each address is
// held to its bounds here too: a newcomer beyond them, or beyond the room for connections, is closed at once.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/io/transport_limits.h"

struct sockaddr_storage;
class QSocketNotifier;

namespace DravikEngine {

// An address as the bounds count it: an IPv4 one as it is, an IPv6 one by its /64 network.
class PeerAddress {
 public:
  PeerAddress() = default;
  static PeerAddress Of(const sockaddr_storage& address);
  // None for a text that is not an IP address.
  static std::optional<PeerAddress> Parse(std::string_view text);

  std::string ToString() const;
  bool operator==(const PeerAddress&) const = default;

  struct Hash {
    std::size_t operator()(const PeerAddress& address) const;
  };

 private:
  std::array<std::uint8_t, 16> bytes_{};  // IPv4 mapped into IPv6.
};

class FrontDoor {
 public:
  using Milliseconds = std::chrono::milliseconds;

  struct Newcomer {
    int descriptor;
    PeerAddress address;
    Milliseconds waited;  // Since it was accepted.
  };

  // `open_elsewhere` counts the connections that have been handed on and still hold a descriptor.
  FrontDoor(AddressBounds bounds, int max_connections, Milliseconds deadline, std::function<int()> open_elsewhere,
            std::function<void(Newcomer)> on_spoken);
  FrontDoor(const FrontDoor&) = delete;
  FrontDoor& operator=(const FrontDoor&) = delete;
  // Closes the listening socket and those that wait.
  ~FrontDoor();

  // Throws DataError.
  void Listen(const std::string& address, std::uint16_t port);
  std::uint16_t Port() const { return port_; }

  // What became of a newcomer that was handed on.
  void Approved(const PeerAddress& address);
  void Left(const PeerAddress& address, bool was_approved);

  bool IsBounded(const PeerAddress& address) const { return !unbounded_.contains(address); }

  // Sockets that have said nothing yet, in this process.
  static int CountWaitingEverywhere() { return waiting_everywhere; }

  // Time as the transport counts it, in sweeps. Closes those whose deadline has passed.
  void Sweep(Milliseconds passed);

 private:
  struct Tally {
    int unapproved = 0;
    int open = 0;
  };

  struct Waiting {
    PeerAddress address;
    std::uint64_t serial;
    Milliseconds accepted_at;
  };

  struct Deadline {
    Milliseconds at;
    int descriptor;
    std::uint64_t serial;  // Descriptors are numbers that come back.
  };

  class RefusalLog;

  void AcceptSome();
  void Admit(int descriptor, const sockaddr_storage& peer);
  const char* BoundPassedBy(const PeerAddress& address) const;
  void HearWaiting();
  void StopWaiting(int descriptor);
  void Count(const PeerAddress& address, int unapproved, int open);
  void RefuseWaitingOutOfDescriptors();

  static inline int waiting_everywhere = 0;

  const int max_connections_;
  const Milliseconds deadline_;
  const AddressBounds bounds_;
  std::unordered_set<PeerAddress, PeerAddress::Hash> unbounded_;
  const std::function<int()> open_elsewhere_;
  const std::function<void(Newcomer)> on_spoken_;

  int listening_ = -1;
  int room_ = -1;   // The set of sockets that have said nothing yet.
  int spare_ = -1;  // Kept aside to refuse newcomers with when the process is out of descriptors.
  std::uint16_t port_ = 0;
  std::unique_ptr<QSocketNotifier> door_;
  std::unique_ptr<QSocketNotifier> waiting_room_;
  std::unordered_map<int, Waiting> waiting_;
  std::deque<Deadline> deadlines_;  // In the order of acceptance, which is that of their deadlines.
  std::unordered_map<PeerAddress, Tally, PeerAddress::Hash> tallies_;
  std::unique_ptr<RefusalLog> log_;
  Milliseconds clock_{};
  std::uint64_t last_serial_ = 0;
};

}  // namespace DravikEngine
