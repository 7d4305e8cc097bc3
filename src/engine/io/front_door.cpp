/*
 * Takes connections off a listening socket, holds each until its first byte arrives, and passes it
 * on through on_spoken_. A newcomer goes from AcceptSome to Admit, which resets it or enters it in
 * room_ and waiting_; from there HearWaiting hands it on or closes it, or Sweep resets it at its
 * deadline. The tally of its address goes on counting it after the hand-over, until the receiver
 * reports Left. Deadlines are measured on clock_, which moves only in Sweep. Nothing here locks,
 * so the notifiers, Sweep and the reports must share one thread.
 */
#include "engine/io/front_door.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "base/log.h"
#include "base/record.h"
#include "engine/runtime/wait.h"

namespace DravikEngine {
namespace {

constexpr std::size_t kIpv6NetworkBytes = 8;  // A /64.

// How often refusals go into the log, with their count: for going over an address's bounds, and for want of room.
constexpr double kBoundsLogSeconds = 10;
constexpr double kOutOfRoomLogSeconds = 60;

// These 12 bytes and the 4 of an IPv4 address fill the 16 of a PeerAddress.
constexpr std::array<std::uint8_t, 12> kMappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

// The peer learns at once, and this side keeps no closed connection waiting out its time: a flood of newcomers that
// are refused leaves nothing behind.
void Reset(int descriptor) {
  // Lingering switched on with a time of 0 makes close() drop unsent data and send a reset instead
  // of the usual closing exchange.
  const linger abrupt{1, 0};
  setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  close(descriptor);
}

bool IsMapped(const std::array<std::uint8_t, 16>& bytes) {
  return std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), bytes.begin());
}

}  // namespace

// An unknown address family leaves all bytes zero, so such peers would share one tally.
PeerAddress PeerAddress::Of(const sockaddr_storage& address) {
  PeerAddress peer;
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    std::copy(kMappedPrefix.begin(), kMappedPrefix.end(), peer.bytes_.begin());
    std::memcpy(peer.bytes_.data() + kMappedPrefix.size(), &v4.sin_addr, sizeof v4.sin_addr);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    std::memcpy(peer.bytes_.data(), &v6.sin6_addr, peer.bytes_.size());
    // A mapped IPv4 address keeps all its bytes, so a client counts the same whether it came
    // through an IPv4 or an IPv6 socket. For other addresses bytes 8 to 15 are cleared, and every
    // host of a /64 compares equal.
    if (!IsMapped(peer.bytes_)) std::fill(peer.bytes_.begin() + kIpv6NetworkBytes, peer.bytes_.end(), 0);
  }
  return peer;
}

// Goes through Of, so a parsed text equals the peer it names. An IPv6 text therefore stands for
// its whole /64, not for one host.
std::optional<PeerAddress> PeerAddress::Parse(std::string_view text) {
  const std::string address(text);
  sockaddr_storage storage{};
  if (inet_pton(AF_INET, address.c_str(), &reinterpret_cast<sockaddr_in&>(storage).sin_addr) == 1) {
    storage.ss_family = AF_INET;
  } else if (inet_pton(AF_INET6, address.c_str(), &reinterpret_cast<sockaddr_in6&>(storage).sin6_addr) == 1) {
    storage.ss_family = AF_INET6;
  } else {
    return std::nullopt;
  }
  return Of(storage);
}

std::string PeerAddress::ToString() const {
  char text[INET6_ADDRSTRLEN] = {};
  if (IsMapped(bytes_)) {
    inet_ntop(AF_INET, bytes_.data() + kMappedPrefix.size(), text, sizeof text);
    return text;
  }
  inet_ntop(AF_INET6, bytes_.data(), text, sizeof text);
  return std::string(text) + "/64";
}

std::size_t PeerAddress::Hash::operator()(const PeerAddress& address) const {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::memcpy(&high, address.bytes_.data(), sizeof high);
  std::memcpy(&low, address.bytes_.data() + sizeof high, sizeof low);
  // After Of, an IPv4 address has a high half of 0 and a plain IPv6 one a low half of 0, so the
  // other half alone decides the hash.
  return std::hash<std::uint64_t>()(high * 0x9e3779b97f4a7c15ULL ^ low);
}

