/*
 * Exercises the message transport over real loopback sockets, in the clear and over TLS, from both
 * ends. One kind of participant is a full transport that logs its events as short strings; the
 * other is a bare socket that speaks just as much WebSocket as a test wants, to play silent,
 * malformed or stalled peers. A connection passes through TLS where used, the HTTP upgrade and a
 * first payload that the server approves, and only then gets announced as a client. Both ends are
 * driven by the one loop of the fixture, so waiting always means turning that loop, mostly in real
 * time. Timeouts and bounds are set before the server is started.
 */
#include "engine/io/transport.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <deque>

#include "base/record.h"
#include "support/io/io_fixture.h"
#include "support/io/loopback.h"

namespace DravikEngine::Testing {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A transport that writes down what it hears: "+1", "1 name payload", "-1".
struct Party : Transport {
  // The handlers capture this, so a Party must stay at the address where it was built.
  Party() {
    onClientConnect.Subscribe([this](ClientId id) { heard.push_back("+" + std::to_string(id)); });
    onClientDisconnect.Subscribe([this](ClientId id) { heard.push_back("-" + std::to_string(id)); });
    onMessage.Subscribe([this](ClientId id, std::string_view name, ByteView payload) {
      heard.push_back(fmt::format("{} {} {}", id, name, AsText(payload)));
    });
  }
  void Say(ClientId target, std::string_view name, std::string_view text) { Send(target, name, AsBytes(text)); }

