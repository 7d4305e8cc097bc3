// The rules engine's speed: copying a match, writing its snapshot, and playing it.
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "match/data/gameplay_data.h"
#include "support/ai/seated_match.h"
#include "support/match/moves.h"

namespace DravikEngine::Bench {
namespace {

using benchmark::Counter;

// A match between two starter decks in which every move is picked from all the legal ones.
class RandomGame {
 public:
  RandomGame() {
    for (Player& player : game.players) {
      player.username = "Benchmark";
      logic_.SetPlayerDeck(&player, Random::Pick(GameplayData::Get()->starter_decks));
    }
    logic_.StartGame();
    Settle();
  }

  void MakeMove() {
    Testing::ListLegalMoves(game, moves_);
    Testing::Apply(logic_, Random::Pick(moves_));
    Settle();
  }

  Game game{"a-benchmark-id", 2};

 private:
  void Settle() {
    while (logic_.IsResolving()) logic_.Update(1);
  }

  Gameplay::GameLogic logic_{&game};
  std::vector<Testing::Move> moves_;
};

// Some moves into the sixth turn of different matches, with at least five cards on the board.
std::vector<Game> MidGamePositions() {
  Random::Seed(1);
  std::vector<Game> positions;
  while (positions.size() < 4) {
    RandomGame match;
    Game& game = match.game;
    while (!game.HasEnded() && (game.turn_count < 6 || game.GetActivePlayer()->history_list.size() < 3))
      match.MakeMove();
    const std::size_t on_board = game.players[0].cards_board.size() + game.players[1].cards_board.size();
    if (!game.HasEnded() && on_board >= 5) positions.push_back(std::move(game));
  }
  return positions;
}

// As in the search, the copy last held the same match a move apart.
void GameClone(benchmark::State& state) {
  const Game position = std::move(MidGamePositions().front());
  const auto next = Game::CloneNew(position);
  Gameplay::GameLogic logic(/*is_ai=*/true);
  logic.SetData(next.get());
  logic.NextStep();

  std::array<const Game*, 2> sources = {&position, next.get()};
  Game copy;
  for (const Game* source : sources) Game::Clone(*source, copy);

  const std::int64_t allocations = AllocationCount();
  for (auto _ : state) {
    Game::Clone(*sources[0], copy);
    benchmark::DoNotOptimize(copy);
    std::swap(sources[0], sources[1]);
  }
  state.counters["allocs"] = static_cast<double>(AllocationCount() - allocations);
}
BENCHMARK(GameClone);

void Snapshot(benchmark::State& state) {
  const std::vector<Game> positions = MidGamePositions();
  std::size_t largest = 0;
  std::size_t next = 0;
  for (auto _ : state) largest = std::max(largest, WriteObject(positions[next++ % positions.size()]).size());
  state.counters["bytes"] = static_cast<double>(largest);
}
BENCHMARK(Snapshot)->Unit(benchmark::kMicrosecond);

// Whole matches on the paced engine, with setting up and the listing of moves included. Random moves can reach a
// position that neither seat ever leaves, so a match ends, as a seated one does, after its last turn.
void RandomMatch(benchmark::State& state) {
  Random::Seed(1);
  double actions = 0;
  for (auto _ : state) {
    for (RandomGame match; !match.game.HasEnded() && match.game.turn_count <= Testing::SeatedMatch::kMostTurns;
         ++actions)
      match.MakeMove();
  }
  state.counters["actions_per_second"] = Counter(actions, Counter::kIsRate);
  state.counters["actions_per_match"] = Counter(actions, Counter::kAvgIterations);
}
BENCHMARK(RandomMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace DravikEngine::Bench
