/*
 * Runs the real search on small positions whose right answer is known, and checks the move, the
 * shape of the search tree and the control of the worker thread. Best starts a search, waits for
 * the worker and copies the action out; PlayTurn repeats that and performs each move until the
 * turn has passed. The searching player holds seat 0 at level 10, where the heuristic adds no
 * noise, so answers can be compared exactly.
 */
#include <gmock/gmock.h>

#include "match/ai/ai_logic.h"
#include "support/log_capture.h"
#include "support/match/scenario.h"

namespace DravikEngine::AI {
namespace {

using namespace Testing::Moves;

class SearchTest : public testing::Test, public Testing::Scenario {
 protected:
  SearchTest() { me.is_ai = true; }

  AIAction Best() {
    search.RunAI(game);
    search.Wait();
    // A stopped or empty search has no best action to dereference, so None stands in for it.
    return search.IsBestFound() ? *search.GetBestAction() : AIAction::None();
  }
  std::string BestText() { return Best().GetText(game); }

  void PlayTurn() {
    for (int moves = 0; game.IsPlayerTurn(&me); ++moves) {
      // The cap turns a search that keeps choosing moves without effect into a failure instead of
      // a hang.
      ASSERT_LT(moves, 20) << "the turn does not end";
      Best().Perform(logic);
      Settle();
    }
  }

  void Crowd() {
    for (Player& player : game.players) {
      // With 500 health no line ends early in a win, and the cards offer more moves than the
      // search may follow.
      player.hp = player.hp_max = 500;
      for (const char* id : {"ogre", "soldier", "archer", "druid"}) Board(player, id);
      for (const char* id : {"bolt", "muster", "captain"}) Hand(player, id);
    }
  }

  // Only a stop ends this one.
  void StartEndlessSearch() {
    Crowd();
    search.ai_depth = 40;
    search.RunAI(game);
  }

  // Once a match has ended, current_player holds the winner's seat.
  bool Won() const { return game.HasEnded() && game.current_player == me.player_id; }

