// What the board shows of the match's events, and when.

#include "board/game_board.h"
#include "board/opponent_hand.h"
#include "config/settings.h"
#include "engine/view/screen.h"
#include "fx/anim_fx.h"
#include "fx/board_card_fx.h"
#include "fx/effect_parts.h"
#include "fx/fx_tool.h"
#include "hud/end_game_panel.h"
#include "support/board/match_screen.h"
#include "ui/card_ui.h"

namespace DravikEngine::Testing {
namespace {

using namespace Client;

class Effects : public MatchScreenTest {
 protected:
  // Reads the text on the view, which may lag behind the match while an effect is under way.
  std::string ShownHp(const Uid& uid) { return TextOf(BoardCard::Get(uid)->card_ui->hp); }

  // Of the damage numbers in the upper row and in the lower one; "" where there is none.
  std::pair<std::string, std::string> Numbers() {
    // World height is positive in the opponent's upper row. Texts are appended, so a second number
    // in the same row would show up as a longer string.
    std::pair<std::string, std::string> numbers;
    for (const FX::DamageFX* fx : Screen::Scene().FindAll<FX::DamageFX>()) {
      (fx->WorldPosition().y > 0 ? numbers.first : numbers.second) += fx->text_value->GetText();
    }
    return numbers;
  }
};

TEST_F(Effects, AProjectileHoldsTheHitPointsAndTheDeathUntilItLands) {
  OpenTable();
  const Uid lance = Hand(kMe, "fire_lance");
  const Uid victim = Board(kFoe, "Soldire_pikeman", 5);
  Deal();
  const std::string hp = ShownHp(victim);

  Drag(ViewOf(lance), ViewOf(victim));
  // From here on the victim is already discarded in the match, and whatever its view still shows
  // is deliberate delay.
  ASSERT_TRUE(loop.RunUntil([&] { return Match().GetDiscardCard(victim) != nullptr; }, 2));
  loop.RunFor(0.3);
  EXPECT_TRUE(Screen::Scene().Find<FX::Projectile>());
  Screenshot("projectile");
  loop.RunFor(0.15);
  // 0.45 s after the death in the match the projectile is still on its way, so the view must show
  // the old hit points. By 0.75 s it has landed.
  EXPECT_EQ(ShownHp(victim), hp);
  EXPECT_FALSE(BoardCard::Get(victim)->IsDead());

  loop.RunFor(0.3);
  EXPECT_TRUE(BoardCard::Get(victim)->IsDead());
  EXPECT_EQ(ShownHp(victim), "0");
  loop.RunFor(0.55);
  Screenshot("death");
  // The dying view keeps its place at 1.3 s and is gone by 2 s.
  EXPECT_LT(Distance(CentreOf(ViewOf(victim)), CentreOf("other_slot_5")), 1);
  loop.RunFor(0.7);
  EXPECT_FALSE(BoardCard::Get(victim));
  EXPECT_FALSE(Screen::Scene().Find<FX::Projectile>());
}

TEST_F(Effects, DamageNumbersAllowForArmorIntimidationAndInvincibility) {
  struct Case {
    StatusType on_attacker, on_target;
    std::pair<std::string, std::string> target_and_attacker;
  };
  OpenTable();
  // Pairs give the number over the target, then over the attacker. Recruits deal 1, so armor of 2
  // leaves a visible "0", while an intimidated or invincible side's missing damage shows no number
  // at all.
  for (const Case& fight : {Case{StatusType::None, StatusType::None, {"1", "1"}},
                            Case{StatusType::Intimidate, StatusType::Armor, {"0", ""}},
                            Case{StatusType::Armor, StatusType::Invincibility, {"", "0"}}}) {
    const Uid attacker = Board(kMe, "Soldire_recruit");
    const Uid target = Board(kFoe, "Soldire_recruit");
    CardOf(attacker).AddStatus(fight.on_attacker, 2, 0);
    CardOf(target).AddStatus(fight.on_target, 2, 0);
    Deal();
    // Numbers left over from the previous fight would otherwise be counted again.
    GameBoard::Get()->effects->DestroyChildren();
    Drag(ViewOf(attacker), ViewOf(target));
    loop.RunFor(0.7);
    EXPECT_EQ(Numbers(), fight.target_and_attacker);
  }
}

TEST_F(Effects, ACardSentBackToTheHandFliesThereUnhurt) {
  OpenTable();
  const Uid ram = Board(kMe, "magma_ram");
  Put(kFoe, PileType::Secret, "undertow");
  Deal();
  const std::string hp = ShownHp(ram);

  Drag(ViewOf(ram), "other_zone");
  // The secret returns the attacker to the hand. Its board view counts as dead as soon as the card
  // leaves the board, although the card itself lives on.
  ASSERT_TRUE(loop.RunUntil([&] { return BoardCard::Get(ram)->IsDead(); }, 3));
  loop.RunFor(1.2);
  EXPECT_EQ(ShownHp(ram), hp);
  // Screen height grows downwards, so the view has flown out past the lower edge, while a separate
  // view already stands for the card in the hand.
  EXPECT_GT(CentreOf(BoardCard::Get(ram)).y, 1080);
  EXPECT_TRUE(HandCard::Get(ram));
}

TEST_F(Effects, StatusesAreListedAtATapAndTheirAurasComeAndGo) {
  OpenTable();
  const Uid ram = Board(kFoe, "magma_ram");
  Deal();
  BoardCard& view = *BoardCard::Get(ram);
  // The effect node may have children of its own, so auras are counted from this base.
  const std::size_t bare = view.GetCardFX()->Children().size();
  CardOf(ram).AddStatus(StatusType::Sleep, 0, 3);
  CardOf(ram).AddStatus(StatusType::Poisoned, 1, 1);
  Deal();
  EXPECT_EQ(view.GetCardFX()->Children().size(), bare + 2);

  Click(view);
  Settle();
  // Sleep was given 3 as its last argument and is listed with 2; Poisoned was given 1 and is
  // listed without a number.
  EXPECT_TRUE(IsShown("Beast, Asleep 2, Poisoned, Overrun"));
  Screenshot("status_bar");
  CardOf(ram).RemoveStatus(StatusType::Sleep);
  Deal();
  EXPECT_EQ(view.GetCardFX()->Children().size(), bare + 1);
}

TEST_F(Effects, TheViewsFollowAMatchThatChangesUnderThem) {
  OpenTable();
  const Uid imp = Board(kMe, "spark_imp");
  for (int i = 0; i < 3; ++i) Hand(kFoe, "spark_imp");
  host().RefreshAll();
  // Card backs appear one per frame. The second 3 checks that no more follow once the hand is
  // complete.
  for (const int backs : {1, 2, 3, 3}) {
    Frames();
    EXPECT_EQ(HandCardBack::GetAll().size(), backs);
  }
  ASSERT_TRUE(BoardCard::Get(imp));

  // Replaces the cards behind the views' backs. The refresh alone has to remove the view of a card
  // that no longer exists.
  Seat(kMe).RemoveAllCards();
  Hand(kMe, "spark_imp");
  host().RefreshAll();
  Frames(2);
  EXPECT_FALSE(BoardCard::Get(imp));
}

TEST_F(Effects, TheLastBlowLeadsToTheResultAndThenToThePanel) {
  OpenTable();
  const Uid ram = Board(kMe, "magma_ram");
  Seat(kFoe).hp = 1;
  Deal();

  Drag(ViewOf(ram), "other_zone");
  ASSERT_TRUE(loop.RunUntil([] { return GameClient::Get()->HasEnded(); }, 3));
  // Counted from the end of the match, the result is absent at 0.8 s and shown at 1.4 s; the panel
  // is still hidden at 2.8 s and visible at 3.2 s.
  loop.RunFor(0.8);
  EXPECT_FALSE(ShowsText("Victory"));
  loop.RunFor(0.6);
  EXPECT_TRUE(ShowsText("Victory"));
  Screenshot("victory");
  loop.RunFor(1.4);
  EXPECT_FALSE(UI::EndGamePanel::Get()->IsVisible());
  loop.RunFor(0.4);
  EXPECT_TRUE(UI::EndGamePanel::Get()->IsVisible());
  Settle();
  Screenshot("end_panel");
}

TEST_F(Effects, TheDieSettlesOnTheRolledFace) {
  OpenTable();
  for (int value = 1; value <= 6; ++value) {
    GameClient::Get()->onValueRolled(value);
    loop.RunFor(1.9);
    const FX::DiceRollFX& die = *Screen::Scene().Find<FX::DiceRollFX>();
    // Faces are stored from zero, so a roll of 1 looks at index 0. The die must be read now,
    // because it is gone 0.3 s later.
    EXPECT_GT(die.dice[value - 1]->Item().property("light").toDouble(), 0.99) << value;
    loop.RunFor(0.3);
    EXPECT_FALSE(Screen::Scene().Find<FX::DiceRollFX>());
  }
}

TEST_F(Effects, AnAnimationRunsItsStepsInTurn) {
  // The centre of the 1920 by 1080 view is the world's origin, so the box starts at x = 0.
  Load("Item { Item { id: box; x: 960; y: 540 } }");
  // With frames of 0.1 s, a move lasting 0.3 s takes three frames of 0.2 each.
  loop.frame_time = 0.1;
  Node& box = Find("box");
  bool called = false;
  FX::AnimFX& anim = FX::AnimFX::Create(box);
  anim.MoveTo({9, 9}, 0);
  anim.MoveTo({0.6f, 0}, 0.3f);
  anim.Callback(0, [&] { called = true; });

  // The jump to 9 in no time never shows: x is still 0 after the first frame. The move ends at 0.6
  // in the fourth, and the callback waits until the sixth.
  for (const float x : {0.0f, 0.2f, 0.4f, 0.6f, 0.6f}) {
    Frames();
    EXPECT_NEAR(box.WorldPosition().x, x, 1e-3);
    EXPECT_FALSE(called);
  }
  Frames();
  EXPECT_TRUE(called);
}

// The sanitizers are the judges of these two.
TEST_F(Effects, TheSceneCanBeLeftInTheMiddleOfEverything) {
  OpenTable();
  const Uid ram = Board(kMe, "magma_ram");
  const Uid lance = Hand(kMe, "fire_lance");
  const Uid held = Hand(kMe, "spark_imp");
  const Uid first = Board(kFoe, "Soldire_recruit");
  const Uid second = Board(kFoe, "Soldire_recruit");
  Deal();
  Drag(ViewOf(ram), ViewOf(first));
  loop.RunFor(0.4);
  Drag(ViewOf(lance), ViewOf(second));
  ASSERT_TRUE(loop.RunUntil([&] { return Screen::Scene().Find<FX::Projectile>() != nullptr; }, 2));
  // By now an attack, a projectile and a rolling die overlap, and a held card is added next, so
  // the scene is left with all of them unfinished.
  GameClient::Get()->onValueRolled(3);
  Hover(ViewOf(held));
  Press();
  MoveTo(CentreOf("own_slot_4"));
  ASSERT_TRUE(HandCard::GetDrag());

  Load("Item {}");
  // The button comes up only after the held card's scene is gone, so the release must not reach
  // for the old card.
  Release();
  // Gives delayed steps that were still pending at the change of scene time to come due.
  loop.RunFor(6);
  EXPECT_TRUE(BoardCard::GetAll().empty());
}

TEST_F(Effects, TheSceneCanBeLeftWhileTheComputerThinks) {
  // Has to be in place before the match starts. Equal bounds make the computer's delay exactly 1.5
  // s, which the wait below relies on.
  Settings::Overlay(R"({"GameplayData": {"ai_level": 10, "aiDelayInGame": [1.5, 1.5]}})");
  StartMatch();
  // Four fighters a side and four spells, with ten mana, give the search many moves to weigh.
  for (int i = 0; i < 4; ++i) {
    for (const int seat : {kMe, kFoe}) Board(seat, "ash_berserker");
    Hand(kFoe, "fire_lance");
  }
  Seat(kFoe).mana = 10;
  Match().current_player = kFoe;
  host().RefreshAll();
  loop.RunFor(1.55);  // The search has begun, and its result is not fetched before the first poll.
  // An empty history shows that the computer has not acted yet, so the scene is left before its
  // move is carried out.
  ASSERT_TRUE(Seat(kFoe).history_list.empty());

  Load("Item {}");
  Resolve();
  EXPECT_FALSE(GameClient::Get());
}

}  // namespace
}  // namespace DravikEngine::Testing
