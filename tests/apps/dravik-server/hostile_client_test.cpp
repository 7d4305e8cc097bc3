// Clients that flood the real server, beside players who play on.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/epoll.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <map>
#include <thread>
#include <unordered_set>

#include "accounts/api_client.h"
#include "config/network_data.h"
#include "engine/io/descriptors.h"
#include "match/data/data_loader.h"
#include "net/connection_data.h"
#include "net/dravik_network.h"
#include "net/messages.h"
#include "server/limits.h"
#include "support/io/io_fixture.h"
#include "support/server/match_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::Testing {
namespace {

// Relays one connection from `address` to the server on 127.0.0.1 at the same port, and hands on what the server sends
// no faster than a slow phone reads it. Its small buffer makes what is not read pile up in the server.
class SlowReader {
 public:
  SlowReader(const std::string& address, std::uint16_t port, std::size_t bytes_per_second)
      : port_(port), bytes_per_tick_(bytes_per_second / kTicksPerSecond) {
    listening_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in at = Address(address);
    if (bind(listening_, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 || listen(listening_, 1) != 0) {
      throw std::runtime_error("the slow reader cannot listen");
    }
    thread_ = std::thread([this] { Run(); });
  }

  ~SlowReader() {
    stop_ = true;
    thread_.join();
    for (const int descriptor : {listening_, client_, server_}) {
      if (descriptor >= 0) close(descriptor);
    }
  }

 private:
  static constexpr int kTicksPerSecond = 100;
  static constexpr int kSmallBuffer = 32 << 10;

  sockaddr_in Address(const std::string& address) const {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port_);
    inet_pton(AF_INET, address.c_str(), &at.sin_addr);
    return at;
  }

  void Run() {
    pollfd waiting{listening_, POLLIN, 0};
    while (!stop_ && poll(&waiting, 1, 10) <= 0) {
    }
    if (stop_) return;
    client_ = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    server_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    setsockopt(server_, SOL_SOCKET, SO_RCVBUF, &kSmallBuffer, sizeof kSmallBuffer);
    const sockaddr_in to = Address("127.0.0.1");
    if (connect(server_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) return;
    for (const int descriptor : {client_, server_}) fcntl(descriptor, F_SETFL, O_NONBLOCK);

    while (!stop_) {
      if (!Pass(client_, server_, kSmallBuffer) || !Pass(server_, client_, bytes_per_tick_)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kTicksPerSecond));
    }
  }

  // Whether the connection is still open. What the far end cannot take yet waits here, and the near end is not read.
  bool Pass(int from, int to, std::size_t most) {
    std::string& pending = from == client_ ? upstream_ : downstream_;
    if (pending.empty()) {
      pending.resize(most);
      const ssize_t count = recv(from, pending.data(), most, 0);
      if (count == 0 || (count < 0 && errno != EAGAIN)) return false;
      pending.resize(std::max<ssize_t>(count, 0));
    }
    const ssize_t sent = pending.empty() ? 0 : send(to, pending.data(), pending.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN) return false;
    pending.erase(0, std::max<ssize_t>(sent, 0));
    return true;
  }

  const std::uint16_t port_;
  const std::size_t bytes_per_tick_;
  int listening_ = -1;
  int client_ = -1;
  int server_ = -1;
  std::string upstream_;
  std::string downstream_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// Keeps `count` connections from `address` to the server, which never send a byte; each that the server closes is
// opened again at once. Its own thread, so that it floods as fast as the kernel lets it.
class SilentFlood {
 public:
  SilentFlood(const std::string& address, std::uint16_t port, int count) : port_(port) {
    RaiseDescriptorLimit();
    inet_pton(AF_INET, address.c_str(), &from_.sin_addr);
    thread_ = std::thread([this, count] { Run(count); });
  }

  ~SilentFlood() {
    stop_ = true;
    thread_.join();
  }

  int CountReopened() const { return reopened_; }

 private:
  void Run(int count) {
    const int watch = epoll_create1(EPOLL_CLOEXEC);
    for (int i = 0; i < count; ++i) Open(watch);
    std::array<epoll_event, 256> events;
    while (!stop_) {
      const int ready = epoll_wait(watch, events.data(), static_cast<int>(events.size()), 10);
      for (int i = 0; i < ready; ++i) {
        const int descriptor = events[i].data.fd;
        char byte;
        if (!(events[i].events & (EPOLLHUP | EPOLLERR | EPOLLRDHUP)) && recv(descriptor, &byte, 1, MSG_PEEK) != 0) {
          continue;
        }
        close(descriptor);
        Open(watch);
        ++reopened_;
      }
    }
    for (const int descriptor : open_) close(descriptor);
    close(watch);
  }

