#include "apps/dravik-load/worker.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "accounts/api_client.h"
#include "base/json.h"
#include "base/text.h"
#include "config/network_data.h"
#include "engine/io/application.h"
#include "engine/runtime/wait.h"

namespace DravikEngine::Load {
namespace {

constexpr double kResignSeconds = 2;

std::string RandomHex() {
  std::random_device entropy;
  return fmt::format("{:08x}", entropy());
}

std::optional<std::uint16_t> PeerPort(int descriptor) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return std::nullopt;
  if (peer.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
  if (peer.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
  return std::nullopt;
}

// Every TCP connection of this process to that port, cut as a fault of the network would cut it: with no word of
// either the WebSocket's or TLS's closing. Dissolving the connection resets it at the peer, and the shutdown that
// follows wakes whatever here waits on the socket, which then sees the reset. The descriptors stay with their owners;
// those cut are given, sorted. A socket that is still waiting for the server's answer to connect has no peer yet, and
// is left alone.
std::vector<int> CutConnectionsTo(std::uint16_t port) {
  std::vector<int> descriptors;
  std::error_code error;
  for (std::filesystem::directory_iterator each("/proc/self/fd", error), end; !error && each != end;
       each.increment(error)) {
    if (const auto number = Text::Parse(each->path().filename().string())) descriptors.push_back(*number);
  }
  std::vector<int> cut;
  for (const int descriptor : descriptors) {
    int type = 0;
    socklen_t size = sizeof type;
    if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM) continue;
    if (PeerPort(descriptor) != port) continue;
    const sockaddr none{.sa_family = AF_UNSPEC};
    connect(descriptor, &none, sizeof none);
    shutdown(descriptor, SHUT_RDWR);
    cut.push_back(descriptor);
  }
  std::ranges::sort(cut);
  return cut;
}

}  // namespace

Worker::Worker(const CommandLine& line) : run_id_(RandomHex()) {
  const int matches = line.Number("--matches", 100, 1, 10'000);
  const int clients = line.Number("--clients", 1, 1, matches);
  const int worker = line.Number("--worker", 0, 0, clients - 1);
  at_once_ = (kAtOnce + clients - 1) / clients;
  // Every process has its share of the unruly ones.
  for (int match = worker; match < matches; match += clients) matches_.push_back(match);
  unruly_matches_ = matches * line.Number("--unruly", 0, 0, 100) / 100;
  if (line.Has("--blink")) blink_ = line.Number("--blink", 0, 0, line.Number("--seconds", 60, 1, 3600) - 1);
  if (line.Has("--blink-opening")) blink_opening_ = line.Number("--blink-opening", 0, 0, kMostOpeningSecond);
}

Task<> Worker::Run() {
  Start(ReadOrders());
  co_await ForEach(2 * static_cast<int>(matches_.size()), std::bind_front(&Worker::MakeAccount, this));
  SayLine(Word::kReady);
  for (std::string order; (order = co_await NextOrder()) != Word::kEnd;) {
    if (order != Word::kOpen) co_return Fail("no such order: " + order);
    co_await PlayWave();
  }
  finished_ = true;
  Application::Quit(EXIT_SUCCESS);
}

int Worker::Finish() {
  if (finished_) return EXIT_SUCCESS;
  if (in_wave_) SayLine(fmt::format("{} {}", Word::kTally, ToJson(tally_)));
  return EXIT_FAILURE;
}

void Worker::Fail(std::string_view why) {
  if (!Application::QuitRequest()) fmt::print(stderr, "dravik-load: {}\n", why);
  Application::Quit(EXIT_FAILURE);
}

Task<> Worker::ForEach(int count, std::function<Task<>(int)> job) {
  int next = 0;
  std::vector<Routine> workers(at_once_);
  for (Routine& worker : workers) {
    worker = Start([&]() -> Task<> {
      for (int i = next++; i < count; i = next++) co_await job(i);
    });
  }
  co_await WaitUntil([&] { return std::ranges::none_of(workers, &Routine::IsRunning); });
}

Task<> Worker::MakeAccount(int number) {
  const std::string name = fmt::format("load_{}_{}", run_id_, number);
  if (NetworkData::Get().auth_type != AuthenticatorType::Api) co_return accounts_.push_back({name, name});

  ApiClient& api = Loop::Get().Spawn<ApiClient>(true);
  const std::string password = RandomHex() + RandomHex() + RandomHex();
  if ((co_await api.Register(name + "@dravik.invalid", name, password)).success) co_await api.Login(name, password);
  if (!api.IsLoggedIn()) Fail("cannot make an account: " + api.GetLastError());
  accounts_.push_back({api.UserID(), name, api.AccessToken()});
  api.Remove();
}

// The input closes when dravik-load ends, in whatever way.
Task<> Worker::ReadOrders() {
  for (;;) {
    while (const std::optional<std::string> line = input_.Next()) orders_.push_back(*line);
    if (input_.AtEnd()) co_return Application::Quit(EXIT_FAILURE);
    co_await NextFrame();
  }
}

Task<std::string> Worker::NextOrder() {
  co_await WaitUntil([this] { return !orders_.empty(); });
  std::string order = std::move(orders_.front());
  orders_.pop_front();
  co_return order;
}

Task<bool> Worker::Expect(std::string_view word) {
  const std::string order = co_await NextOrder();
  if (order != word) Fail(fmt::format("{} was expected, not {}", word, order));
  co_return order == word;
}

Task<> Worker::PlayWave() {
  in_wave_ = true;
  tally_ = Tally();
  const Routine opening_blink = blink_opening_ ? Start(Blink(*blink_opening_)) : Routine();
  co_await ForEach(static_cast<int>(matches_.size()), [&](int i) {
    const bool unruly = matches_[i] < unruly_matches_;
    return tables_.emplace_back(accounts_[2 * i], accounts_[2 * i + 1], tally_, unruly).Open();
  });
  SayLine(Word::kOpened);

  if (!co_await Expect(Word::kGo)) co_return;
  tally_.BeginWindow(Clock::now());
  const Routine blink = blink_ ? Start(Blink(*blink_)) : Routine();
  if (!co_await Expect(Word::kStop)) co_return;
  blink.Stop();
  opening_blink.Stop();
  for (Table& table : tables_) table.Resign();
  co_await WaitSeconds(kResignSeconds);

  SayLine(fmt::format("{} {}", Word::kTally, ToJson(tally_)));
  in_wave_ = false;
  tables_.clear();
}

// The tables hear of it in the same frame, while each socket cut is still its player's.
Task<> Worker::Blink(double seconds) {
  co_await WaitSeconds(seconds);
  const std::vector<int> cut = CutConnectionsTo(NetworkData::Get().port);
  for (Table& table : tables_) tally_.cut_by_blink += table.Blink(cut);
  fmt::print(stderr, "dravik-load: a blink cut {} connections\n", cut.size());
}

}  // namespace DravikEngine::Load
