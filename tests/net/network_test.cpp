/*
 * Drives a DravikNetwork against a ScriptedPeer and checks who is let in, what is delivered and
 * which events fire. The fixture spawns the network, then writes its connects, disconnects, joins,
 * quits and "number" messages into one list of strings, so a test compares order as well as
 * content. Traffic with the peer moves while the loop is pumped, which is why those tests wait
 * with RunUntil or RunFor. Offline mode delivers inside the Send call and needs no pumping.
 */
#include <gmock/gmock.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "config/settings.h"
#include "net/dravik_network.h"
#include "support/io/io_fixture.h"
#include "support/io/loopback.h"
#include "support/io/scripted_http_server.h"
#include "support/net/scripted_peer.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NetworkTest : public IoTest {
 protected:
  NetworkTest() {
    network.onConnect.Subscribe([this] { events.push_back("connect"); });
    network.onDisconnect.Subscribe([this] { events.push_back("disconnect"); });
    network.onClientJoin.Subscribe([this](ClientId id) { events.push_back(fmt::format("join {}", id)); });
    network.onClientQuit.Subscribe([this](ClientId id) { events.push_back(fmt::format("quit {}", id)); });
    // The int is read while the line is being built, so a payload too short for an int leaves no
    // entry in events.
    messaging.ListenMsg("number", [this](ClientId sender, WireReader& reader) {
      events.push_back(fmt::format("{} from {}", reader.Read<int>(), sender));
    });
  }

  // Runs as the initializer of the first member, so the loopback settings are in place before the
  // network is spawned. The members declared below it don't exist yet and must not be used here.
  DravikNetwork& MakeNetwork() {
    UseLoopbackNetwork("Api");
    return loop.Spawn<DravikNetwork>();
  }

  // Pumps until the peer is either connected or has stopped being a client. A refusal therefore
  // ends the wait at once, and a wait that runs out fails the expectation instead of passing for a
  // refusal.
  bool Admits(ScriptedPeer& who, Bytes claim, Security security = Security::Plain) {
    who.StartClient("localhost", port, security, std::move(claim));
    EXPECT_TRUE(loop.RunUntil([&] { return who.IsConnectedClient() || !who.IsClient(); }));
    return who.IsConnectedClient();
  }

  static Bytes Claim(std::string id, std::string name) { return NetworkTool::NetSerialize(ConnectionData{id, name}); }

  // The order of these members matters: messaging refers into network, and port is read after
  // MakeNetwork has switched the settings.
  DravikNetwork& network = MakeNetwork();
  NetworkMessaging& messaging = network.Messaging();
  const std::uint16_t port = NetworkData::Get().port;
  ScriptedPeer peer;
  std::vector<std::string> events;
};

TEST_F(NetworkTest, FirstOneOutlivesScenesAndLaterOnesGo) {
  network.StartHostOffline();
  // The next scene brings a network of its own, which must give way to the one already running.
  loop.AddScene("Next", [&] { loop.Spawn<DravikNetwork>(); });
  SceneNav::GoTo("Next");
  loop.RunFor(0.1);
  EXPECT_EQ(DravikNetwork::Get(), &network);
  EXPECT_EQ(Authenticator::Get(), &network.Auth());
  EXPECT_TRUE(network.IsConnected());
}

TEST_F(NetworkTest, OfflineModeEndsAHostAndStandsInForBothSides) {
  // Nothing has been started yet, so this must leave no "disconnect" at the head of the list
  // checked below.
  network.Disconnect();
  ASSERT_TRUE(network.StartHost(port));
  network.StartHostOffline();
  EXPECT_THAT(events, ElementsAre("connect", "disconnect", "connect"));
  // Offline counts as host and as connected but not as online, and the one client counted is the
  // host itself.
  EXPECT_TRUE(network.IsHost() && network.IsConnected() && !network.IsOnline());
  EXPECT_EQ(network.CountClients(), 1);
  EXPECT_FALSE(Admits(peer, Claim("1", "ann")));
  network.Disconnect();
  EXPECT_FALSE(network.IsActive());
}

TEST_F(NetworkTest, OfflineDeliveryIsADirectCallThatMayNest) {
  network.StartHostOffline();
  events.clear();
  messaging.ListenMsg("outer", [&](ClientId, WireReader&) { ADD_FAILURE() << "replaced"; });
  // Listening again under the same name replaces the first handler. This one removes itself while
  // it runs, sends a nested message, and then still reads its own text. "1 from 0" is recorded
  // before "after" because the nested call finishes first.
  messaging.ListenMsg("outer", [&](ClientId, WireReader& reader) {
    messaging.UnListenMsg("outer");
    messaging.SendInt("number", 0, 1);
    events.push_back(reader.Read<std::string>());
  });
  messaging.SendString("outer", 0, "after");
  messaging.SendString("outer", 0, "unheard");
  // The offline host is client 0. A message to 5 or to {3, 4} goes nowhere, while {3, 0} is
  // delivered once.
  messaging.SendInt("number", 5, 2);
  messaging.SendInt("number", NetworkMessaging::Clients{3, 4}, 3);
  messaging.SendInt("number", NetworkMessaging::Clients{3, 0}, 4);
  // Reaches the handler without bytes, so its read fails and nothing is recorded.
  messaging.SendEmpty("number", 0);
  EXPECT_THAT(events, ElementsAre("1 from 0", "after", "4 from 0"));
}