  void Open(int watch) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in to{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}};
    bind(descriptor, reinterpret_cast<const sockaddr*>(&from_), sizeof from_);
    connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    epoll_event event{EPOLLIN | EPOLLRDHUP, {.fd = descriptor}};
    epoll_ctl(watch, EPOLL_CTL_ADD, descriptor, &event);
    open_.insert(descriptor);
  }

  const std::uint16_t port_;
  sockaddr_in from_{AF_INET, 0, {}};
  std::unordered_set<int> open_;
  std::atomic<int> reopened_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

class HostileClients : public IoTest {
 protected:
  static constexpr int kSlowReaderBytesPerSecond = 500 << 10;

  void SetUp() override {
    if (!server) server.emplace(services);
    loop.Spawn<DataLoader>();
    loop.Spawn<ApiClient>();
    loop.Spawn<DravikNetwork>();
  }

  [[nodiscard]] bool Eventually(const std::function<bool()>& done, double seconds = 30) {
    return EventuallyInRealTime(loop, done, seconds);
  }

  void Pause(double seconds) {
    EXPECT_FALSE(Eventually([] { return false; }, seconds / 5));
  }

  TestClient& Connect(const std::string& name, const std::string& host = "") {
    if (!accounts.contains(name)) accounts.emplace(name, services.Register(name));
    TestClient& client = clients.emplace_back(accounts.at(name));
    client.Connect(host);
    EXPECT_TRUE(Eventually([&] { return !client.IsConnecting(); }) && client.IsConnected()) << client.Error();
    return client;
  }

  [[nodiscard]] bool StartDuel(TestClient& first, TestClient& second, const std::string& match = "duel") {
    if (!SeatBoth(first, second, match)) return false;
    for (TestClient* player : {&first, &second}) player->SendSettings(UserDeckData(*DeckData::Get("starter_ember")));
    return Eventually([&] { return second.Count(GameAction::GameStart) == 1; });
  }

  // A newer connection of the account of `older`, which joins `match` to play in its first seat or to watch: once it is
  // answered, `older` is to have been closed with code 4001 and `told`.
  TestClient& TakeOver(TestClient& older, const std::string& match, bool observer,
                       const testing::Matcher<const std::string&>& told) {
    TestClient& newer = Connect(older.identity.username);
    newer.Join(match, 2, observer);
    EXPECT_TRUE(Eventually([&] { return newer.Seat().has_value() && !older.IsConnected(); }));
    EXPECT_EQ(newer.Seat(), observer ? -1 : 0);
    EXPECT_EQ(older.CloseCode(), kTakenOverCloseCode);
    EXPECT_THAT(older.Error(), told);
    return newer;
  }

  // Three players of a match that has started, in their seats' order; fewer if that failed.
  std::vector<TestClient*> StartTrio(const std::string& match) {
    std::vector<TestClient*> trio;
    for (const char* name : {"eve", "bob", "cid"}) {
      TestClient& player = Connect(fmt::format("{}-{}", name, match));
      player.Join(match, 3);
      if (!Eventually([&] { return player.Seat().has_value(); })) return trio;
      trio.push_back(&player);
    }
    for (TestClient* player : trio) player->SendSettings(UserDeckData(*DeckData::Get("starter_ember")));
    if (!Eventually([&] { return trio.back()->Count(GameAction::GameStart) == 1; })) trio.pop_back();
    return trio;
  }

  // A match of three that has started, whose first player alone is still connected; empty if that failed.
  std::vector<TestClient*> StartTrioWithOnlyTheFirstLeft(const std::string& match) {
    std::vector<TestClient*> trio = StartTrio(match);
    if (trio.size() != 3) return {};
    CutOff(*trio[1]);
    CutOff(*trio[2]);
    return trio;
  }

  // The player's connection is lost, and the server has seen that very connection go: another's close may come later.
  void CutOff(TestClient& player) {
    const std::string gone = fmt::format("OnClientDisconnected {}\n", player.Id());
    ASSERT_TRUE(player.IsConnected());
    player.Disconnect();
    ASSERT_TRUE(Eventually([&] { return server->process().Output().find(gone) != std::string::npos; }));
  }

  // Once the seat of `player` shows empty, or connected again, to `seen_by`.
  [[nodiscard]] bool SeatShows(TestClient& seen_by, int seat, bool connected) {
    return Eventually([&] {
      const Player* player = seen_by.Match() ? seen_by.Match()->GetPlayer(seat) : nullptr;
      return player && player->connected == connected;
    });
  }

