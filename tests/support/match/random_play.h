// Plays seeded matches of random commands, legal and not, and checks after every step what must always hold:
//
//   - the state is consistent (FindInconsistency);
//   - a clone, made into a reused copy, and a snapshot that is read back both equal it;
//   - a legal command changes something, and an illegal one nothing;
//   - the computer opponent's engine, which does not pause, reaches the same state.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/data/user_deck.h"
#include "match/model/game.h"

namespace DravikEngine::Testing {

// What is wrong with the cards, piles, traits and statuses of a match; empty when nothing is.
std::string FindInconsistency(const Game& game);

// A field in which a copy differs from its source; empty when there is none. It does not look at what a clone omits.
std::string FindDifference(const Game& source, const Game& copy);

// A hero and twenty other cards, drawn from all that are loaded.
UserDeckData RandomDeck();

struct RandomPlay {
  std::uint64_t seed = 0;
  // Each is a RandomDeck when null.
  const DeckData* first_deck = nullptr;
  const DeckData* second_deck = nullptr;
  int max_moves = 400;
  // For a caller's own checks.
  std::function<void(const Game&)> after_step;
};

// A failure names the seed and the move.
testing::AssertionResult PlayRandomMatch(const RandomPlay& play);

}  // namespace DravikEngine::Testing
