/*
 * Checks the match rules by setting up small positions and making moves in them. The scenario base
 * supplies one game, its engine and two players; tests put cards straight into piles, carry out
 * moves or expect them to be refused, and then read the state of the game. Timing and event order
 * are checked through a textual trace that steps the engine until nothing is left to resolve.
 * Cards placed by hand bypass the engine, so some tests ask it to recompute ongoing effects before
 * they look.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "match/data/data_loader.h"
#include "support/log_capture.h"
#include "support/match/scenario.h"

namespace DravikEngine::Testing {
namespace {

using namespace Moves;
using Gameplay::GameLogic;
using testing::ElementsAre;
using testing::IsEmpty;
using enum StatusType;

struct RulesTest : testing::Test, Scenario {
  // Both decks must be set before the game starts. Tests that skip this call work on the position
  // that the scenario sets up by itself.
  void Start(const char* my_deck, const char* foes_deck) {
    logic.SetPlayerDeck(&me, DeckData::Get(my_deck));
    logic.SetPlayerDeck(&foe, DeckData::Get(foes_deck));
    logic.StartGame();
    Settle();
  }

  // The events of a move in order, with the pauses between them in tenths of a second.
  std::string Trace(const Move& move) {
    // The handlers hold a reference to the local trace, and a test may call this several times on
    // one engine. They are registered under this local listener and not under anything that lives
    // longer.
    Owner listener;
    std::vector<std::string> trace;
    // The generic handler drops its arguments, so one lambda fits events of every signature.
    const auto note = [&](auto& event, const char* name) {
      event.Subscribe(listener, [&trace, name](auto...) { trace.push_back(name); });
    };
    note(logic.onRefresh, "state");
    note(logic.onTurnStart, "turn");
    note(logic.onTurnPlay, "main");
    note(logic.onTurnEnd, "end");
    note(logic.onCardPlayed, "played");
    note(logic.onCardSummoned, "summoned");
    note(logic.onCardMoved, "moved");
    note(logic.onCardDiscarded, "discarded");
    note(logic.onCardDrawn, "drawn");
    note(logic.onRollValue, "roll");
    note(logic.onAbilityStart, "(");
    note(logic.onAbilityEnd, ")");
    note(logic.onAttackStart, "attack");
    note(logic.onAttackEnd, "hit");
    note(logic.onAttackPlayerStart, "rush");
    note(logic.onAttackPlayerEnd, "hit");
    note(logic.onSecretTrigger, "secret");
    note(logic.onSecretResolve, "revealed");
    note(logic.onGameEnd, "over");

    Apply(logic, move);
    // Each round remembers where the trace ends, steps time until an event arrives or the queue is
    // done, and inserts the number of steps before the new events. "rush 3 hit" thus means that
    // the hit came on the third step after the rush. A trailing number is the pause after the last
    // event.
    while (logic.IsResolving()) {
      const std::size_t pause = trace.size();
      int tenths = 0;
      // Slightly more than a tenth, so that rounding can't cost an extra step: three steps make
      // 0.3003, which is surely past a pause of 0.3.
      for (; logic.IsResolving() && trace.size() == pause; ++tenths) logic.Update(0.1001f);
      trace.insert(trace.begin() + pause, std::to_string(tenths));
    }
    return Text::Join(trace, " ");
  }

  // This name hides the one from Moves inside the fixture, hence the qualified call in its body.
  static Move Cast(const Card* card, const char* ability) { return Moves::Cast(card, AbilityData::Get(ability)); }

  // Bases are built before members, so whatever the scenario logs during its own construction is
  // not captured here.
  LogCapture log;
};

// Who starts is not fixed here, so the players are looked up instead of using me and foe. The
// second player's 7 cards are five dealt, the coin and the draw of his first turn; the first
// player still has 5 because he did not draw in his.
TEST_F(RulesTest, TheSecondPlayerGetsABonusAndDrawsInHisFirstTurn) {
  Start("plain", "plain");
  const Player& first = *game.GetActivePlayer();
  const Player& second = *game.GetOpponentPlayer(first.player_id);
  EXPECT_EQ(std::tuple(first.hp, first.mana, first.cards_hand.size()), std::tuple(20, 2, 5u));
  EXPECT_EQ(std::tuple(game.phase, game.turn_timer), std::tuple(GamePhase::Main, 30));
  EXPECT_EQ(second.cards_hand.back()->card_id, "coin");

  // The turn count rises only when play comes back to the first player: still 1 in the second
  // player's turn, then 2.
  Do(EndTurn());
  EXPECT_EQ(std::tuple(game.turn_count, second.mana, second.cards_hand.size()), std::tuple(1, 2, 7u));
  Do(EndTurn());
  EXPECT_EQ(std::tuple(game.turn_count, first.mana, first.cards_hand.size()), std::tuple(2, 3, 6u));
}

// The level is set before the decks and the start, since both depend on it. Player 1 is the foe,
// so the level overrides any other choice of who begins.
TEST_F(RulesTest, ALevelFixesWhoStartsAndAPuzzleThePosition) {
  game.settings.game_type = GameType::Adventure;
  game.settings.level = "ambush";
  logic.SetPlayerDeck(&me, DeckData::Get("puzzle"));  // Sent twice, it must not leave the first board behind.
  Start("puzzle", "plain");
  EXPECT_EQ(game.current_player, 1);
  EXPECT_EQ(std::tuple(me.hp_max, me.mana), std::tuple(7, 4));
  EXPECT_THAT(Ids(me.cards_hand), ElementsAre("bolt", "ogre"));
  EXPECT_THAT(me.cards_board, ElementsAre(game.GetSlotCard({2, 1, 0})));
}

// Quantity 2 gives two separate cards, each with the variant of its line. The unknown id and the
// negative quantity add nothing, and a hero without a variant gets "normal".
TEST_F(RulesTest, AUsersDeckSkipsUnknownCards) {
  UserDeckData deck("mine", "Mine");
  deck.hero = {"mage", ""};
  deck.cards = {{"ogre", "gold", 2}, {"unheard of", "", 3}, {"hawk", "", -1}};
  logic.SetPlayerDeck(&me, deck);
  EXPECT_THAT(Ids(me.cards_deck), ElementsAre("ogre", "ogre"));
  EXPECT_EQ(me.cards_deck[0]->variant_id, "gold");
  EXPECT_EQ(me.hero->variant_id, "normal");
}

// The coin already fills a hand limited to one card, so the foe draws nothing and the deck keeps
// its 3. Poison of value 3 takes him from 20 to 17.
TEST_F(RulesTest, ATurnStartsWithDrawManaPoisonAndReadying) {
  DataLoader::data.cards_max = 1;
  Hand(foe, "coin");
  Card* sleeper = Board(foe, "soldier");
  Card* sick = Board(foe, "bomb");
  Card* rooster = Board(foe, "rooster");
  sleeper->exhausted = rooster->exhausted = true;
  sleeper->AddStatus(Sleep, 0, 2);
  sick->AddStatus(Poisoned, 1, 0);
  foe.AddStatus(Poisoned, 3, 0);
  foe.mana = 0;

  Do(EndTurn());
  EXPECT_EQ(std::tuple(foe.hp, foe.mana, foe.cards_hand.size(), foe.cards_deck.size()), std::tuple(17, 10, 1u, 3u));
  // Sleep keeps a card exhausted through the readying that wakes the rooster, and poison is enough
  // to kill the bomb.
  EXPECT_TRUE(sleeper->exhausted && !rooster->exhausted && game.IsInDiscard(sick));
  // The bomb still harms me as it dies, but a death by poison adds nothing to my kill count.
  EXPECT_EQ(std::tuple(me.hp, me.kill_count), std::tuple(17, 0));
  Do(EndTurn());
  EXPECT_FALSE(sleeper->HasStatus(Sleep));
}

// The assertion pins down the precondition: one step and one second leave player 1 in StartTurn. A
// lost request would leave him as the current player; instead his turn runs through and play
// returns to player 0.
TEST_F(RulesTest, EndingATurnThatIsStillStartingWaitsForItsMainPhase) {
  logic.NextStep();
  logic.Update(1);
  ASSERT_EQ(std::tuple(game.current_player, game.phase), std::tuple(1, GamePhase::StartTurn));
  Do(EndTurn());
  EXPECT_EQ(std::tuple(game.current_player, game.phase), std::tuple(0, GamePhase::Main));
}

// Once the match is over, the current player field holds the winner. The later EndGame(1) must not
// change it, and the single log line shows that a winner was determined just once.
TEST_F(RulesTest, TheMatchEndsOnceAndNothingRunsAfterIt) {
  foe.hp = 4;
  Card* ogre = Board(me, "ogre");
  Equip(ogre, "sword");
  EXPECT_EQ(Trace(Attack(ogre, foe)), "rush 3 hit state over state 2");
  EXPECT_THAT(me.cards_hand, IsEmpty()) << "the sword's draw was still queued";
  logic.EndGame(1);
  EXPECT_EQ(game.current_player, 0);
  EXPECT_TRUE(Refuses(EndTurn()));
  EXPECT_THAT(log.Lines(), ElementsAre("CheckForWinner count_alive == 1"));
}

// Both recruits have to fall in the same exchange before anyone looks for a winner; otherwise the
// survivor's side would win. The value -1 stands for no winner.
TEST_F(RulesTest, RunningOutOfCardsTogetherIsADraw) {
  Card* mine = Board(me, "recruit");
  Card* theirs = Board(foe, "recruit");
  me.cards_deck.clear();
  foe.cards_deck.clear();
  Do(Attack(mine, theirs));
  EXPECT_EQ(std::tuple(game.state, game.current_player), std::tuple(GameState::GameEnded, -1));
}

// In these traces a number is a pause in tenths of a second and brackets enclose one ability. The
// steps share one game, so the soldier attacks from the slot that he moved to before.
TEST_F(RulesTest, EventsComeInOrderWithPausesToShowThem) {
  Card* soldier = Board(me, "soldier");
  EXPECT_EQ(Trace(Play(Hand(me, "gambler"), {2, 1, 0})), "state played 3 ( roll ) state 10 ( ) state 5");
  EXPECT_EQ(Trace(MoveTo(soldier, {5, 1, 0})), "state moved 2");
  EXPECT_EQ(Trace(Attack(soldier, Board(foe, "hedgehog"))), "( ) state 5 attack 3 discarded hit state 2");
  EXPECT_EQ(Trace(Play(Hand(me, "muster"))), "state played 3 ( state played summoned state played summoned ) state 5");
  Put(foe, PileType::Secret, "omen");
  // The foe's secret answers while his turn is starting, and "main" appears only after it has
  // resolved completely.
  EXPECT_EQ(Trace(EndTurn()), "end state 2 turn state drawn secret 5 discarded revealed ( drawn ) state 5 main state");
}

TEST_F(RulesTest, WhereCardsMayBePlayed) {
  // A slot made from one number stands for a player: 0 is me and 1 is the foe. The third
  // coordinate names the side of the board, so 7 there, like Slot(2), refers to nobody.
  const Slot empty(5, 1, 0), theirs(5, 1, 1), nowhere(3, 1, 7);
  const Slot soldier = Board(me, "soldier")->slot, totem = Board(me, "totem")->slot, ogre = Board(foe, "ogre")->slot;
  Card* hidden = Board(foe, "recruit");
  hidden->AddStatus(Stealth, 0, 0);
  const std::tuple<const char*, Slot, bool> cases[] = {
      {"recruit", empty, true},  {"recruit", theirs, false}, {"recruit", soldier, false}, {"recruit", Slot(0), false},
      {"sword", soldier, true},  {"sword", totem, false},    {"sword", ogre, false},      {"sword", empty, false},
      {"bolt", ogre, true},      {"bolt", Slot(1), true},    {"bolt", theirs, true},      {"bolt", hidden->slot, false},
      {"bolt", nowhere, false},  {"bolt", Slot(2), false},   {"bolt", {9, 9, 0}, false},  {"steal", ogre, true},
      {"steal", soldier, false}, {"steal", Slot(1), false},  {"trap", Slot::None, true},
  };
  // Asking does not play the card, so every case sees the same board. Only the hand grows, by one
  // card per case.
  for (const auto& [card, slot, allowed] : cases) {
    EXPECT_EQ(game.CanPlayCard(Hand(me, card), slot), allowed) << card << " on " << slot.x << "," << slot.p;
  }

  EXPECT_FALSE(game.CanPlayCard(me.cards_deck[0], empty));
  Card* spent = Hand(me, "coin");
  spent->RemoveAbility(AbilityData::Get("coin"));
  EXPECT_FALSE(game.CanPlayCard(spent, {})) << "a spell that would do nothing";
  me.mana = 0;
  EXPECT_FALSE(game.CanPlayCard(Hand(me, "recruit"), empty));
  // The storm's cost is chosen after it is played, so it may be started with no mana at all. A
  // computer player is refused the same card.
  EXPECT_TRUE(game.CanPlayCard(Hand(me, "storm"), {}));
  me.is_ai = true;
  EXPECT_FALSE(game.CanPlayCard(Hand(me, "storm"), {}));
}

// Three cards take 10 mana down to 4, and the host raises the ogre from 5 hp to 6. The trap is
// paid for as well but leaves no entry, so the history holds 2 and not 3.
TEST_F(RulesTest, PlayingPaysTriggersAndIsRecordedUnlessSecret) {
  Board(me, "host");
  Card* ogre = Hand(me, "ogre");
  Do(Play(ogre, {3, 1, 0}));
  Do(Play(Hand(me, "trap")));
  Do(Play(Hand(me, "venom"), Slot(1)));
  EXPECT_EQ(std::tuple(me.mana, ogre->GetHP(), ogre->exhausted), std::tuple(4, 6, true));
  EXPECT_THAT(foe.status, ElementsAre(CardStatus(Poisoned, 1, 3)));
  ASSERT_EQ(me.history_list.size(), 2u);
  EXPECT_EQ(me.history_list[0], (ActionHistory{GameAction::PlayCard, "ogre", ogre->uid}));
}

// While the guard stands, the soldier may reach neither the foe nor another card, but the hawk
// gets past.
TEST_F(RulesTest, WhoMayAttackWhom) {
  Card* soldier = Board(me, "soldier");
  Card* totem = Board(foe, "totem");
  Card* guard = Board(foe, "guard");
  EXPECT_TRUE(Refuses(Attack(soldier, foe)) && Refuses(Attack(soldier, totem)) && Refuses(Attack(soldier, me)));
  EXPECT_TRUE(Refuses(Attack(Board(me, "totem"), guard)) && Refuses(Attack(Hand(me, "ogre"), guard)));
  Do(Attack(Board(me, "hawk"), foe));

  // A hidden guard can't be attacked and no longer protects the others. The status is added by
  // hand, so ongoing effects are recomputed before the next attack is judged.
  guard->AddStatus(Stealth, 0, 0);
  logic.UpdateOngoing();
  EXPECT_TRUE(Refuses(Attack(soldier, guard)));
  soldier->AddStatus(Paralysed, 0, 0);
  EXPECT_TRUE(Refuses(Attack(soldier, totem)));
  soldier->RemoveStatus(Paralysed);
  Do(Attack(soldier, totem));
  // Nothing protects the foe any more, so this refusal comes from the soldier having used his
  // attack.
  EXPECT_TRUE(Refuses(Attack(soldier, foe)));
}

TEST_F(RulesTest, StatusesInCombat) {
  // An ogre (4/5) attacks a soldier (2/3). A status has the value 3; a dead card's hp is given as 0.
  struct Case {
    StatusType on_ogre, on_soldier;
    std::array<int, 4> hp;  // Of the ogre, the soldier, me and the foe.
  };
  // Trample passes on the excess: 4 attack against 3 hp costs the foe 1, but armor of 3 lets just
  // 1 through and leaves no excess. Deathtouch needs some damage to land, so it kills through that
  // armor yet fails against a shell, or when armor absorbs all of the soldier's 2. LifeSteal heals
  // by the 3 hp that were taken, not by the attack of 4, and may lift a player above 20.
  const Case cases[] = {
      {None, None, {3, 0, 20, 20}},          {Intimidate, None, {5, 0, 20, 20}},    {None, Intimidate, {3, 0, 20, 20}},
      {None, Shell, {3, 3, 20, 20}},         {None, Invincibility, {3, 3, 20, 20}}, {Armor, Armor, {5, 2, 20, 20}},
      {None, SpellImmunity, {3, 0, 20, 20}}, {Trample, None, {3, 0, 20, 19}},       {Trample, Armor, {3, 2, 20, 20}},
      {LifeSteal, None, {3, 0, 23, 20}},     {Deathtouch, Armor, {3, 0, 20, 20}},   {Deathtouch, Shell, {3, 3, 20, 20}},
      {Armor, Deathtouch, {5, 0, 20, 20}},   {None, Deathtouch, {0, 0, 20, 20}},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, so that no damage or status carries over. It gets nullptr in
    // place of a content loader, because the fixture has already loaded the content.
    Scenario s(nullptr);
    Card* ogre = s.Board(s.me, "ogre");
    Card* soldier = s.Board(s.foe, "soldier");
    ogre->AddStatus(c.on_ogre, 3, 0);
    soldier->AddStatus(c.on_soldier, 3, 0);
    s.Do(Attack(ogre, soldier));
    // A discarded card loses its damage, so its own hp would read as if it were unhurt. Being off
    // the board is what counts as dead.
    const auto hp = [&](const Card* card) { return s.game.IsOnBoard(card) ? card->GetHP() : 0; };
    EXPECT_EQ((std::array{hp(ogre), hp(soldier), s.me.hp, s.foe.hp}), c.hp)
        << EnumName(c.on_ogre) << " against " << EnumName(c.on_soldier);
    EXPECT_FALSE(soldier->HasStatus(Shell));
  }
}

// The recruit's blow is absorbed by the armor of 9, and the defender's surplus attack does not
// reach me. The bolt then takes its full 3, from 5 to 2, in spite of that armor.
TEST_F(RulesTest, ADefenderDoesNotTrampleAndSpellsIgnoreArmorButNotImmunity) {
  Card* ogre = Board(foe, "ogre");
  for (const StatusType status : {Trample, Armor, Sleep}) ogre->AddStatus(status, 9, 0);
  Do(Attack(Board(me, "recruit"), ogre));
  EXPECT_EQ(me.hp, 20);
  Do(Play(Hand(me, "bolt"), ogre->slot));
  EXPECT_EQ(std::tuple(ogre->GetHP(), ogre->HasStatus(Sleep)), std::tuple(2, false));

  ogre->AddStatus(SpellImmunity, 0, 0);
  // Either call would kill an ogre with 2 hp. Immunity stops damage marked as a spell's, and also
  // damage that names no source.
  logic.DamageCard(Hand(me, "bolt"), ogre, 9, true);
  logic.DamageCard(ogre, 9);
  EXPECT_EQ(ogre->GetHP(), 2);
}

// Two hits of 2 bring the foe to 16 and me to 24. All three statuses have the value 0, so the
// healing follows the damage dealt and not the status.
TEST_F(RulesTest, FuryAttacksTwiceAndStealthEndsWithTheFirst) {
  Card* soldier = Board(me, "soldier");
  for (const StatusType status : {Fury, Stealth, LifeSteal}) soldier->AddStatus(status, 0, 0);
  Do(Attack(soldier, foe));
  EXPECT_FALSE(soldier->HasStatus(Stealth));
  Do(Attack(soldier, foe));
  EXPECT_TRUE(Refuses(Attack(soldier, foe)));
  EXPECT_EQ(std::tuple(me.hp, foe.hp), std::tuple(24, 16));
}

// The bomb discarded from the hand must stay silent. One bomb takes me from 20 to 18; a second
// would leave 16, and the draw and the vulture's growth likewise count one death.
TEST_F(RulesTest, OnlyADeathInPlayTriggers) {
  Card* vulture = Board(foe, "vulture");
  logic.DiscardCard(Hand(foe, "bomb"));
  Do(Attack(Board(me, "hunter"), Board(foe, "bomb")));
  EXPECT_EQ(std::tuple(me.hp, me.kill_count, me.cards_hand.size(), vulture->attack), std::tuple(18, 1, 1u, 2));
  EXPECT_EQ(foe.cards_discard.back()->damage, 0);
}

// The recruit already has 1 damage and lives on the hp lent by the captain. Silencing the captain
// takes that hp away, so the recruit dies although nothing hits it.
TEST_F(RulesTest, OngoingBonusesEndWithTheirSourceAndNeverPileUp) {
  Card* mage = Hero(me, "mage");
  Card* captain = Board(me, "captain");
  Card* recruit = Board(me, "recruit");
  Card* angel = Board(me, "angel");
  Board(me, "merchant");
  Card* ogre = Hand(me, "ogre");
  ogre->AddStatus(AddManaCost, -2, 0);
  recruit->AddStatus(AddAttack, 3, 0);
  recruit->damage = 1;
  logic.UpdateOngoing();
  EXPECT_EQ(std::tuple(recruit->GetAttack(), recruit->GetHP(), ogre->GetMana()), std::tuple(5, 1, 1));
  EXPECT_EQ(mage->GetTraitValue("power"), 1);
  EXPECT_TRUE(angel->HasStatus(Flying) && captain->HasAbility(AbilityData::Get("flying")));

  captain->AddStatus(Silenced, 0, 0);
  // This move does two jobs: the bolt strikes the angel that grants flying, and playing it makes
  // the engine compute ongoing effects anew.
  Do(Play(Hand(me, "bolt"), angel->slot));
  EXPECT_TRUE(game.IsInDiscard(recruit));
  EXPECT_FALSE(captain->HasAbility(AbilityData::Get("flying")));
}

// The new sword pushes the old one into the discard pile. Soldier and sword strike for 2 + 2,
// hence 16; with both swords still attached the foe would have 14, and there would be two draws
// instead of one.
TEST_F(RulesTest, EquipmentFollowsFiresWithAndDiesWithItsBearer) {
  Card* soldier = Board(me, "soldier");
  Card* old_sword = Equip(soldier, "sword");
  Card* sword = Hand(me, "sword");
  Do(Play(sword, soldier->slot));
  Do(MoveTo(soldier, {4, 1, 0}));
  Do(Attack(soldier, foe));
  EXPECT_EQ(std::tuple(foe.hp, me.cards_hand.size(), sword->slot.x), std::tuple(16, 1u, 4));
  Do(Play(Hand(me, "bolt"), soldier->slot));
  // The wildcard is the bolt, which is discarded before its damage kills anyone. The sword leaves
  // just ahead of its bearer.
  EXPECT_THAT(me.cards_discard, ElementsAre(old_sword, testing::_, sword, soldier));
}

// Secrets are tried from the last one laid, and one answer uses up the event. My own trap must not
// react to my own attack.
TEST_F(RulesTest, TheLastSecretLaidReactsAlone) {
  Card* decoy = Put(foe, PileType::Secret, "decoy");
  Card* trap = Put(foe, PileType::Secret, "trap");
  Put(me, PileType::Secret, "trap");
  Card* recruit = Board(foe, "recruit");

  // The trap can't affect an immune attacker, so it stays hidden instead of being wasted. This
  // attack goes through and accounts for the 1 hp that the foe loses.
  Card* immune = Board(me, "recruit");
  immune->AddStatus(SpellImmunity, 0, 0);
  Do(Attack(immune, foe));
  EXPECT_THAT(foe.cards_secret, ElementsAre(decoy, trap));

  Card* ogre = Board(me, "ogre");
  // No "rush" appears: the ogre is discarded before its attack happens.
  EXPECT_EQ(Trace(Attack(ogre, foe)), "secret 5 discarded revealed ( discarded ) state 5");
  EXPECT_EQ(me.history_list.back(), (ActionHistory{GameAction::SecretTriggered, "trap", trap->uid, ogre->uid}));

  // Only now is it the decoy's turn. It diverts the soldier to the recruit, so the foe stays at
  // 19.
  Do(Attack(Board(me, "soldier"), foe));
  EXPECT_THAT(foe.cards_discard, ElementsAre(trap, decoy, recruit));
  EXPECT_EQ(foe.hp, 19);
}

// Hand and deck don't count as in play, while attached equipment does. The guard's own ability is
// refused as well, so owning an ability isn't enough to cast it.
TEST_F(RulesTest, OnlyACardInPlayCastsAndOnlyItsOwnAbilities) {
  EXPECT_TRUE(Refuses(Cast(Hand(me, "totem"), "pray")));
  EXPECT_TRUE(Refuses(Cast(Put(me, PileType::Deck, "totem"), "pray")));
  EXPECT_TRUE(Refuses(Cast(Board(me, "soldier"), "pray")));
  EXPECT_TRUE(Refuses(Cast(Board(me, "guard"), "guard")));
  Do(Cast(Equip(me.cards_board[0], "sword"), "pray"));
  Card* totem = Board(me, "totem");
  Do(Cast(totem, "pray"));
  EXPECT_EQ(me.mana, 8);
  totem->AddStatus(Silenced, 0, 0);
  EXPECT_TRUE(Refuses(Cast(totem, "pray")));
}

// Casting opens a selector and charges nothing yet. Cancelling therefore leaves 10 mana and an
// empty history; the cost of 2 and the entry come with a valid target.
TEST_F(RulesTest, ATargetIsPickedOnTheTableAndPaidForThen) {
  Card* mage = Hero(me, "mage");
  Card* ogre = Board(foe, "ogre");
  Card* in_hand = Hand(foe, "ogre");
  Do(Cast(mage, "ping"));
  EXPECT_TRUE(game.IsPlayerSelectorTurn(&me) && !game.IsPlayerActionTurn(&me));
  // The refused answers are cards that aren't on the table, a slot on no side, a player, and
  // replies meant for other kinds of selector.
  for (const Move& answer :
       {Select(in_hand), Select(foe.cards_deck[0]), Select(Slot(3, 1, 7)), Select(Slot(1)), Choose(0), Pay(0)}) {
    EXPECT_TRUE(Refuses(answer)) << Describe(game, answer);
  }
  Do(Cancel());
  EXPECT_EQ(std::tuple(me.mana, me.history_list.size()), std::tuple(10, 0u));

  Do(Cast(mage, "ping"));
  Do(Select(ogre));
  EXPECT_EQ(std::tuple(me.mana, ogre->damage, game.last_target), std::tuple(8, 1, ogre->uid));
  EXPECT_THAT(me.history_list,
              ElementsAre(ActionHistory{GameAction::CastAbility, "mage", mage->uid, ogre->uid, "ping"}));
  // With 8 mana left for a cost of 2, it is the earlier use that forbids a second one.
  EXPECT_TRUE(Refuses(Cast(mage, "ping")));
}

// This engine runs without pauses, so the next selector opens inside the call that answers the
// first. The repeated ogre meets a selector for cards, which doesn't accept it, so the damage
// stays at 1. The search engine also writes no history.
TEST_F(RulesTest, OneAnswerClosesOneSelectorEvenWithoutPauses) {
  Card* ogre = Board(foe, "ogre");
  Card* hawk = Put(me, PileType::Discard, "hawk");
  GameLogic search(/*is_ai=*/true);
  search.SetData(&game);
  Apply(search, Play(Hand(me, "purge")));
  Apply(search, Select(ogre));
  Apply(search, Select(ogre));
  EXPECT_EQ(std::tuple(ogre->damage, game.selector), std::tuple(1, SelectorType::SelectorCard));
  Apply(search, Select(hawk));
  EXPECT_THAT(me.cards_hand, ElementsAre(hawk));
  EXPECT_THAT(me.history_list, IsEmpty());
}

