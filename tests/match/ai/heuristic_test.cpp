/*
 * Checks the numbers that steer the AI's search by building small matches and comparing exact
 * scores, seen from seat 0. Value rates a whole position, Score a single move, and Sort gives a
 * move its place in the order of play. Each expectation goes on from the position the last one
 * left, so the steps inside a test cannot be reordered.
 */
#include <gtest/gtest.h>

#include "match/ai/ai_heuristic.h"
#include "support/match/scenario.h"

namespace DravikEngine::AI {
namespace {

class HeuristicTest : public testing::Test, public Testing::Scenario {
 protected:
  int Value(int turn_depth = 0, int level = 10) {
    return AIHeuristic(0, level).CalculateHeuristic(game, NodeState(nullptr, 0, turn_depth, 0, 0));
  }
  int Score(const AIAction& action) { return AIHeuristic(0, 10).CalculateActionScore(game, action); }
  int Sort(const AIAction& action) { return AIHeuristic::CalculateActionSort(game, action); }
};

TEST_F(HeuristicTest, WeighsOneSideAgainstTheOther) {
  EXPECT_EQ(Value(), 0);
  Card* ogre = Board(me, "ogre");
  ogre->damage = 1;
  EXPECT_EQ(Value(), 20 + 3 * 4 + 2 * 4);
  Equip(ogre, "sword");
  EXPECT_EQ(Value(), 66);
  Hand(foe, "bolt");
  Put(foe, PileType::Secret, "trap");
  foe.kill_count = 2;
  me.hp -= 3;
  // A card in the foe's hand costs 5, a secret 10, each kill 5 and each lost point of health 4: 66
  // - 37 leaves 29.
  EXPECT_EQ(Value(), 66 - 5 - 10 - 2 * 5 - 3 * 4);
}

TEST_F(HeuristicTest, PrefersAnEarlyWinAndALateLoss) {
  foe.hp = 0;
  EXPECT_EQ(Value(0), 100000 + 80);
  EXPECT_EQ(Value(2), 98000 + 80);
  std::swap(me.hp, foe.hp);
  // Each turn of depth takes 1000 off the size of a win or a loss. The 80 is 20 health times 4.
  EXPECT_EQ(Value(1), -99000 - 80);
}

TEST_F(HeuristicTest, LowerLevelsSeeLessClearly) {
  Random::Seed(1);
  // An even match is worth 0, so these values are pure noise from a half-open range: level 5 gives
  // -40 to 39.
  for (const auto& [level, noise] : {std::pair{0, 200}, {1, 200}, {2, 100}, {5, 40}, {9, 5}, {10, 0}, {15, 0}}) {
    std::vector<int> values(4000);
    for (int& value : values) value = Value(0, level);
    EXPECT_EQ(std::ranges::min(values), -noise) << level;
    EXPECT_EQ(std::ranges::max(values), std::max(noise - 1, 0)) << level;
  }
}

TEST_F(HeuristicTest, RanksAndOrdersMoves) {
  const Uid ogre = Board(me, "ogre")->uid;
  const Uid recruit = Board(me, "recruit")->uid;
  const Uid soldier = Board(foe, "soldier")->uid;
  const AIAction spell{GameAction::PlayCard, Hand(me, "bolt")->uid};
  const AIAction cast{GameAction::CastAbility, Hero(me, "mage")->uid};
  const AIAction kill{GameAction::Attack, ogre, soldier};
  const AIAction blow{GameAction::AttackPlayer, ogre, {}, 1};
  const AIAction summon{GameAction::PlayCard, Hand(me, "soldier")->uid};

  EXPECT_EQ(Score(spell), 205);
  EXPECT_EQ(Score(summon), 150);
  EXPECT_EQ(Score(kill), 310);
  EXPECT_EQ(Score({GameAction::Attack, recruit, soldier}), -90);
  EXPECT_EQ(Score(blow), 220);
  foe.hp = 4;
  // The ogre hits for 4, so the same blow is now lethal.
  EXPECT_EQ(Score(blow), 536);

  const std::array order = {Sort({GameAction::EndTurn}), Sort(spell), Sort(cast), Sort(kill), Sort(blow), Sort(summon)};
  EXPECT_TRUE(std::ranges::is_sorted(order));
  game.selector = SelectorType::SelectTarget;
  EXPECT_EQ(Sort({GameAction::SelectCard, ogre, soldier}), 0);
}

}  // namespace
}  // namespace DravikEngine::AI
