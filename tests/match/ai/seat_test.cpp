/*
 * Plays an AI seat in simulated time and checks when it moves, when it drops a move and what
 * happens if it is destroyed midway. RunFor drives the logic, the seat and the loop frame by
 * frame, while a subscription notes the time of each attack. The last test lets two complete seats
 * play whole matches on the shipped content.
 */
#include <gmock/gmock.h>

#include "match/ai/ai_config.h"
#include "match/ai/ai_player_mm.h"
#include "match/data/data_loader.h"
#include "support/ai/seated_match.h"
#include "support/log_capture.h"
#include "support/match/random_play.h"
#include "support/match/scenario.h"
#include "support/test_loop.h"

namespace DravikEngine::AI {
namespace {

using Testing::Contender;
using Testing::SeatedMatch;

class SeatTest : public testing::Test, public Testing::Scenario {
 protected:
  static constexpr float kThinking = 1;

  // The seat is a member and exists before this body runs, so the delay set here reaches it only
  // if it reads the value when it starts to think. Equal bounds make the delay fixed.
  SeatTest() {
    DataLoader::data.aiDelayInGame = {kThinking, kThinking};
    logic.onAttackPlayerStart.Subscribe(loop, [this](Card*, Player*) { attacks.push_back(loop.Now()); });
    Board(me, "ogre");
  }

  // The last frame's search, if it started one, is left running.
  void RunFor(double seconds) {
    for (const double end = loop.Now() + seconds; loop.Now() < end;) {
      // Waiting here keeps the real duration of a search out of the simulated clock, so the times
      // below do not depend on the machine.
      Testing::WaitForSearches();
      logic.Update(loop.frame_time);
      if (seat) seat->Update();
      loop.StepFrame();
    }
  }

  // Ends just after the delay, with the search started in the last frame and not yet waited for.
  void RunIntoTheSearch() { RunFor(kThinking + 0.01); }

  Testing::LogCapture log;
  Testing::TestLoop loop;
  // Declared after the loop, so it is destroyed before the loop.
  std::unique_ptr<AIPlayerMM> seat = std::make_unique<AIPlayerMM>(logic, 0, 10);
  std::vector<double> attacks;
};

TEST_F(SeatTest, OnlyTheSearchingSeatCanBeChosenAndItsLevelIsClamped) {
  EXPECT_EQ(AIPlayer::Create(AIType::MiniMax, logic, 1, 0)->ai_level, 1);
  EXPECT_EQ(AIPlayer::Create(AIType::MiniMax, logic, 1, 15)->ai_level, 10);
  EXPECT_EQ(AIPlayer::Create(AIType::Random, logic, 1, 5), nullptr);
  EXPECT_THAT(log.Problems(), testing::ElementsAre(" you selected Random AI"));
}

TEST_F(SeatTest, ThinksBeforeEachMoveAndThenEndsItsTurn) {
  Board(me, "soldier");
  RunFor(20);
  ASSERT_EQ(attacks.size(), 2u);
  EXPECT_NEAR(attacks[0], kThinking + 0.1, 0.06);
  EXPECT_NEAR(attacks[1] - attacks[0], 0.5 + kThinking + 0.1, 0.1);
  EXPECT_TRUE(game.IsPlayerActionTurn(&foe));
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(SeatTest, LogsItsMovesWhenAsked) {
  AIConfig::ShowLog = true;
  // The first attack comes at about 1.1 seconds and the second would come at about 2.7, so one
  // move is logged. The direct call below adds no such line.
  RunFor(2);
  seat->ExecuteAction({GameAction::Resign});
  // The flag is static and would leak into later tests.
  AIConfig::ShowLog = false;
  EXPECT_EQ(log.Count("Execute AI Action: "), 1);
  EXPECT_TRUE(log.Contains("card ogre\nPrediction: HValue: "));
  EXPECT_TRUE(game.HasEnded());
  EXPECT_EQ(game.current_player, foe.player_id);
}

TEST_F(SeatTest, DropsAMoveWhoseTurnHasPassedAndStartsAfreshInTheNext) {
  RunIntoTheSearch();
  game.current_player = foe.player_id;
  seat->Update();
  EXPECT_FALSE(AILogic::IsAnyRunning());
  seat->ExecuteAction({GameAction::Resign});
  ASSERT_FALSE(game.HasEnded());

  // Back at once, while the old routine would still be waiting.
  game.current_player = me.player_id;
  Board(me, "soldier");
  const double start = loop.Now();
  RunFor(20);
  ASSERT_EQ(attacks.size(), 2u);
  EXPECT_GT(attacks[0] - start, kThinking);
  // A leftover of the old routine would act alongside the new one and shorten this gap.
  EXPECT_GT(attacks[1] - attacks[0], kThinking + 0.5);
}

TEST_F(SeatTest, ASeatDestroyedWhileThinkingOrSearchingLeavesNothingRunning) {
  for (const bool searching : {false, true}) {
    seat = std::make_unique<AIPlayerMM>(logic, 0, 10);
    // Half the delay stops it while thinking; the other branch stops it with a worker active.
    searching ? RunIntoTheSearch() : RunFor(kThinking / 2);
    seat.reset();
    EXPECT_FALSE(AILogic::IsAnyRunning());
    RunFor(5);
    EXPECT_THAT(attacks, testing::IsEmpty());
  }
}

TEST_F(SeatTest, MayBeDestroyedByItsOwnMove) {
  // The seat is deleted while its own call to the logic is still on the stack, so it must not
  // touch its members after the move.
  logic.onAttackPlayerStart.Subscribe(loop, [this](Card*, Player*) { seat.reset(); });
  RunFor(5);
  // The attack still lands, 20 - 4, but nobody is left to end the turn.
  EXPECT_EQ(foe.hp, 16);
  EXPECT_TRUE(game.IsPlayerActionTurn(&me));
}

TEST_F(SeatTest, AnswersASelectorInTheOpponentsTurn) {
  Do(Testing::Moves::Cast(Hero(me, "mage"), AbilityData::Get("ping")));
  game.current_player = foe.player_id;
  RunFor(10);
  EXPECT_EQ(foe.hp, 19);
  EXPECT_TRUE(game.IsPlayerActionTurn(&foe));
}

// The sampler deck has every kind of selector.
TEST(SeatedMatch, TheSearchBeatsTheRandomSeatAndASeedRepeatsItsMatch) {
  Testing::LogCapture log;
  Testing::UseShippedContent();
  Testing::TestLoop loop;
  const DeckData* sampler = GameplayData::Get()->test_deck;
  const auto play = [&](int seed) {
    SeatedMatch match(seed, {{{sampler, 10}, {sampler, Contender::kRandomSeat}}});
    EXPECT_EQ(match.Play(), 0) << seed;
    EXPECT_EQ(match.turns_timed_out, 0) << seed;
    EXPECT_EQ(Testing::FindInconsistency(match.game), "") << seed;
    return WriteObject(match.game);
  };
  // Compares the serialized end states byte by byte, so thread timing must not influence any move.
  EXPECT_EQ(play(1), play(1));
  play(2);
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace DravikEngine::AI