  // Whether the server still keeps the match, by its own list.
  bool Keeps(const std::string& match) {
    server->process().Signal(SIGUSR1);
    bool kept = false;
    for (std::optional<std::string> line;
         (line = server->process().WaitForLine("")) && line->find("status: ") == line->npos;) {
      kept = kept || line->find(fmt::format("match {}: ", match)) != line->npos;
    }
    return kept;
  }

  // The winner that the server reported to the account back end, "" for none yet.
  std::string RecordedWinner(const std::string& match) {
    const std::vector<std::string> winner =
        services.Sql(fmt::format("SELECT winner FROM matches WHERE tid = '{}' AND ended != 0", match));
    return winner.empty() ? "" : winner.front();
  }

  // Each in his seat, in order, before either has sent his deck.
  [[nodiscard]] bool SeatBoth(TestClient& first, TestClient& second, const std::string& match) {
    for (TestClient* player : {&first, &second}) {
      player->Join(match);
      if (!Eventually([&] { return player->Seat().has_value(); })) return false;
    }
    return true;
  }

  // The server's own count.
  int CountMatches() {
    server->process().Signal(SIGUSR1);
    const std::optional<std::string> line = server->process().WaitForLine("status: ");
    if (!line) throw std::runtime_error("the server gave no status");
    return std::stoi(line->substr(line->find("status: ") + 8));
  }

  // Whether a line from one seat still reaches the other.
  [[nodiscard]] bool AreTalking(TestClient& from, TestClient& to) {
    const int heard = to.Count(GameAction::ChatMessage);
    from.Command(GameAction::ChatMessage, MsgChat{0, "still here"});
    return Eventually([&] { return to.Count(GameAction::ChatMessage) > heard; });
  }

