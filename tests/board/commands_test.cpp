// What pointer gestures on the board and the hand come to, in a match on the real in-app server.
#include <gmock/gmock.h>

#include "board/board_slot.h"
#include "board/player_controls.h"
#include "engine/view/screen.h"
#include "fx/pointer_fx.h"
#include "hud/ability_button.h"
#include "support/board/match_screen.h"

namespace DravikEngine::Testing {
namespace {

using namespace Client;
using testing::ElementsAre;
using testing::IsEmpty;

// A screen point over the table where no target lies: a spell released here stays in the hand.
constexpr Vec2 kBareTable{960, 220};

class Commands : public MatchScreenTest {
 protected:
  // Leaves the button down so that a test can look at the middle of a drag; the caller has to
  // release it. The two frames let the view react to the move first.
  void Hold(const Uid& uid, Vec2 at) {
    Hover(ViewOf(uid));
    Press();
    MoveTo(at);
    Frames(2);
  }

  // Sorted by name, so expectations do not depend on the order in which the slots were registered.
  static std::vector<std::string> LitZones() {
    std::vector<std::string> names;
    for (const BSlot* zone : BSlot::GetAll()) {
      if (zone->IsLit()) names.push_back(zone->objectName().toStdString());
    }
    std::ranges::sort(names);
    return names;
  }