// Druid and option 1 cost 4 together, from 5 down to 1. A second druid can be played with that 1
// mana, so the option alone costs at least 3 and is refused. The empty hand and two kills show
// that no other option ran.
TEST_F(RulesTest, AChoiceResolvesOnlyTheOptionThatIsChosenAndAffordable) {
  Board(foe, "recruit");
  Board(foe, "hawk");
  me.mana = 5;
  Do(Play(Hand(me, "druid"), {1, 1, 0}));
  EXPECT_TRUE(Refuses(Choose(2)) && Refuses(Choose(-1)));
  Do(Choose(1));
  EXPECT_EQ(std::tuple(me.mana, me.kill_count, me.cards_hand.size()), std::tuple(1, 2, 0u));

  Do(Play(Hand(me, "druid"), {2, 1, 0}));
  EXPECT_TRUE(Refuses(Choose(1)));
}

TEST_F(RulesTest, ACostIsChosenOrTheCardTakenBack) {
  Card* storm = Hand(me, "storm");
  Do(Play(storm));
  EXPECT_TRUE(Refuses(Pay(10)) && Refuses(Pay(-1)));
  Do(Cancel());
  EXPECT_TRUE(game.IsInHand(storm) && me.mana == 10);

  me.mana = 4;
  Do(Play(storm));
  EXPECT_TRUE(Refuses(Pay(5)));
  // The damage equals the payment: 3 of my 4 mana take the foe from 20 to 17.
  Do(Pay(3));
  EXPECT_EQ(std::tuple(me.mana, foe.hp), std::tuple(1, 17));
}