// What was refused, counted between the lines that say so.
class FrontDoor::RefusalLog {
 public:
  // The first refusal is logged at once and starts the period; later ones are only counted until
  // Flush finds the period over. If one comes at 0 s and 20 more by 9 s, the second line is due
  // from 10 s on and says 20.
  void OverBounds(const PeerAddress& address, const char* bound) {
    ++over_bounds_;
    ++by_address_[address];
    latest_bound_ = bound;
    if (!bounds_logged_at_) {
      Log::Warning("Closed a new connection from {} at once: {}", address.ToString(), bound);
      bounds_logged_at_ = Time::Now();
      over_bounds_ = 0;
      by_address_.clear();
    }
    Flush();
  }

  void OutOfRoom(int count) {
    out_of_room_ += count;
    if (!room_logged_at_) {
      Log::Warning("Out of descriptors: new connections are refused until others close");
      room_logged_at_ = Time::Now();
      out_of_room_ = 0;
    }
    Flush();
  }

  // Writes what has been counted, if its time has come.
  void Flush() {
    const double now = Time::Now();
    // A count above 0 means that a first line has been written, so the time is set, and that
    // by_address_ has an entry for max_element to find.
    if (over_bounds_ > 0 && now - *bounds_logged_at_ >= kBoundsLogSeconds) {
      const auto most = std::ranges::max_element(by_address_, {}, [](const auto& each) { return each.second; });
      Log::Warning("Closed {} new connections at once in the last {:.0f} s, {} of them from {}; the latest: {}",
                   over_bounds_, now - *bounds_logged_at_, most->second, most->first.ToString(), latest_bound_);
      bounds_logged_at_ = now;
      over_bounds_ = 0;
      by_address_.clear();
    }
    if (out_of_room_ > 0 && now - *room_logged_at_ >= kOutOfRoomLogSeconds) {
      Log::Warning("Out of descriptors: {} new connections refused in the last {:.0f} s", out_of_room_,
                   now - *room_logged_at_);
      room_logged_at_ = now;
      out_of_room_ = 0;
    }
  }

 private:
  int over_bounds_ = 0;
  std::unordered_map<PeerAddress, int, PeerAddress::Hash> by_address_;
  // Kept as a bare pointer, so the text must outlive the log; BoundPassedBy returns string
  // literals.
  const char* latest_bound_ = "";
  std::optional<double> bounds_logged_at_;
  int out_of_room_ = 0;
  std::optional<double> room_logged_at_;
};

// Opens no socket yet; that is left to Listen. An entry in the unbounded list that does not parse
// throws DataError.
FrontDoor::FrontDoor(AddressBounds bounds, int max_connections, Milliseconds deadline,
                     std::function<int()> open_elsewhere, std::function<void(Newcomer)> on_spoken)
    : max_connections_(max_connections),
      deadline_(deadline),
      bounds_(std::move(bounds)),
      open_elsewhere_(std::move(open_elsewhere)),
      on_spoken_(std::move(on_spoken)),
      log_(std::make_unique<RefusalLog>()) {
  for (const std::string& text : bounds_.unbounded) {
    const std::optional<PeerAddress> address = PeerAddress::Parse(text);
    if (!address) throw DataError(fmt::format("\"{}\" among the unbounded addresses is not an IP address", text));
    unbounded_.insert(*address);
  }
}

FrontDoor::~FrontDoor() {
  // The notifiers go before the descriptors they watch are closed. Sockets already handed on
  // belong to their receiver and are not touched.
  door_.reset();
  waiting_room_.reset();
  for (const auto& [descriptor, waiting] : waiting_) Reset(descriptor);
  // The count is shared by every FrontDoor in the process, so this one takes out just its own
  // share.
  waiting_everywhere -= static_cast<int>(waiting_.size());
  for (const int descriptor : {listening_, room_, spare_}) {
    if (descriptor >= 0) close(descriptor);
  }
}

