/*
 * Plays a whole match between two computer seats in steps of fixed length. The constructor seeds
 * the random numbers before it sets decks and creates seats, as both may draw from them. Play
 * repeats Step until the match ends or the turn limit is passed, and Step waits for the searches
 * at its end, so a slow machine does not cost a seat any match time.
 */
#include "support/ai/seated_match.h"

#include "engine/runtime/loop.h"
#include "match/ai/ai_player_mm.h"
#include "match/ai/ai_player_random.h"

namespace DravikEngine::Testing {
namespace {

constexpr float kFrameTime = 0.05f;

}  // namespace

void WaitForSearches() {
  while (AI::AILogic::IsAnyRunning()) std::this_thread::sleep_for(std::chrono::microseconds(50));
}

SeatedMatch::SeatedMatch(std::uint64_t seed, const std::array<Contender, 2>& contenders) {
  Random::Seed(seed);
  for (Player& player : game.players) {
    const auto [deck, level] = contenders[player.player_id];
    player.is_ai = true;
    logic.SetPlayerDeck(&player, deck);
    if (level == Contender::kRandomSeat) {
      seats_.push_back(std::make_unique<AI::AIPlayerRandom>(logic, player.player_id, level));
    } else {
      seats_.push_back(AI::AIPlayer::Create(AIType::MiniMax, logic, player.player_id, level));
    }
  }
}

int SeatedMatch::Play() {
  logic.StartGame();
  while (!game.HasEnded() && game.turn_count <= kMostTurns) Step();
  return game.HasEnded() ? game.current_player : -1;
}

void SeatedMatch::Step() {
  // The timer is lowered only if the first two conditions hold, so time spent resolving is not
  // taken from the turn.
  if (game.phase == GamePhase::Main && !logic.IsResolving() && (game.turn_timer -= kFrameTime) <= 0) {
    ++turns_timed_out;
    logic.NextStep();
  }
  logic.Update(kFrameTime);
  for (const auto& seat : seats_) seat->Update();
  Loop::Get().Step(kFrameTime);
  WaitForSearches();
}

}  // namespace DravikEngine::Testing