// The duelist's attack waits behind a selector. Declining the choice must not cancel the attack,
// which still lands for 2 and is used up.
TEST_F(RulesTest, CancellingLetsWhatWaitedGoOn) {
  Card* duelist = Board(me, "duelist");
  Do(Attack(duelist, foe));
  Do(Cancel());
  EXPECT_EQ(foe.hp, 18);
  EXPECT_TRUE(Refuses(Attack(duelist, foe)));

  Board(me, "owl");
  // The owl asks while my turn is ending. Ending the turn again only dismisses the question: if it
  // counted as a second end, play would be back with player 0.
  for (const Move& way_out : {Cancel(), EndTurn()}) {
    Do(EndTurn());
    ASSERT_EQ(game.selector, SelectorType::SelectTarget);
    Do(way_out);
    ASSERT_EQ(std::tuple(game.current_player, game.phase), std::tuple(1, GamePhase::Main));
    Do(EndTurn());
  }
}

// Cards discarded in one match are tidied up by a later update. Switching to the clone must drop
// that list, or the update would reset an ogre belonging to the game left behind.
TEST_F(RulesTest, AnEngineForgetsTheDiscardsOfTheMatchThatItLeaves) {
  Card* ogre = Board(me, "ogre");
  ogre->damage = 1;
  logic.DiscardCard(ogre);
  const auto other = Game::CloneNew(game);
  logic.SetData(other.get());
  logic.UpdateOngoing();
  EXPECT_EQ(ogre->damage, 1);
}