void FrontDoor::Listen(const std::string& address, std::uint16_t port) {
  sockaddr_storage at{};
  socklen_t size = 0;
  const std::string numeric = address == "localhost" ? "127.0.0.1" : address;
  if (inet_pton(AF_INET, numeric.c_str(), &reinterpret_cast<sockaddr_in&>(at).sin_addr) == 1) {
    reinterpret_cast<sockaddr_in&>(at).sin_port = htons(port);
    at.ss_family = AF_INET;
    size = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, numeric.c_str(), &reinterpret_cast<sockaddr_in6&>(at).sin6_addr) == 1) {
    reinterpret_cast<sockaddr_in6&>(at).sin6_port = htons(port);
    at.ss_family = AF_INET6;
    size = sizeof(sockaddr_in6);
  } else {
    throw DataError(fmt::format("cannot listen on \"{}\": not an IP address", address));
  }

  // Reads errno, so it must be called straight after the call that failed. Descriptors opened by
  // then are in members, and the destructor closes them.
  const auto fail = [&] {
    throw DataError(fmt::format("cannot listen on {} port {}: {}", address, port, std::strerror(errno)));
  };
  listening_ = socket(at.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listening_ < 0) fail();
  const int yes = 1;
  // Lets a restarted server bind its port again while old connections on it are still in
  // TIME_WAIT.
  setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (bind(listening_, reinterpret_cast<const sockaddr*>(&at), size) != 0 || listen(listening_, kListenBacklog) != 0) {
    fail();
  }
  // With port 0 the kernel picks a free one, so the real number is read back for Port().
  socklen_t bound_size = sizeof at;
  getsockname(listening_, reinterpret_cast<sockaddr*>(&at), &bound_size);
  port_ = ntohs(at.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(at).sin_port
                                        : reinterpret_cast<sockaddr_in6&>(at).sin6_port);

  // An epoll descriptor is itself readable when a socket in its set is ready, so one notifier
  // serves all that wait.
  room_ = epoll_create1(EPOLL_CLOEXEC);
  if (room_ < 0) fail();
  spare_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
  door_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
  QObject::connect(door_.get(), &QSocketNotifier::activated, door_.get(), [this] { AcceptSome(); });
  waiting_room_ = std::make_unique<QSocketNotifier>(room_, QSocketNotifier::Read);
  QObject::connect(waiting_room_.get(), &QSocketNotifier::activated, waiting_room_.get(), [this] { HearWaiting(); });
}

// The rest wait for the next round of the event loop, which sees the listening socket ready again.
void FrontDoor::AcceptSome() {
  for (int i = 0; i < kAcceptsPerRound; ++i) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int descriptor = accept4(listening_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (descriptor >= 0) {
      Admit(descriptor, peer);
    } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
      // Accepting failed for want of resources, and the newcomer is still in the backlog, so
      // returning quietly would wake this again at once.
      return RefuseWaitingOutOfDescriptors();
    } else if (errno != EINTR && errno != ECONNABORTED && errno != EPROTO) {
      return;  // None left, or nothing to be done about it here.
    }
  }
}

// Both refusals come before anything is recorded, so a refused newcomer leaves no tally, deadline
// or map entry to undo.
void FrontDoor::Admit(int descriptor, const sockaddr_storage& peer) {
  const PeerAddress address = PeerAddress::Of(peer);
  // The newcomer itself is not in the sum yet: with room for 100, it is let in at 99 and refused
  // at 100.
  if (open_elsewhere_() + std::ssize(waiting_) >= max_connections_) {
    Reset(descriptor);
    return log_->OutOfRoom(1);
  }
  if (const char* bound = BoundPassedBy(address)) {
    Reset(descriptor);
    return log_->OverBounds(address, bound);
  }
  epoll_event event{EPOLLIN | EPOLLRDHUP, {.fd = descriptor}};
  if (epoll_ctl(room_, EPOLL_CTL_ADD, descriptor, &event) != 0) return Reset(descriptor);
  waiting_[descriptor] = {address, ++last_serial_, clock_};
  ++waiting_everywhere;
  // The wait is the same for each socket and clock_ does not run backwards, so appending keeps the
  // queue sorted.
  deadlines_.push_back({clock_ + deadline_, descriptor, last_serial_});
  Count(address, 1, 1);
}

const char* FrontDoor::BoundPassedBy(const PeerAddress& address) const {
  if (!IsBounded(address)) return nullptr;
  const auto tally = tallies_.find(address);
  if (tally == tallies_.end()) return nullptr;
  // The tally excludes the newcomer: under a bound of 10, the tenth connection finds 9 and passes,
  // the eleventh finds 10 and is refused.
  if (tally->second.open >= bounds_.open) return "its address has as many connections as it may";
  if (tally->second.unapproved >= bounds_.unapproved) {
    return "its address has as many connections as it may that are not yet signed in";
  }
  return nullptr;
}