  StandIn services;
  std::optional<MatchServer> server;
  std::map<std::string, StandIn::Account> accounts;
  std::deque<TestClient> clients;
};

TEST_F(HostileClients, AFloodOfNewMatchesGetsAFewWhileOthersPlayOn) {
  TestClient& ann = Connect("ann");
  TestClient& bob = Connect("bob");
  ASSERT_TRUE(StartDuel(ann, bob));

  TestClient& eve = Connect("eve");
  for (int i = 0; i < 5000; ++i) eve.Join(fmt::format("flood-{}", i));
  EXPECT_TRUE(AreTalking(ann, bob));
  EXPECT_TRUE(Eventually([&] { return !eve.IsConnected(); }));
  EXPECT_LE(eve.Count(GameAction::Connected), Server::kMaxWaitingMatches);

  // Within its budget, a new connection of the same user is refused its new matches all the same.
  TestClient& again = Connect("eve");
  for (int i = 0; i < 20; ++i) {
    again.Join(fmt::format("again-{}", i));
    Pause(0.2);
  }
  EXPECT_TRUE(again.IsConnected());
  EXPECT_LT(again.Count(GameAction::Connected), 20);
  EXPECT_LE(CountMatches(), 1 + Server::kMaxWaitingMatches);

  TestClient& cid = Connect("cid");
  cid.Join("newcomer");
  EXPECT_TRUE(Eventually([&] { return cid.Seat() == 0; }));
  EXPECT_TRUE(AreTalking(bob, ann));
}

TEST_F(HostileClients, ThousandsOfSilentSocketsFromOneAddressStopNeitherTheMatchesNorNewcomers) {
  TestClient& ann = Connect("ann");
  TestClient& bob = Connect("bob");
  ASSERT_TRUE(StartDuel(ann, bob));

  const SilentFlood flood("127.0.0.2", NetworkData::Get().port, 5000);
  for (int round = 0; round < 10; ++round) {
    EXPECT_TRUE(AreTalking(ann, bob)) << round;
    EXPECT_TRUE(AreTalking(bob, ann)) << round;
    TestClient& newcomer = Connect(fmt::format("newcomer-{}", round));
    newcomer.Join(fmt::format("newcomer-{}", round));
    EXPECT_TRUE(Eventually([&] { return newcomer.Seat() == 0; })) << round;
  }
  EXPECT_GT(flood.CountReopened(), 1000) << "the flood was never closed";
  EXPECT_THAT(server->process().Output(), testing::HasSubstr("Closed a new connection from 127.0.0.2 at once"));
}

TEST_F(HostileClients, AChatFloodDoesNotCutOffAnOpponentWhoReadsSlowly) {
  const SlowReader relay("127.0.0.2", NetworkData::Get().port, kSlowReaderBytesPerSecond);
  TestClient& eve = Connect("eve");
  TestClient& bob = Connect("bob", "127.0.0.2");
  ASSERT_TRUE(StartDuel(eve, bob));

  const MsgChat longest{0, std::string(Server::kMaxChatBytes, 'x')};
  int sent = 0;
  EXPECT_TRUE(Eventually([&] {
    for (int i = 0; i < 100 && eve.IsConnected(); ++i, ++sent) eve.Command(GameAction::ChatMessage, longest);
    return !eve.IsConnected() || sent >= 20'000;
  }));
  EXPECT_FALSE(eve.IsConnected());

  Pause(5);
  EXPECT_TRUE(bob.IsConnected());
  EXPECT_LE(bob.Count(GameAction::ChatMessage), 2 * Server::kChatRate.burst);
  TestClient& back = Connect("eve");
  back.Join("duel");
  ASSERT_TRUE(Eventually([&] { return back.Seat() == 0; }));
  EXPECT_TRUE(AreTalking(back, bob));
  EXPECT_TRUE(AreTalking(bob, back));
}

// Every connection comes from 127.0.0.1, which no bound of an address covers here.
class OneAddress : public HostileClients {
 protected:
  OneAddress() { server.emplace(services, R"({"ServerManager": {"unbounded_addresses": ["127.0.0.1"]}})"); }
};

TEST_F(OneAddress, OneAccountKeepsOnlyItsNewestConnections) {
  Connect("eve");
  for (int i = 0; i < 300; ++i) {
    TestClient& client = clients.emplace_back(accounts.at("eve"));
    client.Connect();
  }
  const auto count_open = [&] { return std::ranges::count_if(clients, &TestClient::IsConnected); };
  ASSERT_TRUE(Eventually([&] {
    return std::ranges::none_of(clients, &TestClient::IsConnecting) && count_open() <= Server::kMaxConnectionsPerUser;
  }));
  Pause(1);
  EXPECT_EQ(count_open(), Server::kMaxConnectionsPerUser);

  // The crowd's own came in no particular order.
  TestClient& newest = Connect("eve");
  EXPECT_TRUE(Eventually([&] { return count_open() == Server::kMaxConnectionsPerUser; }));
  Pause(1);
  ASSERT_TRUE(newest.IsConnected());
  TestClient& bob = Connect("bob");
  ASSERT_TRUE(StartDuel(newest, bob));
  EXPECT_TRUE(AreTalking(newest, bob));
}

// Each "connect" of one account takes the seat from the one before, which is closed and told why: none stays open to
// hear nothing, and none counts for nothing.
TEST_F(OneAddress, ConnectionsOfOneAccountThatEachTakeTheSeatKeepToTheBound) {
  TestClient& bob = Connect("bob");
  Connect("eve").Join("duel");
  for (int i = 0; i < 30; ++i) {
    TestClient& client = clients.emplace_back(accounts.at("eve"));
    client.Connect();
    ASSERT_TRUE(Eventually([&] { return !client.IsConnecting(); }));
    client.Join("duel");
  }
  TestClient& newest = clients.back();
  const auto count_open = [&] {
    return std::ranges::count_if(clients, [&](const TestClient& each) { return &each != &bob && each.IsConnected(); });
  };
  EXPECT_TRUE(Eventually([&] { return count_open() <= Server::kMaxConnectionsPerUser; }));
  Pause(3);
  EXPECT_LE(count_open(), Server::kMaxConnectionsPerUser);
  const auto taken_over = std::ranges::find(clients, kTakenOverCloseCode, &TestClient::CloseCode);
  ASSERT_NE(taken_over, clients.end());
  EXPECT_EQ(taken_over->Error(), "Another window of your account now plays this match, so this one has left it.");

  ASSERT_TRUE(newest.IsConnected());
  ASSERT_TRUE(Eventually([&] { return newest.Seat() == 0; }));
  bob.Join("duel");
  ASSERT_TRUE(Eventually([&] { return bob.Seat() == 1; }));
  for (TestClient* player : {&newest, &bob}) player->SendSettings(UserDeckData(*DeckData::Get("starter_ember")));
  ASSERT_TRUE(Eventually([&] { return bob.Count(GameAction::GameStart) == 1; }));
  EXPECT_TRUE(AreTalking(newest, bob));
  EXPECT_TRUE(AreTalking(bob, newest));
}

// Past the bound, a connection without a seat goes first: a player whose account opens more connections keeps his
// seated one, and his seat never shows as empty.
TEST_F(OneAddress, TheBoundClosesAConnectionWithoutASeatFirst) {
  TestClient& eve = Connect("eve");
  TestClient& bob = Connect("bob");
  ASSERT_TRUE(StartDuel(eve, bob));
  std::vector<TestClient*> idle;
  for (int i = 0; i < Server::kMaxConnectionsPerUser; ++i) idle.push_back(&Connect("eve"));
  EXPECT_TRUE(Eventually([&] { return !idle.front()->IsConnected(); }));
  Pause(3);
  EXPECT_TRUE(std::ranges::all_of(idle.begin() + 1, idle.end(), &TestClient::IsConnected));
  EXPECT_TRUE(eve.IsConnected());
  EXPECT_TRUE(AreTalking(eve, bob));
  EXPECT_TRUE(AreTalking(bob, eve));
  ASSERT_TRUE(bob.Match());
  EXPECT_TRUE(bob.Match()->GetPlayer(0)->connected);
  EXPECT_FALSE(bob.Match()->HasEnded());
}

// A second window of a seated player's account may watch his match: the seated connection hears it and plays on, and
// the watching one has no say in it. A newer watching window takes the older one's place.
TEST_F(OneAddress, AWindowThatWatchesLeavesTheSeatedGameHearingAndPlaying) {
  TestClient& eve = Connect("eve");
  TestClient& bob = Connect("bob");
  ASSERT_TRUE(StartDuel(eve, bob));
  TestClient& window = Connect("eve");
  window.Join("duel", 2, true);
  ASSERT_TRUE(Eventually([&] { return window.Seat() == -1; }));

  EXPECT_TRUE(AreTalking(bob, eve));
  EXPECT_TRUE(AreTalking(bob, window));
  EXPECT_TRUE(AreTalking(eve, bob));
  const auto turns = [](TestClient& each) { return each.Count(GameAction::NewTurn); };
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(Eventually([&] { return bob.Match() && bob.Match()->current_player >= 0; }));
    const bool eves_turn = bob.Match()->current_player == 0;
    const int seen_by_bob = turns(bob);
    const int seen_by_window = turns(window);
    if (eves_turn) {
      window.Command(GameAction::EndTurn);
      Pause(1);
      EXPECT_EQ(turns(bob), seen_by_bob) << "the watching window ended eve's turn";
    }
    (eves_turn ? eve : bob).Command(GameAction::EndTurn);
    EXPECT_TRUE(Eventually([&] { return turns(bob) > seen_by_bob && turns(window) > seen_by_window; })) << round;
  }
  ASSERT_TRUE(bob.Match());
  EXPECT_TRUE(bob.Match()->GetPlayer(0)->connected);