  // Needs a scene that contains a mouse line, since the result of Find is dereferenced at once.
  bool IsAiming() { return !Screen::Scene().Find<FX::MouseLineFX>()->points.empty(); }
  float Gap(const Target& a, const Target& b) { return Distance(CentreOf(a), CentreOf(b)); }
};

TEST_F(Commands, ACharacterIsPlayedOnALitSlotMovedAndSentIntoBattle) {
  OpenTable();
  Board(kMe, "Soldire_recruit", 1);
  const Uid hound = Hand(kMe, "cinder_hound");
  const Uid guard = Board(kFoe, "gate_warden", 2);
  Board(kFoe, "Soldire_recruit", 3);
  Deal();

  Hold(hound, CentreOf("own_slot_3"));
  // Slot 1 is taken by the recruit, which leaves four free slots. Playing to a slot shows no
  // aiming line.
  EXPECT_THAT(LitZones(), ElementsAre("own_slot_2", "own_slot_3", "own_slot_4", "own_slot_5"));
  EXPECT_FALSE(IsAiming());
  Release();
  Resolve();
  EXPECT_EQ(CardOf(hound).slot, Slot(3, 1, kMe));
  EXPECT_FALSE(HandCard::Get(hound));

  Drag(ViewOf(hound), "own_slot_5");
  Resolve();
  EXPECT_EQ(CardOf(hound).slot, Slot(5, 1, kMe));
  EXPECT_LT(Gap(ViewOf(hound), "own_slot_5"), 1);
  EXPECT_TRUE(BoardCard::Get(hound)->can_attack);

  // The guard keeps the hero and the recruit dark.
  Hold(hound, CentreOf(ViewOf(guard)));
  // Only the guard's slot is lit on the other side. On the own side 1 holds the recruit and 5 the
  // hound itself, so 2, 3 and 4 remain for a move.
  EXPECT_THAT(LitZones(), ElementsAre("other_slot_2", "own_slot_2", "own_slot_3", "own_slot_4"));
  EXPECT_TRUE(IsAiming());
  Release();
  // The attacker's view really travels to its target, so it has to be caught there before Resolve
  // lets it return to slot 5.
  ASSERT_TRUE(loop.RunUntil([&] { return Gap(ViewOf(hound), ViewOf(guard)) < 1; }, 1));
  Resolve();
  EXPECT_EQ(CardOf(guard).damage, CardOf(hound).GetAttack());
  EXPECT_LT(Gap(ViewOf(hound), "own_slot_5"), 1);
  EXPECT_EQ(ViewOf(hound).Order(), 0);
  EXPECT_TRUE(BoardCard::Get(hound)->spent);
  EXPECT_THAT(LitZones(), IsEmpty());
}

TEST_F(Commands, TheRightButtonCallsOffAnAttackOnTheHero) {
  OpenTable();
  const Uid ram = Board(kMe, "magma_ram");
  Deal();
  const int hp = Seat(kFoe).hp;

  Hold(ram, CentreOf("other_zone"));
  EXPECT_THAT(LitZones(), testing::Contains("other_zone"));
  // The left button is still down here. Its later release over the hero must no longer count as an
  // attack.
  Press(MouseButton::Right);
  Release(MouseButton::Right);
  Release();
  Resolve();
  EXPECT_EQ(Seat(kFoe).hp, hp);

  // The same attack now succeeds, which shows that calling it off did not use up the card.
  Drag(ViewOf(ram), "other_zone");
  Resolve();
  EXPECT_EQ(Seat(kFoe).hp, hp - CardOf(ram).GetAttack());
}

TEST_F(Commands, ACardIsPlayedOnlyAboveTheLowestQuarterAndIsSortedBelowIt) {
  OpenTable();
  const Uid first = Hand(kMe, "undertow");
  const Uid second = Hand(kMe, "spark_imp");
  Deal();

  // The play line lies at three quarters of the height, 810 of 1080. 0.76 gives about 821, just
  // below it, where a release only reorders the hand; 0.74 gives about 799, just above it, where
  // the card is played.
  Hold(first, {1400, 1080 * 0.76f});
  Settle();
  Release();
  Resolve();
  EXPECT_TRUE(Seat(kMe).GetHandCard(first));
  EXPECT_GT(CentreOf(ViewOf(first)).x, CentreOf(ViewOf(second)).x);

  Drag(ViewOf(first), Vec2{1400, 1080 * 0.74f});
  EXPECT_TRUE(Match().GetSecretCard(first));
}

// A tap raises a card so far that its top stands above the play line; a second tap there only lowers it again.
TEST_F(Commands, ATapOnARaisedCardNeverPlaysItAndADragDoes) {
  OpenTable();
  const Uid secret = Hand(kMe, "undertow");
  Deal();
  Click(ViewOf(secret));
  Settle();
  ASSERT_EQ(HandCard::GetFocus(), &ViewOf(secret));
  // About 788, above the play line at 810, so the position alone would count as playing the card.
  const Vec2 top_edge{CentreOf(ViewOf(secret)).x, 1080 * 0.73f};

  // Once without any movement and once with a shift of 10 pixels, which still has to pass for a
  // tap.
  for (const Vec2 wobble : {Vec2{}, Vec2{6, -8}}) {
    MoveTo(top_edge);
    Press();
    ASSERT_EQ(HandCard::GetDrag(), &ViewOf(secret));
    MoveTo(top_edge + wobble);
    Release();
    Resolve();
    EXPECT_TRUE(Seat(kMe).GetHandCard(secret));
  }

  Hover(ViewOf(secret));
  Press();
  // The pointer goes 200 pixels up and comes back to where it was pressed. The release must still
  // count as a drag, so the farthest movement matters and not the distance between press and
  // release.
  MoveTo(top_edge + Vec2{0, -200});
  MoveTo(top_edge);
  Release();
  Resolve();
  EXPECT_TRUE(Match().GetSecretCard(secret));
}

TEST_F(Commands, ASpellNeedsItsTargetAndNeverFallsOnItsOwnerByDefault) {
  OpenTable();
  const Uid lance = Hand(kMe, "fire_lance");
  Deal();
  const int hp = Seat(kMe).hp;

  Hold(lance, kBareTable);
  EXPECT_TRUE(IsAiming());
  // No character is on the board, so the opposing hero is the only target on offer.
  EXPECT_THAT(LitZones(), ElementsAre("other_zone"));
  Release();
  Resolve();
  EXPECT_TRUE(Seat(kMe).GetHandCard(lance));
  EXPECT_EQ(Seat(kMe).hp, hp);

  Drag(ViewOf(lance), "other_zone");
  Resolve();
  // Compares the opponent with the own hit points noted above, so it relies on both seats starting
  // with the same number.
  EXPECT_LT(Seat(kFoe).hp, hp);
}

TEST_F(Commands, APlayedCardStaysAwayForAMomentAndReturnsIfTheServerRefusedIt) {
  OpenTable();
  const Uid imp = Hand(kMe, "spark_imp");
  Deal();
  // There is no refresh after this line, so the client still believes the card can be paid for and
  // sends the command.
  Seat(kMe).mana = 0;  // The client has not heard of it.

  Drag(ViewOf(imp), "own_slot_1");
  loop.RunFor(0.5);
  // The card is still away after 0.5 s and back by 0.8 s. Without the return, a refused card would
  // be lost from view although the match still has it in the hand.
  EXPECT_FALSE(HandCard::Get(imp));
  loop.RunFor(0.3);
  EXPECT_TRUE(HandCard::Get(imp));
}

TEST_F(Commands, EquipmentIsDroppedOnItsBearerAndWornAsABadge) {
  OpenTable();
  const Uid bearer = Board(kMe, "Soldire_captain");
  const Uid axe = Hand(kMe, "molten_axe");
  Deal();
  BoardCard& view = *BoardCard::Get(bearer);
  EXPECT_FALSE(IsShown(view.equipment));

  Drag(ViewOf(axe), view);
  Resolve();
  EXPECT_EQ(CardOf(bearer).equipped_uid, axe);
  // The badge shows the hit points of the axe and not those of its bearer.
  EXPECT_EQ(TextOf(view.equipment->equip_hp), std::to_string(CardOf(axe).GetHP()));
  Hover(view.equipment);
  // Hovering over the badge focuses the bearer's view, but the card reported for that focus is the
  // equipment.
  ASSERT_EQ(BoardCard::GetFocus(), &view);
  EXPECT_EQ(view.GetFocusCard()->uid, axe);
}

TEST_F(Commands, AHeldCardOffersItsAbilitiesAndItsEquipmentsAsButtons) {
  OpenTable();
  const Uid bearer = Board(kMe, "Soldire_captain", 3);
  const Uid axe = Hand(kMe, "molten_axe");
  Board(kFoe, "Soldire_recruit", 3);
  // Equips through the game logic before the deal, so the test does not depend on playing the axe
  // by hand.
  Gameplay::GameLogic(&Match()).EquipCard(&CardOf(bearer), &CardOf(axe));
  CardOf(bearer).AddAbility(AbilityData::Get("star_shard"));
  CardOf(axe).AddAbility(AbilityData::Get("sow"));
  Deal();
  BoardCard& view = *BoardCard::Get(bearer);
  EXPECT_TRUE(view.can_cast);
  const auto use = [&](int button) {
    // The button's centre is worked out before the hold begins, because arguments are evaluated
    // first. The gesture is one drag from the card to its button, and the release there triggers
    // the ability.
    Hold(bearer, CentreOf(view.buttons[button]));
    Settle();
    Screenshot("ability_buttons");
    Release();
    Resolve();
  };

  use(0);
  // The bearer's own ability asks for a target, so the release only opens the selection and the
  // click on the portrait completes it.
  EXPECT_EQ(Match().selector, SelectorType::SelectTarget);
  const int hp = Seat(kFoe).hp;
  Click("other_frame/portrait");
  Resolve();
  EXPECT_EQ(Seat(kFoe).hp, hp - 1);
  EXPECT_FALSE(IsShown(view.buttons[0]));

  // The bearer is spent now, and the button lies over an enemy: neither stands in the way.
  use(1);
  // Only the bearer stood here before, so the second card is the work of the axe's ability.
  EXPECT_EQ(Seat(kMe).cards_board.size(), 2);
  EXPECT_FALSE(ShowsText("No more action"));
}

TEST_F(Commands, AHopelessCommandIsExplainedAndNotSent) {
  OpenTable();
  const Uid spent = Board(kMe, "magma_ram");
  const Uid warded = Board(kFoe, "maelgrim");
  const Uid lance = Hand(kMe, "fire_lance");
  const Uid dragon = Hand(kMe, "kaldrax");
  CardOf(spent).exhausted = true;
  Seat(kMe).mana = 3;
  Deal();
  int refreshes = 0;
  // Counts the refreshes that reach the client. A command that had been sent and answered would
  // raise this above zero.
  GameClient::Get()->onRefreshAll.Subscribe([&] { ++refreshes; });
  const auto expect_warning = [&](const Uid& card, const Target& onto, const char* warning) {
    refreshes = 0;
    // The text must have vanished before the next case, since the first two expect the same one.
    // The four seconds at the end of a round see to that and also give a refresh time to arrive.
    EXPECT_FALSE(ShowsText(warning));
    Drag(ViewOf(card), onto);
    EXPECT_TRUE(ShowsText(warning)) << warning;
    Screenshot("warning");
    loop.RunFor(4);
    EXPECT_EQ(refreshes, 0) << warning;
  };

  expect_warning(spent, "other_zone", "No more action");
  expect_warning(spent, ViewOf(warded), "No more action");
  expect_warning(lance, ViewOf(warded), "Spell Immunity");
  expect_warning(dragon, "own_slot_3", "Not enough mana");
  // Refreshes caused by ending the turn do not matter, because the counter is reset at the start
  // of the next case.
  Click("end_turn");
  loop.RunFor(3);
  expect_warning(lance, "other_zone", "Not your turn");
}

TEST_F(Commands, AnArrivalAimsFromItsCasterAndTakesThePressedCard) {
  OpenTable();
  const Uid witch = Hand(kMe, "rime_witch");
  const Uid ram = Board(kFoe, "magma_ram", 4);
  Deal();

  Drag(ViewOf(witch), "own_slot_1");
  Resolve();
  // No button is held during this move: the aiming line follows the pointer because the arrival
  // waits for a target.
  MoveTo(kBareTable);
  EXPECT_TRUE(IsAiming());
  EXPECT_THAT(LitZones(), ElementsAre("other_slot_4"));
  Click(ViewOf(ram));
  Resolve();
  EXPECT_TRUE(CardOf(ram).HasStatus(StatusType::Paralysed));
  EXPECT_FALSE(IsAiming());
}

TEST_F(Commands, APackedRowCentresItsCardsAndClosesRanks) {
  OpenTable("GameRows");
  const Uid left = Board(kMe, "Soldire_captain", 1);
  const Uid right = Board(kMe, "Soldire_recruit", 5);
  const Uid imp = Hand(kMe, "spark_imp");
  const Uid ram = Board(kFoe, "magma_ram", 2);
  Deal();
  const float spacing = Find<BoardSlotGroup>("own_row").spacing;
  // Gives a card's place in units of the row's spacing, rounded to hundredths so that plain
  // comparison works.
  const auto place = [&](const Uid& uid) { return std::round(ViewOf(uid).WorldPosition().x / spacing * 100) / 100; };
  // Slots 1 and 5 lie far apart, but two cards in a packed row stand half a spacing either side of
  // the centre.
  EXPECT_EQ(place(left), -0.5f);
  EXPECT_EQ(place(right), 0.5f);

  Hold(imp, CentreOf("own_row") + Vec2{500, 0});
  EXPECT_THAT(LitZones(), ElementsAre("own_row"));
  Release();
  Resolve();
  // Three cards take -1, 0 and 1. The imp stands between the others although it was released 500
  // pixels right of the row's centre.
  EXPECT_THAT((std::array{place(left), place(imp), place(right)}), ElementsAre(-1, 0, 1));

  // The report of a regained connection must not list the slots twice.
  GameClient::Get()->onConnectGame();
  Drag(ViewOf(left), ViewOf(ram));
  loop.RunFor(3);
  EXPECT_FALSE(BoardCard::Get(left));
  // The attacker fell in the fight, so the two that are left move back to half a spacing from the
  // centre.
  EXPECT_THAT((std::array{place(imp), place(right)}), ElementsAre(-0.5f, 0.5f));
}

}  // namespace
}  // namespace DravikEngine::Testing