// A socket that has spoken is handed on; one that has closed is forgotten.
void FrontDoor::HearWaiting() {
  std::array<epoll_event, kHandshakesPerRound> events;
  // Does not block. Sockets beyond the size of the array stay ready and are reported in a later
  // round.
  const int count = epoll_wait(room_, events.data(), static_cast<int>(events.size()), 0);
  for (int i = 0; i < count; ++i) {
    const int descriptor = events[i].data.fd;
    const auto found = waiting_.find(descriptor);
    if (found == waiting_.end()) continue;
    char first = 0;
    // Peeking leaves the byte in the socket, so the receiver reads the stream from its start.
    const ssize_t peeked = recv(descriptor, &first, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    // A copy, because StopWaiting erases the entry.
    const Waiting waiting = found->second;
    // Comes before the hand-over, so that the receiver gets a descriptor no longer watched here,
    // and one connection is not counted both in waiting_ and by open_elsewhere_.
    StopWaiting(descriptor);
    if (peeked > 0) {
      // The receiver now owns the descriptor. The tally stays as it is until Approved and Left are
      // called.
      on_spoken_({descriptor, waiting.address, clock_ - waiting.accepted_at});
    } else {
      close(descriptor);
      Count(waiting.address, -1, -1);
    }
  }
}

// Call it while the descriptor is still open. The descriptor, the tally and the queued deadline
// are left alone: callers see to the first two, and Sweep skips the stale deadline.
void FrontDoor::StopWaiting(int descriptor) {
  epoll_ctl(room_, EPOLL_CTL_DEL, descriptor, nullptr);
  waiting_everywhere -= static_cast<int>(waiting_.erase(descriptor));
}

void FrontDoor::Approved(const PeerAddress& address) { Count(address, -1, 0); }

// was_approved must say whether Approved was called for this connection. The tally, as
// unapproved/open, goes 1/1 on admission, 0/1 on approval and 0/0 on leaving.
void FrontDoor::Left(const PeerAddress& address, bool was_approved) { Count(address, was_approved ? 0 : -1, -1); }

void FrontDoor::Count(const PeerAddress& address, int unapproved, int open) {
  Tally& tally = tallies_[address];
  tally.unapproved += unapproved;
  tally.open += open;
  // Dropping empty tallies keeps the map no larger than the number of addresses with open
  // connections.
  if (tally.open <= 0) tallies_.erase(address);
}

void FrontDoor::Sweep(Milliseconds passed) {
  clock_ += passed;
  while (!deadlines_.empty() && deadlines_.front().at <= clock_) {
    const Deadline due = deadlines_.front();
    deadlines_.pop_front();
    const auto found = waiting_.find(due.descriptor);
    // Deadlines of sockets that stopped waiting are still queued. If descriptor 9 was handed on
    // under serial 5 and the number came back under serial 8, the old deadline must not close the
    // new socket.
    if (found == waiting_.end() || found->second.serial != due.serial) continue;
    const PeerAddress address = found->second.address;
    StopWaiting(due.descriptor);
    Reset(due.descriptor);
    Count(address, -1, -1);
  }
  log_->Flush();
  // Opens the door again if RefuseWaitingOutOfDescriptors shut it. There is no door before Listen.
  if (door_) door_->setEnabled(true);
}

// The listening socket stays ready while newcomers wait to be accepted. With the descriptor kept aside for the
// purpose they are accepted and closed; without it, the door is shut until the next sweep.
void FrontDoor::RefuseWaitingOutOfDescriptors() {
  if (spare_ < 0) spare_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (spare_ < 0) return door_->setEnabled(false);
  // Frees one descriptor, which is enough for the whole loop: each accept takes it and each Reset
  // gives it back.
  close(spare_);
  int refused = 0;
  for (int i = 0; i < kListenBacklog; ++i) {
    const int descriptor = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    if (descriptor < 0) {
      // The backlog could not be emptied, so the listening socket would stay ready and wake the
      // event loop without pause.
      if (errno != EAGAIN && errno != EWOULDBLOCK) door_->setEnabled(false);
      break;
    }
    Reset(descriptor);
    ++refused;
  }
  // Taken back at once, before other code uses up the free descriptor. If that fails, the next
  // call tries again.
  spare_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
  log_->OutOfRoom(refused);
}

}  // namespace DravikEngine