  TestClient& newer =
      TakeOver(window, "duel", true,
               "Another window of your account now watches this match, so this one has stopped watching it.");
  EXPECT_TRUE(eve.IsConnected());
  EXPECT_TRUE(AreTalking(eve, bob));
  EXPECT_TRUE(AreTalking(bob, newer));

  TestClient& cid = Connect("cid");
  cid.Join("elsewhere");
  ASSERT_TRUE(Eventually([&] { return cid.Seat() == 0; }));
  TakeOver(newer, "elsewhere", true,
           "Another window of your account now watches another match, so this one has stopped watching this one.");
  EXPECT_TRUE(AreTalking(eve, bob));
}

// A newer window of a seated player's account that plays his match or another one: the older window is closed and told
// what became of its match, and that is what happens to it.
TEST_F(OneAddress, AnOlderWindowIsToldWhatBecameOfItsMatch) {
  const std::string elsewhere = "Another window of your account now plays another match, so this one ";
  enum class Before { Seated, Started, OpponentCutOff, Ended };
  enum class Then { PlaysOn, OpponentWins, NeverStarts, Over };
  struct Case {
    std::string what;
    Before before;
    bool same_match;
    std::string told;
    Then then;
  };
  const Case cases[] = {
      {"the same match", Before::Started, true,
       "Another window of your account now plays this match, so this one has left it.", Then::PlaysOn},
      {"another match", Before::Started, false, elsewhere + "gave up its seat; your opponent wins in 10 s.",
       Then::OpponentWins},
      // His grace of 15 s outlasts the count of 10 s, so he wins whether or not he comes back.
      {"another match, while the opponent's connection is lost", Before::OpponentCutOff, false,
       elsewhere + "gave up its seat; your opponent wins in 10 s.", Then::OpponentWins},
      {"another match, before the start", Before::Seated, false,
       elsewhere + "gave up its seat; this match will not start.", Then::NeverStarts},
      {"another match, after the end", Before::Ended, false, elsewhere + "has left this match, which had ended.",
       Then::Over},
  };
  for (int i = 0; const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const std::string match = fmt::format("duel-{}", i);
    const std::string eve = fmt::format("eve-{}", i);
    const std::string bob_name = fmt::format("bob-{}", i++);
    TestClient& older = Connect(eve);
    TestClient& bob = Connect(bob_name);
    ASSERT_TRUE(each.before == Before::Seated ? SeatBoth(older, bob, match) : StartDuel(older, bob, match));
    if (each.before == Before::OpponentCutOff) CutOff(bob);
    if (each.before == Before::Ended) {
      bob.Command(GameAction::Resign);
      ASSERT_TRUE(Eventually([&] { return older.Count(GameAction::GameEnd) == 1; }));
    }

    TestClient& newer = TakeOver(older, each.same_match ? match : match + "-elsewhere", false, each.told);

    const auto seat_shows_connected = [&] { return bob.Match() && bob.Match()->GetPlayer(0)->connected; };
    switch (each.then) {
      case Then::PlaysOn:
        EXPECT_TRUE(AreTalking(newer, bob));
        EXPECT_TRUE(AreTalking(bob, newer));
        EXPECT_TRUE(seat_shows_connected());
        break;
      case Then::OpponentWins:
        EXPECT_TRUE(Eventually([&] { return RecordedWinner(match) == bob_name; }));
        if (bob.IsConnected()) {
          EXPECT_THAT(bob.Received<MsgPlayer>(GameAction::GameEnd),
                      testing::ElementsAre(testing::Field(&MsgPlayer::player_id, 1)));
        }
        break;
      case Then::NeverStarts:
        EXPECT_TRUE(Eventually([&] { return !seat_shows_connected(); }));
        EXPECT_FALSE(bob.Match()->HasStarted());
        break;
      case Then::Over: EXPECT_TRUE(Eventually([&] { return RecordedWinner(match) == eve; })); break;
    }
    EXPECT_TRUE(newer.IsConnected());
  }
}