// Entries are added almost in reverse, so the final order shows that kind decides and not time of
// arrival: abilities, secrets, attacks, then callbacks. The ability that is null is dropped, and
// its mark never appears.
TEST_F(RulesTest, TheQueueRunsByKindAndStandsStillForPausesAndSelectors) {
  ResolveQueue queue(&game, false);
  Card* card = Hand(me, "recruit");
  std::string order;
  const auto step = [&](char name) { return [&order, name](auto...) { order += name; }; };
  queue.AddCallback(step('c'));
  queue.AddAttack(card, &foe, step('p'));
  queue.AddAttack(card, card, step('t'));
  queue.AddSecret(AbilityTrigger::None, card, card, step('s'));
  // Runs first and asks for a pause of 0.5 from inside the queue, which must hold back the rest
  // instead of resolving it on the spot.
  queue.AddAbility(AbilityData::Get("bolt"), card, card, [&](auto...) { queue.ResolveAll(0.5f); });
  queue.AddAbility(AbilityData::Get("bolt"), card, card, step('a'));
  queue.AddAbility(nullptr, card, card, step('!'));

  queue.Update(1);
  EXPECT_FALSE(queue.IsResolving()) << "only ResolveAll starts it";
  queue.ResolveAll();
  // A shorter delay doesn't replace a longer one. After 0.4 of the 0.5 nothing more has run; after
  // another 0.2 the time is up, but by then the open selector holds the queue.
  queue.SetDelay(0.2f);
  queue.Update(0.4f);
  game.selector = SelectorType::SelectorCost;
  EXPECT_TRUE(queue.IsResolving());
  queue.Update(0.2f);
  EXPECT_EQ(order, "");

  game.selector = SelectorType::None;
  queue.ResolveAll();
  EXPECT_EQ(order, "asptc");
}

}  // namespace
}  // namespace DravikEngine::Testing