  Testing::LogCapture log;
  AILogic search{0, 10};
};

TEST_F(SearchTest, TakesALethalAttackOverAGoodTrade) {
  Board(me, "ogre");
  Board(foe, "hunter");
  foe.hp = 4;
  const AIAction best = Best();
  EXPECT_EQ(best.type, GameAction::AttackPlayer);
  EXPECT_TRUE(AIHeuristic::IsWin(*search.GetBest()));
  // A win in the current turn scores 100000 and a little more. One turn later it would start with
  // 99, so the pattern also fixes the depth.
  EXPECT_THAT(search.GetNodePath(),
              testing::MatchesRegex("Prediction: HValue: 100[0-9]+\nPlayer 0: [a-z_]+ card ogre\n"));
  EXPECT_THAT(log.Lines(), testing::IsEmpty()) << "a win that is only imagined is not announced";
}

TEST_F(SearchTest, FindsAWinThatTakesThreeMoves) {
  Board(me, "ogre");
  Board(me, "recruit");
  Hand(me, "bolt");
  Board(foe, "guard");
  Board(foe, "ogre");
  foe.hp = me.hp = 4;
  PlayTurn();
  EXPECT_TRUE(Won());
}

TEST_F(SearchTest, RemovesALethalThreatThoughAnotherTargetIsWorthMore) {
  Board(me, "guard")->exhausted = true;
  Hand(me, "bolt");
  const Card* hawk = Board(foe, "hawk");
  Board(foe, "hunter");
  me.hp = 1;
  PlayTurn();
  EXPECT_FALSE(game.IsOnBoard(hawk));
}

// After playing the recruit, the order of moves rules out the attack, and the attack rules out ending the turn.
TEST_F(SearchTest, ALineThatRunsOutOfMovesIsNotMistakenForAnEvenMatch) {
  Board(me, "soldier");
  Hand(me, "recruit");
  Board(foe, "hunter");
  Board(foe, "ogre");
  me.hp = 1;
  Best();
  for (const NodeState* child : search.GetFirst()->childs) {
    // IsWin holds for a decided match on either side, and the sign tells whose win it is. A line
    // left at 0 would look better than these losses.
    EXPECT_TRUE(child->hvalue < 0 && AIHeuristic::IsWin(*child)) << search.GetNodePath(child);
  }
}

TEST_F(SearchTest, AnswersATargetSelector) {
  Card* mage = Hero(me, "mage");
  me.mana = me.mana_max = 2;
  Board(me, "recruit")->exhausted = true;
  Board(foe, "ogre");
  const Card* captain = Board(foe, "captain");
  Do(Cast(mage, AbilityData::Get("ping")));
  EXPECT_EQ(Best().target_uid, captain->uid);

  // Best only searches, so the selector is still open and the same question is asked again with a
  // win in reach.
  foe.hp = 1;
  const AIAction best = Best();
  EXPECT_EQ(best.type, GameAction::SelectPlayer);
  EXPECT_EQ(best.target_player_id, foe.player_id);
}

TEST_F(SearchTest, AnswersACardSelector) {
  // The bolt lies between the others, so taking the first or the last card would fail.
  for (const char* id : {"ogre", "bolt", "soldier"}) Put(me, PileType::Discard, id);
  foe.hp = 3;
  Do(Play(Hand(me, "recall")));
  EXPECT_THAT(BestText(), testing::EndsWith("card recall target bolt"));
}

TEST_F(SearchTest, AnswersAChoiceSelector) {
  Board(foe, "hawk");
  me.hp = 1;
  Do(Play(Hand(me, "druid"), Slot(1, 1, 0)));
  EXPECT_EQ(Best().value, 1) << "only the charge stops the hawk";
  me.mana = 0;
  EXPECT_EQ(Best().value, 0) << "the charge costs mana";
}

TEST_F(SearchTest, AnswersACostSelectorOnlyWithCostsThatTheRulesAccept) {
  Do(Play(Hand(me, "storm")));
  foe.hp = 9;
  EXPECT_EQ(Best().value, 9);
  foe.hp = 10;
  PlayTurn();
  // 10 - 9 leaves 1: even where no accepted cost wins, the turn goes on with a valid payment.
  EXPECT_EQ(foe.hp, 1);
}

TEST_F(SearchTest, CancelsASelectorThatHasNoAnswer) {
  Do(Play(Hand(me, "recall")));
  EXPECT_EQ(Best().type, GameAction::CancelSelect);
}

TEST_F(SearchTest, AnswersInItsOwnInterestDuringTheOpponentsTurn) {
  Do(Cast(Hero(me, "mage"), AbilityData::Get("ping")));
  game.current_player = foe.player_id;
  // The ping kills whichever player it hits, so a search that worked for current_player instead of
  // its own seat would pick the wrong one.
  me.hp = foe.hp = 1;
  EXPECT_EQ(Best().target_player_id, foe.player_id);
}

TEST_F(SearchTest, KeepsToItsLimitsAndLeavesTheMatchAlone) {
  Crowd();
  const Bytes before = WriteObject(game);
  Best();
  EXPECT_EQ(WriteObject(game), before);
  EXPECT_EQ(search.GetDepthReached(), 3);
  EXPECT_EQ(search.GetFirst()->childs.size(), 7u);

  int nodes = 0;
  for (std::vector open = {search.GetFirst()}; !open.empty(); ++nodes) {
    // The reference is to the node and not to the stack's element, so it outlives the pop_back
    // below.
    const NodeState& node = *open.back();
    open.pop_back();
    ASSERT_LE(node.taction, node.tdepth == 0 ? 3 : 2);
    ASSERT_LE(node.childs.size(), node.tdepth == 0 ? 9u : 6u);
    ASSERT_EQ(node.childs.empty(), node.tdepth == 3);
    for (const NodeState* child : node.childs) {
      const int sort = child->last_action->sort;
      // Within a turn, moves must not go back in the sort order, which keeps permutations of the
      // same moves out of the tree. Sort 0, as selector answers have, is exempt.
      ASSERT_TRUE(sort == 0 || sort >= node.sort_min);
      open.push_back(child);
    }
  }
  // The root is the given position and is not counted as calculated.
  EXPECT_EQ(search.GetNbNodesCalculated(), nodes - 1);
}

TEST_F(SearchTest, StopLeavesNoResultAndTheNextSearchIsSound) {
  StartEndlessSearch();
  search.RunAI(game);
  me.hp = 499;  // The worker has a copy of its own.
  EXPECT_TRUE(search.IsRunning());
  EXPECT_FALSE(search.IsBestFound());
  search.Stop();
  EXPECT_FALSE(search.IsRunning());
  EXPECT_FALSE(search.IsBestFound());

  search.ai_depth = 1;
  foe.hp = 1;
  Best();
  EXPECT_TRUE(AIHeuristic::IsWin(*search.GetBest()));
}

TEST_F(SearchTest, MayBeStoppedClearedOrDestroyedAtAnyMoment) {
  Crowd();
  for (int round = 0; round < 30; ++round) {
    auto endless = AILogic::Create(round % 2, 1);
    endless->ai_depth = 40;
    endless->RunAI(game);
    search.RunAI(game);
    // The wait grows from 0 to 2.9 milliseconds, so the interruptions fall into different phases
    // of the search.
    std::this_thread::sleep_for(std::chrono::microseconds(100 * round));
    round % 2 ? search.Stop() : search.ClearMemory();
    endless.reset();
    ASSERT_FALSE(AILogic::IsAnyRunning());
  }
}

TEST_F(SearchTest, AResultMayBeReadAsSoonAsTheSearchSaysItHasEnded) {
  Board(me, "ogre");
  // Polls instead of calling Wait, so the result must be complete before IsRunning turns false.
  search.RunAI(game);
  while (search.IsRunning()) std::this_thread::yield();
  EXPECT_THAT(search.GetNodePath(), testing::HasSubstr("Player 1: "));
}

}  // namespace
}  // namespace DravikEngine::AI