// In a match of three, the two others play on without the one whose window went to another match.
TEST_F(OneAddress, TheOthersOfAMatchOfThreePlayOnWithoutAWindowThatWentElsewhere) {
  const std::vector<TestClient*> trio = StartTrio("trio");
  ASSERT_EQ(trio.size(), 3);
  TakeOver(*trio[0], "elsewhere", false,
           "Another window of your account now plays another match, so this one gave up its seat; the other players "
           "play on.");
  TestClient& bob = *trio[1];
  TestClient& cid = *trio[2];
  EXPECT_TRUE(SeatShows(bob, 0, false));
  EXPECT_TRUE(AreTalking(bob, cid));
  EXPECT_TRUE(AreTalking(cid, bob));
  EXPECT_FALSE(bob.Match()->HasEnded());
}

// A lost connection keeps its seat for a grace time that is shorter here than the count of a player alone: whether an
// opponent who is away wins depends on his coming back, and the older window is told so.
class ShortGrace : public OneAddress {
 protected:
  // Its fraction makes a count that is rounded up tell 14 s where 13 s and a little are left.
  static constexpr double kGraceSeconds = 3.95;

  ShortGrace() {
    server.emplace(services, fmt::format(R"({{"ServerManager": {{"unbounded_addresses": ["127.0.0.1"],
                                             "MaxTimeToRemoveDisconnectedUser": {}}}}})",
                                         kGraceSeconds));
  }
};