TEST_F(NetworkTest, OnlyWellFormedClaimsReachTheLastWord) {
  ASSERT_TRUE(network.StartHost(port));
  std::vector<std::string> asked;
  // Notes whom it was asked about, which tells a claim refused earlier from one refused here.
  network.checkApproval = [&](ClientId, const ConnectionData& claim) {
    asked.push_back(claim.username);
    return claim.username == "ann";
  };
  // The first four claims (no bytes, a length of -1, no name, no id) are turned away without
  // asking. Bob's is well formed and is refused by the callback.
  for (const Bytes& claim : {Bytes(), Hex("ffffffff"), Claim("1", ""), Claim("", "ann"), Claim("2", "bob")}) {
    EXPECT_FALSE(Admits(peer, claim));
  }
  EXPECT_TRUE(Admits(peer, Claim("1", "ann")));
  EXPECT_THAT(asked, ElementsAre("bob", "ann"));
}

TEST_F(NetworkTest, DedicatedServerSpeaksTlsOnlyAndOutlivesABadMessage) {
  const TlsIdentity identity = MakeCertificate(temp.path());
  Trust(identity);
  // The doubled braces are fmt's escape for single ones. The certificate has to be configured
  // before StartServer, which fails without it.
  Settings::Overlay(fmt::format(R"({{"cert_file": "{}", "key_file": "{}"}})", identity.cert_file.string(),
                                identity.key_file.string()));
  ASSERT_TRUE(network.StartServer(port));
  EXPECT_FALSE(Admits(peer, Claim("1", "ann")));
  ASSERT_TRUE(Admits(peer, Claim("1", "ann"), Security::Tls));

  // A bool is one byte where the handler reads four. The message is lost but the connection stays,
  // as the 7 sent later shows.
  peer.Say("number", true);
  peer.Say("unknown", 1);
  peer.Say("number", 7);
  peer.Shutdown();
  ASSERT_TRUE(loop.RunUntil([&] { return network.CountClients() == 0; }));
  // The plain client that was refused has left neither a join nor a quit.
  EXPECT_THAT(events, ElementsAre("connect", "join 2", "7 from 2", "quit 2"));
}

TEST_F(NetworkTest, ForwardAllSkipsTheSourceAndTheHost) {
  ASSERT_TRUE(network.StartHost(port));
  ScriptedPeer other;
  ASSERT_TRUE(Admits(peer, Claim("1", "ann")) && Admits(other, Claim("2", "bob")));
  int handled = 0;
  messaging.ListenMsg("news", [&](ClientId sender, WireReader& reader) {
    // The int is consumed before forwarding, yet the other peer gets all four bytes: ForwardAll
    // sends the payload from its start.
    handled += reader.Read<int>();
    messaging.ForwardAll("news", sender, reader);
  });
  peer.Say("news", 1);
  loop.RunFor(0.1);
  // Were the message handed back to the host, its handler would run again and the sum would pass
  // 1.
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(other.heard.at(0).payload, Hex("01000000"));
  EXPECT_THAT(peer.heard, IsEmpty());
}

TEST_F(NetworkTest, FailedStartIsNotAConnection) {
  EXPECT_FALSE(network.StartServer(port));
  EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("cert_file")));
  // The peer now occupies the port the host wants.
  peer.Serve(Security::Plain, temp.path());
  EXPECT_FALSE(network.StartHost(port));
  // Nobody listens on this port, so the client is first connecting and then inactive without
  // having been connected.
  network.StartClient("127.0.0.1", FreePort());
  EXPECT_TRUE(network.IsConnecting());
  EXPECT_TRUE(loop.RunUntil([&] { return !network.IsActive(); }));
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(NetworkTest, TokenGoesOnlyOverCheckedTls) {
  network.Auth().LoginTest("ann");
  loop.Spawn<ApiClient>().SetAccessToken("s3cret");
  for (const Security security : {Security::Tls, Security::Plain}) {
    peer.Serve(security, temp.path());
    network.StartClient("localhost", port, security);
    ASSERT_TRUE(loop.RunUntil([&] { return network.IsConnected(); }));
    EXPECT_EQ(peer.claims.back().username, "ann");
    EXPECT_EQ(peer.claims.back().GetExtraString(), security == Security::Tls ? "s3cret" : "");
    peer.Shutdown();
    // Waits until the network is idle again, so the next round starts a fresh connection and each
    // round adds its own pair of events.
    ASSERT_TRUE(loop.RunUntil([&] { return !network.IsActive(); }));
  }
  EXPECT_THAT(events, ElementsAre("connect", "disconnect", "connect", "disconnect"));
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(NetworkTest, Addresses) {
  EXPECT_EQ(NetworkTool::HostToIP("0:0:0:0:0:0:0:1"), "::1");
  EXPECT_THAT(NetworkTool::HostToIP("localhost"), testing::AnyOf("127.0.0.1", "::1"));

  ScriptedHttpServer service;
  Settings::Overlay(fmt::format(R"({{"online_ip_url": "{}"}})", service.Url("/ip")));
  // No reply is scripted for the path yet, and the failure comes back as an empty optional.
  EXPECT_EQ(loop.Await(NetworkTool::GetOnlineIp()), std::nullopt);
  service.On("/ip", {.body = "203.0.113.7"});
  EXPECT_EQ(loop.Await(NetworkTool::GetOnlineIp()), "203.0.113.7");
}

}  // namespace
}  // namespace DravikEngine::Testing
