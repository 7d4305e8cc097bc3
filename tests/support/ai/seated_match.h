// A match between two computer seats, ticked as the match server ticks one, on a clock that waits for the search.
// Needs a Loop but no test framework, so benchmarks compile it too.
#pragma once

#include <array>

#include "match/ai/ai_player.h"
#include "match/rules/game_logic.h"

namespace DravikEngine::Testing {

// Blocks until no search is running.
void WaitForSearches();

struct Contender {
  static constexpr int kRandomSeat = 0;

  const DeckData* deck = nullptr;
  int level = 10;  // Or kRandomSeat.
};

class SeatedMatch {
 public:
  // Two sides with nothing left but guards could face each other for ever.
  static constexpr int kMostTurns = 60;

  // The same seed gives the same match.
  SeatedMatch(std::uint64_t seed, const std::array<Contender, 2>& contenders);

  // The winner's seat; -1 for a draw, and for a match still undecided after kMostTurns.
  int Play();

  Game game{"seated", 2};
  Gameplay::GameLogic logic{&game};
  int turns_timed_out = 0;

 private:
  void Step();

  std::vector<std::unique_ptr<AI::AIPlayer>> seats_;
};

}  // namespace DravikEngine::Testing