TEST_F(ShortGrace, AnOlderWindowIsToldWhatTheOthersAbsencesMakeOfItsMatch) {
  const std::string elsewhere =
      "Another window of your account now plays another match, so this one gave up its seat; ";
  enum class Bob { IsBack, ComesBack, StaysAway };
  struct Case {
    std::string what;
    std::function<TestClient*(TestClient& eve, TestClient& bob)> before;  // Gives bob's connection if he is back.
    testing::Matcher<const std::string&> told;
    Bob then;
  };
  const auto cut_off = [&](TestClient&, TestClient& bob) {
    CutOff(bob);
    return nullptr;
  };
  const auto seat_empty = [&](TestClient& eve, TestClient& bob) {
    CutOff(bob);
    EXPECT_TRUE(SeatShows(eve, 1, false));
    return nullptr;
  };
  // Eve is alone for the grace and 3 s more, which the count of 10 s keeps.
  const auto away_for_long = [&](TestClient& eve, TestClient& bob) {
    seat_empty(eve, bob);
    Pause(3);
    TestClient& back = Connect(bob.identity.username);
    back.Join(bob.Match()->game_uid);
    EXPECT_TRUE(SeatShows(eve, 1, true));
    return &back;
  };
  // The grace left, and then the 10 s of an empty match, in whole seconds: 13 s, or 12 s on a slow machine.
  const auto wins_if_back = testing::MatchesRegex(elsewhere + "your opponent wins if back in 1[23] s\\.");
  const Case cases[] = {
      {"his connection is lost, and he comes back", cut_off, wins_if_back, Bob::ComesBack},
      {"his connection is lost, and he stays away", cut_off, wins_if_back, Bob::StaysAway},
      {"his seat shows empty", seat_empty, elsewhere + "with nobody left, it is dropped.", Bob::StaysAway},
      {"he was away for longer than his grace before", away_for_long,
       testing::MatchesRegex(elsewhere + "your opponent wins in [4-7] s\\."), Bob::IsBack},
  };
  for (int i = 0; const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const std::string match = fmt::format("duel-{}", i);
    const std::string bob_name = fmt::format("bob-{}", i);
    TestClient& eve = Connect(fmt::format("eve-{}", i++));
    TestClient& bob = Connect(bob_name);
    ASSERT_TRUE(StartDuel(eve, bob, match));
    TestClient* back = each.before(eve, bob);

    TakeOver(eve, match + "-elsewhere", false, each.told);

    if (each.then == Bob::StaysAway) {
      EXPECT_TRUE(Eventually([&] { return !Keeps(match); }));
      EXPECT_EQ(RecordedWinner(match), "");
      continue;
    }
    if (each.then == Bob::ComesBack) {
      back = &Connect(bob_name);
      back->Join(match);
    }
    EXPECT_TRUE(Eventually([&] { return back->Count(GameAction::GameEnd) == 1; }));
    EXPECT_THAT(back->Received<MsgPlayer>(GameAction::GameEnd),
                testing::ElementsAre(testing::Field(&MsgPlayer::player_id, 1)));
    EXPECT_TRUE(Eventually([&] { return RecordedWinner(match) == bob_name; }));
  }
}

// When every other player's connection is lost, the match is theirs if one of them comes back in time.
TEST_F(ShortGrace, AMatchOfThreeWhoseOthersAreAllAwayIsDroppedUnlessOneComesBack) {
  const std::vector<TestClient*> trio = StartTrioWithOnlyTheFirstLeft("trio");
  ASSERT_EQ(trio.size(), 3);
  TakeOver(*trio[0], "elsewhere", false,
           testing::MatchesRegex("Another window of your account now plays another match, so this one gave up its "
                                 "seat; the others must be back in 1[23] s\\."));
  EXPECT_TRUE(Eventually([&] { return !Keeps("trio"); }));
  EXPECT_EQ(RecordedWinner("trio"), "");
}

// A grace time meant as never leaves no deadline to count.
class EndlessGrace : public OneAddress {
 protected:
  EndlessGrace() {
    server.emplace(services, R"({"ServerManager": {"unbounded_addresses": ["127.0.0.1"],
                                                   "MaxTimeToRemoveDisconnectedUser": 2147483648}})");
  }
};

TEST_F(EndlessGrace, TheOthersOfAMatchOfThreeWhoAreAllAwayMustBeBackInTime) {
  const std::vector<TestClient*> trio = StartTrioWithOnlyTheFirstLeft("trio");
  ASSERT_EQ(trio.size(), 3);
  TakeOver(*trio[0], "elsewhere", false,
           "Another window of your account now plays another match, so this one gave up its seat; the others must "
           "be back in time.");

  TestClient& back = Connect(trio[1]->identity.username);
  back.Join("trio", 3);
  ASSERT_TRUE(Eventually([&] { return back.Seat() == 1; }));
  EXPECT_TRUE(Keeps("trio"));
  EXPECT_FALSE(back.Match()->HasEnded());
}

// Asking to watch the match that it plays leaves a connection playing, and answered with its seat: the seat is never
// held by one whose commands are dropped, and a newer window that plays closes it as any other.
TEST_F(OneAddress, ASeatedConnectionThatAsksToWatchItsOwnMatchPlaysOn) {
  TestClient& eve = Connect("eve");
  TestClient& bob = Connect("bob");
  ASSERT_TRUE(StartDuel(eve, bob));
  eve.Join("duel", 2, true);
  ASSERT_TRUE(Eventually([&] { return eve.Seat().has_value(); }));
  EXPECT_EQ(eve.Seat(), 0);

  const auto turns = [](TestClient& each) { return each.Count(GameAction::NewTurn); };
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(Eventually([&] { return bob.Match() && bob.Match()->current_player >= 0; }));
    const int seen = turns(bob);
    (bob.Match()->current_player == 0 ? eve : bob).Command(GameAction::EndTurn);
    EXPECT_TRUE(Eventually([&] { return turns(bob) > seen; }, 10)) << "round " << round;
  }
  EXPECT_TRUE(AreTalking(eve, bob));
  EXPECT_TRUE(AreTalking(bob, eve));

  TestClient& newer =
      TakeOver(eve, "duel", false, "Another window of your account now plays this match, so this one has left it.");
  EXPECT_TRUE(AreTalking(newer, bob));
  EXPECT_TRUE(AreTalking(bob, newer));
}

