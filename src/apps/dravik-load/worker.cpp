#include "apps/dravik-load/worker.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "accounts/api_client.h"
#include "base/json.h"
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

}  // namespace

Worker::Worker(const CommandLine& line) : run_id_(RandomHex()) {
  const int matches = line.Number("--matches", 100, 1, 10'000);
  const int clients = line.Number("--clients", 1, 1, matches);
  const int worker = line.Number("--worker", 0, 0, clients - 1);
  at_once_ = (kAtOnce + clients - 1) / clients;
  // Every process has its share of the unruly ones.
  for (int match = worker; match < matches; match += clients) matches_.push_back(match);
  unruly_matches_ = matches * line.Number("--unruly", 0, 0, 100) / 100;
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
  co_await ForEach(static_cast<int>(matches_.size()), [&](int i) {
    const bool unruly = matches_[i] < unruly_matches_;
    return tables_.emplace_back(accounts_[2 * i], accounts_[2 * i + 1], tally_, unruly).Open();
  });
  SayLine(Word::kOpened);

  if (!co_await Expect(Word::kGo)) co_return;
  tally_.BeginWindow(Clock::now());
  if (!co_await Expect(Word::kStop)) co_return;
  for (Table& table : tables_) table.Resign();
  co_await WaitSeconds(kResignSeconds);

  SayLine(fmt::format("{} {}", Word::kTally, ToJson(tally_)));
  in_wave_ = false;
  tables_.clear();
}

}  // namespace DravikEngine::Load
