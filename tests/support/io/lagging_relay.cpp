/*
 * One thread accepts clients, dials the server for each and passes bytes both ways over
 * nonblocking sockets. What a client sends goes on as soon as the server takes it; what the server
 * sends waits in timed chunks until its lag has passed. When a client's side ends, its link is
 * closed and newcomers are reset until a deadline. The constructor opens the listener before it
 * starts the thread, and the destructor raises a flag and joins, so the links belong to the thread
 * alone and need no lock.
 */
#include "support/io/lagging_relay.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <list>
#include <stdexcept>
#include <vector>

#include "support/io/loopback.h"

namespace DravikEngine::Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadBytes = 64 * 1024;
constexpr int kBacklog = 128;
// How late a stop or a lagging chunk is noticed at most.
constexpr auto kLongestPoll = 10ms;

// What one pass read from the server. `sent` lets a partial write go on where it stopped.
struct Chunk {
  Clock::time_point due;
  std::vector<char> bytes;
  std::size_t sent = 0;
};

struct Link {
  int client = -1;
  int server = -1;
  Clock::duration lag{};
  std::vector<char> upstream;    // From the client, not yet written to the server.
  std::deque<Chunk> downstream;  // From the server, not yet written to the client.
  // Set at the server's end of stream or on an error. The server's socket is then left alone, but
  // the link lives on until `downstream` is empty.
  bool server_ended = false;
  bool ended = false;
};

sockaddr_in Loopback(std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int Listen(std::uint16_t port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int reuse = 1;
  // Lets bind succeed although old connections on this port linger in TIME_WAIT.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  const sockaddr_in address = Loopback(port);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      listen(listener, kBacklog) == 0)
    return listener;
  close(listener);
  return -1;
}

// On loopback a connect is answered at once, so it may block.
int Dial(std::uint16_t port) {
  const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(server);
    return -1;
  }
  // One thread serves all links, so from here on no read or write may block.
  fcntl(server, F_SETFL, fcntl(server, F_GETFL) | O_NONBLOCK);
  return server;
}

// Closed with a reset, as a connection that cannot be made.
void Refuse(int descriptor) {
  // With a linger time of zero, close drops the connection with RST instead of the usual FIN.
  const linger abort{.l_onoff = 1, .l_linger = 0};
  setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  close(descriptor);
}

// Appends what there is to read; false at the end of the stream, or on an error.
bool ReadInto(int descriptor, std::vector<char>& bytes) {
  char buffer[kReadBytes];
  for (;;) {
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got > 0) {
      bytes.insert(bytes.end(), buffer, buffer + got);
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      // A result of 0 is the end of the stream and gives false; EAGAIN only means that nothing
      // more is there yet.
      return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
  }
}

// Writes from `sent` on what the socket takes; false on an error.
bool WriteFrom(int descriptor, const std::vector<char>& bytes, std::size_t& sent) {
  while (sent < bytes.size()) {
    // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE and could end the whole test
    // process.
    const ssize_t put = send(descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (put > 0) {
      sent += static_cast<std::size_t>(put);
    } else if (put < 0 && errno == EINTR) {
      continue;
    } else {
      return put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
  }
  return true;
}

// Gives false once the client's side has ended.
bool Pass(Link& link, Clock::time_point now) {
  // A client that merely shuts down its sending side counts as ended too.
  if (!ReadInto(link.client, link.upstream)) return false;
  if (!link.server_ended) {
    std::size_t sent = 0;
    link.server_ended = !WriteFrom(link.server, link.upstream, sent);
    link.upstream.erase(link.upstream.begin(), link.upstream.begin() + static_cast<std::ptrdiff_t>(sent));

    // All bytes of one pass share a due time: with a lag of 1 s, what is read at 5 s is due at 6
    // s. The lag of a link never changes, so the queue stays sorted and only its front needs a
    // look.
    Chunk chunk{.due = now + link.lag};
    // The read stands first so that it happens even if the write above has just failed; the
    // server's last bytes are still queued then.
    link.server_ended = !ReadInto(link.server, chunk.bytes) || link.server_ended;
    if (!chunk.bytes.empty()) link.downstream.push_back(std::move(chunk));
  }
  while (!link.downstream.empty() && link.downstream.front().due <= now) {
    Chunk& chunk = link.downstream.front();
    if (!WriteFrom(link.client, chunk.bytes, chunk.sent)) return false;
    // The client's socket is full. Later chunks must wait, or they would overtake the rest of this
    // one.
    if (chunk.sent < chunk.bytes.size()) break;
    link.downstream.pop_front();
  }
  // What the server said before it closed still arrives, and late.
  if (link.server_ended && link.downstream.empty()) link.ended = true;
  return true;
}

}  // namespace

LaggingRelay::LaggingRelay(std::uint16_t server_port, Network network)
    : server_port_(server_port), network_(network), port_(FreePort()) {
  // Opened here and not on the thread, so that a failure throws to the caller and clients can
  // connect as soon as the object exists.
  const int listener = Listen(port_);
  if (listener < 0) throw std::runtime_error("the relay cannot listen");
  thread_ = std::thread(&LaggingRelay::Run, this, listener);
}

LaggingRelay::~LaggingRelay() {
  stopping_ = true;
  // Run uses the members, so it has to be over before they are destroyed.
  thread_.join();
}

void LaggingRelay::Run(int listener) {
  std::list<Link> links;
  int let_through = 0;
  // Starts at the clock's epoch, so nobody is turned away before a first client has ended.
  Clock::time_point refuse_until;
  while (!stopping_) {
    std::vector<pollfd> watched{{.fd = listener, .events = POLLIN}};
    auto wait = kLongestPoll;
    const Clock::time_point before = Clock::now();
    for (const Link& link : links) {
      watched.push_back({.fd = link.client, .events = POLLIN});
      // A socket at its end of stream is readable for good, and would make every poll return at
      // once.
      if (!link.server_ended) watched.push_back({.fd = link.server, .events = POLLIN});
      if (!link.downstream.empty()) {
        // Rounded up, so that poll does not wake just before the chunk is due: 3.2 ms become 4, an
        // overdue chunk gives 0. `wait` is also the upper bound, so the earliest chunk of all
        // links wins.
        wait =
            std::clamp(std::chrono::ceil<std::chrono::milliseconds>(link.downstream.front().due - before), 0ms, wait);
      }
    }
    poll(watched.data(), watched.size(), static_cast<int>(wait.count()));

    // Taken anew, so that chunks that fell due during the poll go out in this round.
    const Clock::time_point now = Clock::now();
    for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
      // A server that cannot be reached looks to the client like a refusal, and is counted as one.
      const int server = now < refuse_until ? -1 : Dial(server_port_);
      if (server < 0) {
        Refuse(client);
        ++refused_;
        continue;
      }
      // Only connections let through advance the counter: 0 lags, 1 does not, 2 lags again.
      links.push_back({.client = client, .server = server, .lag = let_through++ % 2 == 0 ? network_.lag : 0ms});
    }
    for (Link& link : links) {
      if (Pass(link, now)) continue;
      // Each further end moves the deadline on: with 6 s, ends at 10 s and 12 s refuse until 18 s.
      // An end on the server's side does not come here.
      refuse_until = now + network_.refuse_after_end;
      link.ended = true;
    }
    std::erase_if(links, [](const Link& link) {
      if (!link.ended) return false;
      close(link.client);
      close(link.server);
      return true;
    });
  }
  for (const Link& link : links) {
    close(link.client);
    close(link.server);
  }
  close(listener);
}

}  // namespace DravikEngine::Testing