// Every connection comes from 127.0.0.1, which may open few matches here.
class FewMatchesAnAddress : public HostileClients {
 protected:
  static constexpr int kWaiting = 3;

  FewMatchesAnAddress() {
    server.emplace(services, fmt::format(R"({{"ServerManager": {{"waiting_matches_per_address": {}}}}})", kWaiting));
  }
};

TEST_F(FewMatchesAnAddress, ManyAccountsOfOneAddressOpenOnlyItsShareOfMatches) {
  std::vector<TestClient*> openers;
  for (int i = 0; i < kWaiting + 2; ++i) {
    openers.push_back(&Connect(fmt::format("opener-{}", i)));
    openers.back()->Join(fmt::format("waiting-{}", i));
  }
  Pause(2);
  const auto seated = [&] {
    return std::ranges::count_if(openers, [](TestClient* each) { return each->Seat().has_value(); });
  };
  EXPECT_EQ(seated(), kWaiting);
  EXPECT_FALSE(openers.back()->Seat());

  // A match that starts waits no more, and makes room for another.
  TestClient& guest = Connect("guest");
  guest.Join("waiting-0");
  ASSERT_TRUE(Eventually([&] { return guest.Seat() == 1; }));
  for (TestClient* player : {openers.front(), &guest})
    player->SendSettings(UserDeckData(*DeckData::Get("starter_ember")));
  ASSERT_TRUE(Eventually([&] { return guest.Count(GameAction::GameStart) == 1; }));
  TestClient& late = Connect("late");
  late.Join("late");
  EXPECT_TRUE(Eventually([&] { return late.Seat() == 0; }));
}

// A server whose operator left it few descriptors: a crowd fills them all.
class FewDescriptors : public HostileClients {
 protected:
  static constexpr MatchServer::Descriptors kLimits{.soft = 64, .hard = 160};

  FewDescriptors() { server.emplace(services, "{}", kLimits); }

  // One more of the crowd, without a match. Each is a user of its own: a user's connections beyond a few close his
  // oldest.
  TestClient& Dial() {
    const std::string name = fmt::format("crowd-{}", clients.size());
    accounts.emplace(name, services.Register(name));
    TestClient& client = clients.emplace_back(accounts.at(name));
    client.Connect();
    EXPECT_TRUE(Eventually([&] { return !client.IsConnecting(); }, 60)) << "a newcomer was left hanging";
    return client;
  }

  int CountInLog(std::string_view text) const {
    const std::string output = server->process().Output();
    int count = 0;
    for (std::size_t at = output.find(text); at != output.npos; at = output.find(text, at + 1)) ++count;
    return count;
  }
};

TEST_F(FewDescriptors, NewcomersAreRefusedAtOnceWhileTheMatchesPlayOnUntilRoomIsMade) {
  ASSERT_EQ(CountInLog(fmt::format("Up to {} open descriptors: room for ", kLimits.hard)), 1)
      << "the soft limit was not raised to the hard one";

  TestClient& ann = Connect("ann");
  TestClient& bob = Connect("bob");
  ASSERT_TRUE(StartDuel(ann, bob));

  std::vector<TestClient*> crowd;
  while (crowd.size() < kLimits.hard && Dial().IsConnected()) crowd.push_back(&clients.back());
  ASSERT_LT(crowd.size(), kLimits.hard) << "the server never ran out";
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Dial().IsConnected());
  ASSERT_TRUE(server->process().IsRunning());

  EXPECT_TRUE(AreTalking(ann, bob));
  EXPECT_TRUE(AreTalking(bob, ann));
  EXPECT_TRUE(std::ranges::all_of(crowd, &TestClient::IsConnected));
  EXPECT_EQ(CountInLog("Out of descriptors"), 1);

  const int gone = CountInLog("OnClientDisconnected");
  for (int i = 0; i < 20; ++i) crowd[i]->Disconnect();
  ASSERT_TRUE(Eventually([&] { return CountInLog("OnClientDisconnected") >= gone + 20; }));
  Pause(1);
  TestClient& cid = Connect("cid");
  cid.Join("newcomer");
  EXPECT_TRUE(Eventually([&] { return cid.Seat() == 0; }));
  EXPECT_TRUE(AreTalking(ann, bob));
}

}  // namespace
}  // namespace DravikEngine::Testing
