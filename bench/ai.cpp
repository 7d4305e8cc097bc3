// The computer opponent: how fast it searches, how well it plays, and how evenly the starter decks are matched.
#include <benchmark/benchmark.h>

#include <chrono>

#include "allocations.h"
#include "engine/runtime/loop.h"
#include "match/ai/ai_logic.h"
#include "match/data/gameplay_data.h"
#include "support/ai/seated_match.h"

namespace DravikEngine::Bench {
namespace {

using benchmark::Counter;
using Testing::Contender;
using Testing::SeatedMatch;

constexpr int kTopLevel = 10;
constexpr int kSelfPlayMatches = 18;
constexpr int kMatchesPerPairing = 200;

// Successive numbers run through every pair of starter decks.
std::array<const DeckData*, 2> StarterPair(std::size_t number) {
  const auto& decks = GameplayData::Get()->starter_decks;
  return {decks[number % decks.size()], decks[number / decks.size() % decks.size()]};
}

// One search for each seat, kept from move to move as a seat keeps its own.
class Searchers {
 public:
  const AI::AILogic& Search(const Game& game) {
    AI::AILogic& search = game.IsPlayerTurn(game.GetPlayer(0)) ? first_ : second_;
    search.RunAI(game);
    search.Wait();
    return search;
  }

 private:
  AI::AILogic first_{0, kTopLevel};
  AI::AILogic second_{1, kTopLevel};
};

// Every position in which a move was chosen.
std::vector<Game> SelfPlayPositions(Searchers& searchers) {
  std::vector<Game> positions;
  for (int number = 0; number < kSelfPlayMatches; ++number) {
    Random::Seed(number);
    Game game("a-benchmark-id", 2);
    Gameplay::GameLogic logic(&game);
    for (Player& player : game.players) {
      player.is_ai = true;
      logic.SetPlayerDeck(&player, StarterPair(number)[player.player_id]);
    }
    logic.StartGame();
    for (;;) {
      while (logic.IsResolving()) logic.Update(1);
      if (game.HasEnded() || game.turn_count > SeatedMatch::kMostTurns) break;
      Game::Clone(game, positions.emplace_back());
      searchers.Search(game).GetBestAction()->Perform(logic);
    }
  }
  return positions;
}

// An iteration searches every position once. The times include copying the match and starting the worker.
void AiSearch(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Searchers searchers;
  const std::vector<Game> positions = SelfPlayPositions(searchers);
  std::vector<double> milliseconds;
  milliseconds.reserve(positions.size() * state.max_iterations);

  double nodes = 0;
  const std::int64_t allocations = AllocationCount();
  for (auto _ : state) {
    for (const Game& position : positions) {
      const auto start = Clock::now();
      nodes += searchers.Search(position).GetNbNodesCalculated();
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  state.counters["allocs_per_node"] = static_cast<double>(AllocationCount() - allocations) / nodes;

  std::ranges::sort(milliseconds);
  state.counters["nodes_per_second"] = Counter(nodes, Counter::kIsRate);
  state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(AiSearch)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// A side of a pairing. Without a deck, it plays each starter deck in turn.
struct Side {
  int level = kTopLevel;
  std::string_view deck;
};

// An iteration is one match between real seats; each seed is played twice, with the seats swapped.
// `win_rate` is the first side's, and a draw counts as half.
void AiStrength(benchmark::State& state, Side side, Side other) {
  Loop loop;
  int played = 0;
  double wins = 0;
  double draws = 0;
  double turns = 0;
  double timeouts = 0;
  for (auto _ : state) {
    const int seed = played / 2;
    const int seat = played++ % 2;
    const auto starters = StarterPair(seed);
    std::array<Contender, 2> contenders;
    contenders[seat] = {side.deck.empty() ? starters[0] : DeckData::Get(side.deck), side.level};
    contenders[1 - seat] = {other.deck.empty() ? starters[1] : DeckData::Get(other.deck), other.level};

    SeatedMatch match(seed, contenders);
    const int winner = match.Play();
    wins += winner == seat;
    draws += winner < 0;
    turns += match.game.turn_count;
    timeouts += match.turns_timed_out;
  }
  state.counters["win_rate"] = (wins + draws / 2) / played;
  state.counters["draws"] = draws;
  state.counters["turns_per_match"] = turns / played;
  state.counters["turns_timed_out"] = timeouts;
}

void Pairing(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kMatchesPerPairing)->UseRealTime()->Unit(benchmark::kMillisecond);
}

constexpr Side kEmber{.deck = "starter_ember"};
constexpr Side kGrove{.deck = "starter_grove"};
constexpr Side kTide{.deck = "starter_tide"};

BENCHMARK_CAPTURE(AiStrength, level_10_vs_random, Side{}, Side{Contender::kRandomSeat})->Apply(Pairing);
BENCHMARK_CAPTURE(AiStrength, level_10_vs_level_1, Side{}, Side{1})->Apply(Pairing);
BENCHMARK_CAPTURE(AiStrength, ember_vs_grove, kEmber, kGrove)->Apply(Pairing);
BENCHMARK_CAPTURE(AiStrength, grove_vs_tide, kGrove, kTide)->Apply(Pairing);
BENCHMARK_CAPTURE(AiStrength, tide_vs_ember, kTide, kEmber)->Apply(Pairing);

}  // namespace
}  // namespace DravikEngine::Bench