  // Tests poll heard.back(), which needs at least one entry, so they wait for a join first.
  std::vector<std::string> heard;
};

// A peer that speaks the protocol by hand, and only as far as it likes. It never answers a ping.
class RawPeer {
 public:
  // Linux takes every address of 127.0.0.0/8 for its own, so `from` can be another machine.
  explicit RawPeer(std::uint16_t port, const char* from = "127.0.0.1") {
    // Port 0 lets the system choose the source port; only the source address matters here.
    sockaddr_in source{AF_INET, 0, {}};
    inet_pton(AF_INET, from, &source.sin_addr);
    EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // This blocking call returns although the loop is not running, because the system completes
    // the connection for a listening socket before the server accepts it.
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  // The destructor closes the descriptor, so a copied peer would close it twice. Build peers in
  // place.
  ~RawPeer() { close(socket_); }

  // The server may have closed the connection already. MSG_NOSIGNAL turns the SIGPIPE this would
  // raise into an error, which is ignored because tests detect the end by reading.
  void Write(std::string_view bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  void Upgrade() {
    Write(
        "GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  }

  // Builds a masked client frame; \x82 marks a complete binary message. The length has to fit in
  // seven bits and stay below 126, as 126 and 127 announce longer length fields. "hello" gives the
  // length byte 0x85, then the mask 0 0 0 1, then "helmo": 11 bytes in all.
  static std::string Frame(const std::string& payload, char first = '\x82') {
    return first + std::string(1, static_cast<char>(0x80 | payload.size())) + "\0\0\0\1"s + Masked(payload);
  }

  // What has come since the last call.
  std::string Read() {
    std::string bytes;
    char buffer[4096];
    ssize_t count;
    while ((count = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) bytes.append(buffer, count);
    // The loop ends with 0 when the server has closed, or with -1. Then EAGAIN only means that
    // nothing more has come yet, while another error, such as a reset, counts as closed. Once set,
    // the flag stays set.
    closed_ |= count == 0 || errno != EAGAIN;
    return bytes;
  }

  // Reads first, and so discards whatever has arrived; bytes that a test wants to inspect must be
  // fetched with Read before this is called.
  bool IsClosed() { return Read(), closed_; }

 private:
  static std::string Masked(std::string bytes) {
    // With the mask 0 0 0 1, the first three bytes of each group of four stay as they are, and
    // only the fourth is changed.
    for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] ^= 1;
    return bytes;
  }

  const int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool closed_ = false;
};

class TransportTest : public IoTest {
 protected:
  void Serve(std::optional<TlsIdentity> tls = std::nullopt) {
    // Port 0 makes the system pick a free one, which the tests then get from ListeningPort. Some
    // tests call this again to restart the server with other settings.
    ASSERT_TRUE(server.StartServer({"127.0.0.1", 0, tls})) << server.Error();
  }

  bool Join(Party& who, Security security = Security::Plain, std::string_view payload = "hello") {
    who.StartClient("localhost", server.ListeningPort(), security, Bytes(payload.begin(), payload.end()));
    // Waits for either outcome, connected or given up, so a refusal ends the wait just as an
    // approval does. The expectation fails only if neither comes in time.
    EXPECT_TRUE(Until([&] { return who.IsConnectedClient() || !who.IsClient(); }));
    return who.IsConnectedClient();
  }

  void Join(RawPeer& peer) {
    peer.Upgrade();
    ASSERT_TRUE(Until([&] { return peer.Read().ends_with("\r\n\r\n"); }));
    // Counted before the payload goes out, so the growth awaited below is due to this peer's
    // approval.
    const std::size_t before = server.ConnectedClientIds().size();
    peer.Write(RawPeer::Frame("hello"));
    ASSERT_TRUE(Until([&] { return server.ConnectedClientIds().size() > before; }));
  }

  bool Until(const std::function<bool()>& done) { return loop.RunInRealTimeUntil(done, 30); }

  void ExpectClientIsStillServed() {
    server.Say(client.LocalClientId(), "still", "here");
    EXPECT_TRUE(Until([&] { return client.heard.back() == "0 still here"; }));
  }

  Party server, client;
};

class EitherSecurityTest : public TransportTest, public testing::WithParamInterface<Security> {
 protected:
  void SetUp() override {
    if (GetParam() == Security::Plain) return Serve();
    const TlsIdentity identity = MakeCertificate(temp.path());
    // The certificate has to be trusted before a client connects, or its handshake would fail.
    Trust(identity);
    Serve(identity);
  }
};

INSTANTIATE_TEST_SUITE_P(Transport, EitherSecurityTest, testing::Values(Security::Plain, Security::Tls),
                         [](const auto& info) { return info.param == Security::Tls ? "Tls" : "Plain"; });

TEST_P(EitherSecurityTest, ApprovedClientsTalkAndLastWordsArrive) {
  server.approve = [](ClientId, ByteView payload) { return AsText(payload) == "hello"; };
  Party refused, second;
  ASSERT_TRUE(Join(client, GetParam())) << client.Error();
  EXPECT_FALSE(Join(refused, GetParam(), "intruder"));
  ASSERT_TRUE(Join(second, GetParam()));
  EXPECT_EQ(client.IsCheckedTls(), GetParam() == Security::Tls);
  // The refused client used up id 2, so the next one is 3.
  EXPECT_THAT(server.ConnectedClientIds(), ElementsAre(1, 3));

  client.Say(kServerId, "action", "resign");
  // Shutting down right after sending must not lose the message: the server has to hear "resign"
  // before "-1".
  client.Shutdown();
  ASSERT_TRUE(Until([&] { return server.heard.back() == "-1"; }));
  server.Say(3, "refresh", "");
  // Client 1 has gone by now, so this goes to no one and must not turn up in any log.
  server.Say(1, "refresh", "too late");
  server.DisconnectClient(3);
  ASSERT_TRUE(Until([&] { return !second.IsClient(); }));

  EXPECT_THAT(server.heard, ElementsAre("+1", "+3", "1 action resign", "-1", "-3"));
  EXPECT_THAT(client.heard, ElementsAre("+1"));
  EXPECT_THAT(refused.heard, ElementsAre("-0"));
  EXPECT_THAT(second.heard, ElementsAre("+3", "0 refresh ", "-3"));
}

TEST_P(EitherSecurityTest, LargestPayloadPassesBothWays) {
  ASSERT_TRUE(Join(client, GetParam()));
  const std::string largest(kMaxPayloadBytes, 'x');
  // One byte too many throws at the sender, and the connection stays usable for the messages that
  // follow.
  EXPECT_THROW(client.Say(kServerId, "big", largest + "x"), DataError);
  client.Say(kServerId, "big", largest);
  server.Say(1, "big", largest);
  // Each side has two entries by then: its own connection and the one large message.
  ASSERT_TRUE(Until([&] { return server.heard.size() == 2 && client.heard.size() == 2; }));
  EXPECT_TRUE(server.heard[1] == "1 big " + largest);
  EXPECT_TRUE(client.heard[1] == "0 big " + largest);
}

TEST_P(EitherSecurityTest, HandlersMayEndTheTransportThatCallsThem) {
  auto doomed = std::make_unique<Party>();
  ASSERT_TRUE(Join(*doomed, GetParam()));
  ASSERT_TRUE(Join(client, GetParam()));
  // Client 1 destroys itself inside its own handler for "a", while "b" is still on its way. The
  // server then notices the loss and shuts down within its disconnect handler, which client 2
  // hears as "-2".
  doomed->onMessage.Subscribe([&](auto...) { doomed.reset(); });
  server.onClientDisconnect.Subscribe([&](ClientId) { server.Shutdown(); });
  server.Say(1, "a", "");
  server.Say(1, "b", "");
  ASSERT_TRUE(Until([&] { return !client.IsClient(); }));
  EXPECT_THAT(client.heard, ElementsAre("+2", "-2"));
}

TEST_P(EitherSecurityTest, StrangerWhoSaysNothingIsDropped) {
  server.timeouts.handshake = 100ms;
  // The server is already running from the fixture, so it is started afresh for the shorter
  // timeout to apply.
  SetUp();
  RawPeer mute(server.ListeningPort()), unapproved(server.ListeningPort());
  // This one gets further than the mute peer but never sends the payload that approval needs, and
  // the same limit must end it.
  unapproved.Upgrade();
  EXPECT_TRUE(Until([&] { return mute.IsClosed() && unapproved.IsClosed(); }));
  EXPECT_THAT(server.heard, IsEmpty());
}

TEST_F(TransportTest, EachAddressIsHeldToItsBoundsUnlessItIsExempt) {
  server.address_bounds = {.unapproved = 2, .open = 3, .unbounded = {"127.0.0.3"}};
  Serve();
  const std::uint16_t port = server.ListeningPort();
  const auto stays_open = [&](RawPeer& peer) {
    // Here the wait is expected to run out: 0.3 seconds without a close counts as staying open.
    EXPECT_FALSE(loop.RunInRealTimeUntil([&] { return peer.IsClosed(); }, 0.3));
    return !peer.IsClosed();
  };
  const auto is_closed_at_once = [&](RawPeer& peer) { return Until([&] { return peer.IsClosed(); }); };

  // With two unapproved connections allowed for an address, the third is closed although the bound
  // of three open ones is not yet exceeded.
  RawPeer first(port, "127.0.0.2"), second(port, "127.0.0.2"), unapproved_beyond(port, "127.0.0.2");
  EXPECT_TRUE(stays_open(first) && stays_open(second));
  EXPECT_TRUE(is_closed_at_once(unapproved_beyond));

  Join(first);  // Approved, it makes room for one that is not.
  // Approval of the first leaves only the second unapproved, so the third fits: two unapproved,
  // three open. The next would be the fourth open connection and is closed.
  RawPeer third(port, "127.0.0.2"), open_beyond(port, "127.0.0.2");
  EXPECT_TRUE(stays_open(third));
  EXPECT_TRUE(is_closed_at_once(open_beyond));
  EXPECT_EQ(server.BoundedAddress(1), "127.0.0.2");

  // A deque builds its elements in place and does not move them as it grows, which RawPeer needs.
  // Five connections exceed both bounds, so only the exemption keeps them open.
  std::deque<RawPeer> exempt;
  for (int i = 0; i < 5; ++i) exempt.emplace_back(port, "127.0.0.3");
  Join(exempt.front());
  EXPECT_TRUE(std::ranges::all_of(exempt, stays_open));
  EXPECT_EQ(server.BoundedAddress(2), std::nullopt);
  EXPECT_THAT(server.heard, ElementsAre("+1", "+2"));
}

TEST_F(TransportTest, StrangersWhoNeverSpeakAreClosedInTurnWhileAClientPlays) {
  server.timeouts.handshake = 300ms;
  Serve();
  ASSERT_TRUE(Join(client));
  std::deque<RawPeer> mute;
  for (int i = 0; i < 200; ++i) mute.emplace_back(server.ListeningPort());
  // Runs while the silent peers are still connecting or waiting, and again below once they have
  // been closed.
  ExpectClientIsStillServed();
  EXPECT_TRUE(Until([&] { return std::ranges::all_of(mute, &RawPeer::IsClosed); }));
  ExpectClientIsStillServed();
  EXPECT_THAT(server.heard, ElementsAre("+1"));
}

TEST_F(TransportTest, PayloadNeverReachesAServerThatCannotProveItsName) {
  // Reports a failure as soon as any payload reaches approval, whatever the clients go on to
  // report.
  server.approve = [](ClientId, ByteView) { return ADD_FAILURE(), true; };
  const TlsIdentity misnamed = MakeCertificate(temp.path(), "DNS:elsewhere.example");
  // Four mismatches follow: a trusted certificate for another name, a fitting but untrusted one, a
  // plain client at a TLS server, and a TLS client at a plain server.
  Trust(misnamed);
  Serve(misnamed);
  EXPECT_FALSE(Join(client, Security::Tls));
  Serve(MakeCertificate(temp.path()));
  EXPECT_FALSE(Join(client, Security::Tls));
  EXPECT_FALSE(Join(client, Security::Plain));
  // Bounds the last attempt, in which the server does not answer the TLS handshake in kind.
  client.timeouts.handshake = 200ms;
  Serve();
  EXPECT_FALSE(Join(client, Security::Tls));
}

TEST_F(TransportTest, FailedStartSaysWhy) {
  Serve();
  const TlsIdentity identity = MakeCertificate(temp.path());
  // The first case asks for the port that the running server holds. The last passes the
  // certificate file as the key file, where no key can be found.
  const std::pair<ListenOptions, std::string> cases[] = {
      {{"127.0.0.1", server.ListeningPort()}, "in use"},
      {{"nonsense"}, "nonsense"},
      {{"127.0.0.1", 0, TlsIdentity{"/missing.crt", identity.key_file}}, "/missing.crt"},
      {{"127.0.0.1", 0, TlsIdentity{identity.cert_file, identity.cert_file}}, "no key"},
  };
  for (const auto& [options, reason] : cases) {
    EXPECT_FALSE(client.StartHost(options));
    // A failed start must leave the transport in neither role, so the next case can reuse it.
    EXPECT_FALSE(client.IsServer() || client.IsClient());
    EXPECT_THAT(client.Error(), testing::HasSubstr(reason));
  }
  // A port where nobody listens, an empty name and an invalid one all end alike: one frame later,
  // a single "-0" has been heard.
  for (const char* host : {"127.0.0.1", "", "not a host"}) {
    client.heard.clear();
    client.StartClient(host, FreePort(), Security::Plain, {});
    loop.StepFrame();
    EXPECT_THAT(client.heard, ElementsAre("-0")) << host;
  }
}

TEST_F(TransportTest, HostHearsItsOwnClientLaterAndTicks) {
  int ticks = 0;
  server.onTick.Subscribe([&] { ++ticks; });
  ASSERT_TRUE(server.StartHost({"127.0.0.1"}));
  server.Say(kServerId, "action", "mine");
  // The host is its own client 0, but its message is not delivered within Say; it waits until the
  // loop runs.
  EXPECT_THAT(server.heard, IsEmpty());
  client.StartClient("localhost", server.ListeningPort(), Security::Plain, {1});
  loop.RunFor(1);
  // The host's own client is listed among the connected ids but is not announced, so only "+1"
  // appears.
  EXPECT_THAT(server.heard, ElementsAre("0 action mine", "+1"));
  EXPECT_THAT(server.ConnectedClientIds(), ElementsAre(0, 1));
  // The loop ran for one second, so the count should match the rate, give or take one tick.
  EXPECT_NEAR(ticks, Transport::kTickRate, 1);
}

TEST_F(TransportTest, BytesOnTheWire) {
  Serve();
  RawPeer peer(server.ListeningPort());
  Join(peer);
  server.Say(1, "refresh", "\xDA\x07");
  // A message is one length byte, the name and then the payload without a length: 6, "action",
  // "xy".
  peer.Write(RawPeer::Frame("\6actionxy"));
  ASSERT_TRUE(Until([&] { return server.heard.back() == "1 action xy"; }));
  // The first frame answers the approval with the client id 1 in 8 bytes, lowest byte first. The
  // second has 10 bytes: the length 7, "refresh" and the two payload bytes, passed on unchanged.
  // Frames from the server carry no mask.
  EXPECT_EQ(peer.Read(), "\x82\x08\1\0\0\0\0\0\0\0\x82\x0A\7refresh\xDA\x07"s);
}

TEST_F(TransportTest, MalformedOrOversizedMessageDropsOnlyItsSender) {
  // RawPeer answers no ping, so a long limit makes sure that a drop is due to the message and not
  // to silence.
  server.timeouts.ping_answer = 1h;
  Serve();
  ASSERT_TRUE(Join(client));
  // In order: no length byte, an empty name, a length of 7 with only 5 bytes left, name bytes that
  // are not proper text, a text frame instead of a binary one, and a reserved frame type. The last
  // uses the 8-byte length field and must be refused on the announcement alone.
  const std::string cases[] = {
      RawPeer::Frame(""),
      RawPeer::Frame("\0payload"s),
      RawPeer::Frame("\7short"),
      RawPeer::Frame("\2\xFF\n"),
      RawPeer::Frame("\4text", '\x81'),
      RawPeer::Frame("\4what", '\x87'),
      "\x82\xFF\0\0\0\0\0\x20\0\0\0\0\0\1"s,  // Announces 2 MiB.
  };
  for (const std::string& bytes : cases) {
    RawPeer peer(server.ListeningPort());
    Join(peer);
    // Clears the "+" of the join, so that a lone "-" is left to expect.
    server.heard.clear();
    // The valid message after the bad one arrives with it in the same write and must not be
    // delivered any more.
    peer.Write(bytes + RawPeer::Frame("\5after"));
    EXPECT_TRUE(Until([&] { return peer.IsClosed(); })) << testing::PrintToString(bytes);
    EXPECT_THAT(server.heard, ElementsAre(testing::StartsWith("-")));
  }
  Party wordy;
  EXPECT_FALSE(Join(wordy, Security::Plain, std::string(kMaxApprovalBytes + 1, 'x')));
  ExpectClientIsStillServed();
}

TEST_F(TransportTest, PeerThatAnswersNoPingIsDroppedAndAQuietOneIsNot) {
  // Both peers are quiet, but the client's transport answers pings while the loop runs, and
  // RawPeer does not.
  server.timeouts = {.ping_after = 50ms, .ping_answer = 300ms};
  Serve();
  ASSERT_TRUE(Join(client));
  RawPeer deaf(server.ListeningPort());
  Join(deaf);
  EXPECT_TRUE(Until([&] { return deaf.IsClosed(); }));
  EXPECT_THAT(server.heard, ElementsAre("+1", "+2", "-2"));
  ExpectClientIsStillServed();
}

// Its system acknowledges what the server sends, which shows the peer reachable, but only for so long.
TEST_F(TransportTest, PeerThatIsSentToIsPingedOnlyOnceLongUnheard) {
  // If pings began after 250 ms despite the traffic, the peer would be dropped at about 500 ms,
  // before the 800 ms below are over. Unheard for 3 s, it is pinged anyway and dropped some 250 ms
  // later.
  server.timeouts = {.ping_after = 250ms, .ping_unheard_after = 3s, .ping_answer = 250ms};
  Serve();
  RawPeer deaf(server.ListeningPort());
  Join(deaf);
  // Sends every 30 ms until the span is over or the peer is closed. Checking IsClosed also empties
  // the peer's receive buffer, so the traffic does not stall.
  const auto keep_sending_for = [&](std::chrono::milliseconds span) {
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    return loop.RunInRealTimeUntil(
        [&] {
          const auto now = std::chrono::steady_clock::now();
          if (now >= next) {
            server.Say(1, "refresh", "x");
            next = now + 30ms;
          }
          return deaf.IsClosed() || now - start >= span;
        },
        30);
  };

  // Long enough for two pings to go unanswered.
  ASSERT_TRUE(keep_sending_for(800ms));
  EXPECT_FALSE(deaf.IsClosed());
  EXPECT_THAT(server.heard, ElementsAre("+1"));

  // The span is only an upper bound: the close is expected after some 3 seconds and ends the wait.
  ASSERT_TRUE(keep_sending_for(30s));
  EXPECT_TRUE(deaf.IsClosed());
  EXPECT_THAT(server.heard, ElementsAre("+1", "-1"));
}

TEST_F(TransportTest, PeerThatStopsReadingIsDropped) {
  // Keeps the unanswered pings from being the reason for the drop.
  server.timeouts.ping_answer = 1h;
  Serve();
  ASSERT_TRUE(Join(client));
  RawPeer clogged(server.ListeningPort());
  Join(clogged);
  const std::string megabyte(1 << 20, 'x');
  int sent = 0;
  // Nothing reads from the clogged peer after its join, so data piles up at the server. Ends when
  // the server gives up on client 2, or after 64 MiB at the latest.
  for (; sent < 64 && server.heard.back() != "-2"; ++sent) {
    server.Say(2, "refresh", megabyte);
    // Lets the server write and notice the backlog between two messages.
    loop.StepFrame();
  }
  // The server must also not be too strict: at least 8 messages of 1 MiB go out before the drop is
  // heard.
  EXPECT_GE(sent, 8);
  EXPECT_THAT(server.ConnectedClientIds(), ElementsAre(1));
  ExpectClientIsStillServed();
}

}  // namespace
}  // namespace DravikEngine::Testing
