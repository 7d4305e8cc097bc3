// Tables of cases for the conditions, the filters, the kinds of target and the effects, all on one position.
#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "match/data/asset_reader.h"
#include "support/log_capture.h"
#include "support/match/scenario.h"

namespace DravikEngine::Testing {
namespace {

// me:  15 hp, 4 of 9 mana; in column 2 a soldier with a sword (the caster), in 3 a hurt guard; a bolt in hand
// foe: 20 hp, 10 mana; in column 3 an ogre with armor; a trap laid, and a coin discarded
struct Position : Scenario {
  // The body runs after the member initialisers below have made the cards, so it can use guard,
  // ogre, bolt, coin and sword. No roll, choice or play has taken place, so the rolled 3, the
  // selected 2 and the four last_ cards are written in by hand. The tables rely on these exact
  // values.
  Position() : Scenario(nullptr) {
    me.hp = 15;
    me.mana = 4;
    me.mana_max = 9;
    me.SetTrait("power", 1);
    // Two damage leave the guard at 2 HP, the lowest on the board. It is also the one card that is
    // hurt and the one that is exhausted, which lets those conditions single it out.
    guard->damage = 2;
    guard->exhausted = true;
    ogre->AddStatus(StatusType::Armor, 2, 0);
    game.rolled_value = 3;
    game.selected_value = 2;
    game.last_played = bolt->uid;
    game.last_target = guard->uid;
    game.last_destroyed = coin->uid;
    game.last_summoned = sword->uid;
  }

  // `members` are those of an ability in a file.
  const AbilityData& Read(const std::string& members) {
    // A problem in the text of a case must fail right here. If it were merely logged, the ability
    // would keep a default in that place and the case might still pass. The capture has to exist
    // before the reader runs.
    LogCapture log;
    AssetReader("case").Read(JsonValue::Parse("{" + members + "}"), ability, "");
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    ability.key = "case";
    // The result refers to the ability member, so tests can also reach it as p.ability, and it
    // lives only as long as this Position.
    return ability;
  }

  void Resolve(const std::string& members) {
    // The soldier casts and the foe's ogre is the triggerer, so a row that names AbilityTriggerer
    // acts on a card of the other side. Settle() comes before a test looks at the outcome.
    logic.TriggerCardAbility(&Read(members), soldier, ogre);
    Settle();
  }

  // The order of these members matters, since they are initialised from top to bottom: the sword
  // needs the soldier. It also fixes the order in which soldier and guard appear in the expected
  // lists.
  Card* soldier = Board(me, "soldier", 2);
  Card* sword = Equip(soldier, "sword");
  Card* guard = Board(me, "guard", 3);
  Card* bolt = Hand(me, "bolt");
  Card* ogre = Board(foe, "ogre", 3);
  Card* trap = Put(foe, PileType::Secret, "trap");
  Card* coin = Put(foe, PileType::Discard, "coin");
  AbilityData ability;
};

// "Owner, 'oper': 'IsFalse'" as the JSON object of that class of a family.
std::string Part(std::string_view family, std::string_view text) {
  // The name ends at the first comma or closing brace, so a text can smuggle in a second object.
  // For the family Effect, "Destroy}, {'class': 'EffectSummon', 'summon': 'hawk'" has the name
  // Destroy and yields two objects, EffectDestroy and EffectSummon, the last one closed by the
  // brace added here.
  const std::string_view name = text.substr(0, text.find_first_of(",}"));
  // Doubled braces are literal ones for fmt. Single quotes become double ones, which spares the
  // tables the escapes; a text therefore cannot contain an apostrophe of its own.
  return fmt::format(R"({{"class": "{}{}"{}}})", family, name, Text::Replace(text.substr(name.size()), "'", "\""));
}

class AbilitiesTest : public testing::Test {
 protected:
  // Runs ahead of each test body, so the fixture cards are there when a Position looks them up.
  AbilitiesTest() { UseFixtureContent(); }
};

// Damaged, for example, expects ".x.. x. ... xx": the guard has 2 damage and my player 15 of 20
// hp, while no slot passes and both definitions do. IsFalse is not a plain flip of all marks: for
// the card type ogre the cards change from "..x." to "xx.x", but players and slots stay unmarked.
// SlotDist reaches the ogre, one column over on the other side, only with diagonals.
TEST_F(AbilitiesTest, TargetConditions) {
  // A mark for each candidate, x where it passes:
  //   soldier guard ogre bolt | me foe | slots: the caster's, (1,1,0), the ogre's | the definitions of ogre and recruit
  const std::pair<const char*, const char*> cases[] = {
      {"CardData, 'card_type': 'ogre'", "..x. .. ... xx"},
      {"CardData, 'card_type': 'ogre', 'oper': 'IsFalse'", "xx.x .. ... xx"},
      {"CardData, 'oper': 'IsFalse'", ".... .. ... xx"},
      {"CardPile, 'type': 'Board'", "xxx. .. xxx xx"},
      {"CardPile, 'type': 'Hand', 'oper': 'IsFalse'", "xxx. .. ... xx"},
      {"CardType, 'has_type': 'Character', 'has_team': 'red'", "xx.. .. ... .x"},
      {"CardType, 'has_trait': 'beast', 'oper': 'IsFalse'", "xx.x .. ... x."},
      {"Damaged", ".x.. x. ... xx"},
      {"Deckbuilding", "x... xx xxx .x"},
      {"Equipped", "x... .. ... xx"},
      {"Exhaust", ".x.. .. ... xx"},
      {"Exhaust, 'oper': 'IsFalse'", "x.xx xx xxx xx"},
      {"Owner", "xx.x x. xx. xx"},
      {"Owner, 'oper': 2", "xx.x x. xx. xx"},
      {"OwnerAI", "xxxx xx xxx xx"},
      {"PlayerStat, 'type': 'HP', 'oper': 'Less', 'value': 20", "xx.x x. xxx xx"},
      {"PlayerStat, 'type': 'Attack', 'oper': 'NotEqual', 'value': 9", ".... .. xxx xx"},
      {"Rolled, 'oper': 'Greater', 'value': 3", ".... .. ... xx"},
      {"Self", "x... x. x.. xx"},
      {"SlotDist", "xx.. xx xx. xx"},
      {"SlotDist, 'diagonals': true", "xxx. xx xxx xx"},
      {"SlotEmpty", ".... .. .x. xx"},
      {"SlotEmpty, 'oper': 'IsFalse'", "xxxx xx x.x xx"},
      {"SlotRange", "xx.. xx xx. xx"},
      {"SlotRange, 'range_x': 0, 'range_p': 1", "x... xx x.. xx"},
      {"SlotValue, 'oper_x': 'GreaterEqual', 'value_x': 3, 'value_y': 1", ".xx. xx ..x xx"},
      {"Stat, 'type': 'Attack', 'value': 4", "x.x. .. xxx xx"},
      {"Stat, 'type': 'HP', 'oper': 'LessEqual', 'value': 2", ".x.x .. xxx xx"},
      {"Stat, 'type': 'Mana', 'value': 4", "..x. x. xxx xx"},
      {"Stat, 'type': 'Mana', 'oper': 6", ".... .. xxx xx"},
      {"StatCustom, 'trait': 'power', 'value': 2", "..x. .. xxx xx"},
      {"Trait, 'trait': 'power', 'oper': 'Greater'", "..x. x. xxx xx"},
      {"Trait", ".... .. xxx xx"},
      {"Status, 'has_status': 'Protected'", "x... x. x.. xx"},
      {"Status, 'has_status': 'Armor', 'value': 2", "..x. .. ..x xx"},
      {"Status, 'has_status': 'Armor', 'value': 3, 'oper': 'IsFalse'", "xxxx xx x.x xx"},
      {"Target, 'type': 'Player'", ".... xx ... xx"},
      {"Target, 'type': 'Slot', 'oper': 'IsFalse'", "xxxx xx ... xx"},
  };
  for (const auto& [condition, expected] : cases) {
    // A new position for each row, so no row depends on what an earlier one did.
    Position p;
    const AbilityData& ability = p.Read(fmt::format(R"("conditions_target": [{}])", Part("Condition", condition)));
    // Generic, because a group may hold cards, players, slots or definitions, and each kind picks
    // its own overload. The braces expand the pack from left to right, one mark for each
    // candidate.
    const auto marks = [&](auto... candidates) {
      return std::string{(ability.AreTargetConditionsMet(p.game, p.soldier, candidates) ? 'x' : '.')...};
    };
    // The spaces keep the four groups apart, so a failure shows at once which kind of candidate is
    // wrong.
    EXPECT_EQ(fmt::format("{} {} {} {}", marks(p.soldier, p.guard, p.ogre, p.bolt), marks(&p.me, &p.foe),
                          marks(p.soldier->slot, Slot(1, 1, 0), p.ogre->slot),
                          marks(CardData::Get("ogre"), CardData::Get("recruit"))),
              expected)
        << condition;
  }
}

// The triggerer is the ogre, which is why Owner fails and the card type ogre holds. My board
// counts 2 and the foe's 1, so Both gives 3; the sword is not counted, being attached to the
// soldier. Limited to the blue team, the count falls short of 3.
TEST_F(AbilitiesTest, TriggerConditionsAskAboutTheMatchAndTheTriggerer) {
  const std::pair<const char*, bool> cases[] = {
      {"Count, 'pile': 'Board', 'value': 2", true},
      {"Count, 'pile': 'Board', 'target': 'Opponent', 'value': 1", true},
      {"Count, 'pile': 'Board', 'target': 'Both', 'value': 3", true},
      {"Count, 'pile': 'Board', 'target': 'Both', 'has_team': 'blue', 'value': 3", false},
      {"Count, 'value': 0", true},
      {"Rolled, 'value': 3", true},
      {"SelectedValue, 'value': 2", true},
      {"SelectedValue, 'value': 3", false},
      {"Turn", true},
      {"Turn, 'oper': 'IsFalse'", false},
      {"Owner", false},
      {"CardData, 'card_type': 'ogre'", true},
  };
  for (const auto& [condition, expected] : cases) {
    Position p;
    p.Read(fmt::format(R"("conditions_trigger": [{}])", Part("Condition", condition)));
    EXPECT_EQ(p.ability.AreTriggerConditionsMet(p.game, p.soldier, p.ogre), expected) << condition;
  }
}

TEST_F(AbilitiesTest, OnceHoldsUntilTheTurnEndsAndOwnerAiBindsTheComputer) {
  Position p;
  // Running the ability uses up its one time for the turn. ConditionOwnerAI sits in the same
  // ability and is looked at further down.
  p.Resolve(
      R"("conditions_trigger": [{"class": "ConditionOnce"}], "conditions_target": [{"class": "ConditionOwnerAI"}])");
  // Asked for the guard although the soldier was the caster: the limit holds for the ability and
  // not just for the card that used it.
  EXPECT_FALSE(p.ability.AreTriggerConditionsMet(p.game, p.guard));
  p.Do(Moves::EndTurn());
  EXPECT_TRUE(p.ability.AreTriggerConditionsMet(p.game, p.guard));

  // The condition binds a computer player only. In the table above it passes all candidates, as my
  // player is no AI there; with is_ai set, the soldier may still target its own guard but not the
  // ogre.
  p.me.is_ai = true;
  EXPECT_TRUE(p.ability.CanTarget(p.game, p.soldier, p.guard));
  EXPECT_FALSE(p.ability.CanTarget(p.game, p.soldier, p.ogre));
}

// The order of the reached targets counts too. Last walks backwards, so two cards come out as ogre
// and guard. Filters run one after the other: First with 2 leaves soldier and guard, and Last then
// leaves the guard. A tie keeps all the tied cards, as with soldier and ogre at 4 attack. An
// amount beyond the list takes everything, -1 takes nothing, and Random with 0 lets all through.
TEST_F(AbilitiesTest, KindsOfTargetAndFilters) {
  struct Case {
    const char* target;
    std::vector<const char*> filters;
    // Names in the order reached, joined by spaces: card ids, player ids, or x/p for slots. Empty
    // when nothing is reached.
    const char* reached;
  };
  const Case cases[] = {
      {"None", {}, ""},
      {"Self", {}, "soldier"},
      {"PlayerSelf", {}, "0"},
      {"PlayerOpponent", {}, "1"},
      {"AllCardsHand", {}, "bolt"},
      {"AllCardsAllPiles",
       {},
       "recruit recruit recruit bolt soldier guard sword recruit recruit recruit coin trap ogre"},
      {"AbilityTriggerer", {}, "ogre"},
      {"EquippedCard", {}, "sword"},
      {"LastPlayed", {}, "bolt"},
      {"LastTargeted", {}, "guard"},
      {"LastDestroyed", {}, "coin"},
      {"LastSummoned", {}, "sword"},
      {"AllCardsBoard", {"First, 'amount': 9"}, "soldier guard ogre"},
      {"AllCardsBoard", {"First, 'amount': -1"}, ""},
      {"AllCardsBoard", {"Last, 'amount': 2"}, "ogre guard"},
      {"AllCardsBoard", {"First, 'amount': 2", "Last"}, "guard"},
      {"AllCardsBoard", {"HighestStat, 'stat': 'Attack'"}, "soldier ogre"},
      {"AllCardsBoard", {"LowestStat, 'stat': 'HP'"}, "guard"},
      {"AllCardsBoard", {"HighestStat"}, "soldier guard ogre"},
      {"AllCardsBoard", {"Random, 'amount': 0"}, "soldier guard ogre"},
      {"AllPlayers", {"LowestStat, 'stat': 'HP'"}, "0 1"},
      {"AllPlayers", {"Last"}, "1"},
      {"AllSlots", {"Last, 'amount': 2"}, "5/1 4/1"},
  };
  for (const Case& c : cases) {
    Position p;
    std::vector<std::string> reached, filters;
    // The three listeners write to one list and have to be in place before Resolve(), since the
    // targets are announced while the ability runs.
    p.logic.onAbilityTargetCard.Subscribe([&](auto, auto, Card* card) { reached.push_back(card->card_id); });
    p.logic.onAbilityTargetPlayer.Subscribe(
        [&](auto, auto, Player* player) { reached.push_back(std::to_string(player->player_id)); });
    p.logic.onAbilityTargetSlot.Subscribe(
        [&](auto, auto, Slot slot) { reached.push_back(fmt::format("{}/{}", slot.x, slot.p)); });
    for (const char* filter : c.filters) filters.push_back(Part("Filter", filter));
    p.Resolve(fmt::format(R"("target": "{}", "filters_target": [{}])", c.target, Text::Join(filters, ",")));
    EXPECT_EQ(Text::Join(reached, " "), c.reached) << c.target << " " << Text::Join(filters, ",");
  }
}

// One row of an effect table: the ability is built from target, effect and value, and holds then
// judges the position. The ongoing table leaves target empty, because it hands over its targets
// directly.
struct EffectCase {
  const char* target;
  const char* effect;
  int value;
  bool (*holds)(Position&);
  const char* expectation;
};

// Fills the last two fields of a row at once, the check and its source text for the failure
// message. It is variadic because a check may contain commas, as in GetSlotCard({2, 1, 0}). The
// lambda captures nothing and so converts to the plain function pointer.
#define THEN(...) [](Position& p) -> bool { return __VA_ARGS__; }, #__VA_ARGS__

// The numbers show where the limits lie. AddStat lifts hp from 15 to 24 and its maximum from 20 to
// 29, while Heal with the same 9 stops at 20. Adding -5 to 4 mana stops at 0, but the maximum
// drops from 9 to 4. A hit of 25 leaves the foe at 0 hp, not -5. EffectMana may carry mana past
// the maximum, 4 + 7 = 11 with a maximum of 9, yet the maximum itself ends at 10 and not at 9 + 2.
TEST_F(AbilitiesTest, Effects) {
  // The triggerer is the ogre, the last target the guard, the last played the bolt, the last destroyed the foe's coin.
  const EffectCase cases[] = {
      {"Self", "AddAbility, 'gain_ability': 'flying'", 0, THEN(p.soldier->HasStatus(StatusType::Flying))},
      {"Self", "AddStat, 'type': 'Attack'", 3, THEN(p.soldier->attack == 5)},
      {"PlayerSelf", "AddStat, 'type': 'HP'", 9, THEN(p.me.hp == 24 && p.me.hp_max == 29)},
      {"PlayerSelf", "AddStat, 'type': 'Mana'", -5, THEN(p.me.mana == 0 && p.me.mana_max == 4)},
      {"Self", "AddStatCount, 'type': 'HP', 'pile': 'Deck'", 2, THEN(p.soldier->hp == 9)},
      {"PlayerOpponent", "AddStatCount, 'type': 'Mana', 'pile': 'Board'", 2,
       THEN(p.foe.mana == 14 && p.foe.mana_max == 10)},
      {"Self", "AddStatRoll, 'type': 'Mana'", 9, THEN(p.soldier->mana == 5)},
      {"AbilityTriggerer", "AddTrait, 'trait': 'power'", 3, THEN(p.ogre->GetTraitValue("power") == 5)},
      {"PlayerSelf", "AddTrait, 'trait': 'power'", 3, THEN(p.me.GetTraitValue("power") == 4)},
      {"PlayerOpponent", "Attack, 'attacker_type': 'LastTargeted'", 0, THEN(p.foe.hp == 19)},
      {"LastTargeted", "Attack, 'attacker_type': 'AbilityTriggerer'", 0,
       THEN(p.game.IsInDiscard(p.guard) && !p.ogre->exhausted)},
      {"AbilityTriggerer", "ChangeOwner", 0, THEN(p.me.GetCard(p.ogre->uid) && !p.game.IsOnBoard(p.ogre))},
      {"Self", "ChangeOwner, 'owner_opponent': true", 0,
       THEN(p.soldier->player_id == 1 && p.soldier->equipped_uid.empty() && p.game.IsInDiscard(p.sword))},
      {"AbilityTriggerer", "ClearStatus, 'status': 'Shell'", 0, THEN(p.ogre->status.size() == 1)},
      {"AbilityTriggerer", "ClearStatus, 'status': 'Armor'", 0, THEN(p.ogre->status.empty())},
      {"AbilityTriggerer", "ClearStatus", 0, THEN(p.ogre->status.empty())},
      {"Self", "Create, 'create_pile': 'Temp'", 0, THEN(p.me.cards_temp.at(0)->uid == p.game.last_summoned)},
      {"Self", "Create, 'create_pile': 'Temp'}, {'class': 'EffectClearTemp'", 0, THEN(p.me.cards_temp.empty())},
      {"Self", "Create, 'create_pile': 'Hand', 'create_opponent': true", 0,
       THEN(p.foe.cards_hand.at(0)->card_id == "soldier")},
      {"Self", "Create, 'create_pile': 'Board'", 0, THEN(p.me.cards_board.size() == 2 && p.me.cards_all.size() == 8)},
      {"AbilityTriggerer", "Damage, 'bonus_damage': 'power'", 2, THEN(p.ogre->damage == 3)},
      {"PlayerOpponent", "Damage", 25, THEN(p.foe.hp == 0 && p.game.HasEnded())},
      {"AbilityTriggerer", "Destroy", 0, THEN(p.game.IsInDiscard(p.ogre) && p.me.kill_count == 1)},
      {"LastPlayed", "Destroy", 0, THEN(p.game.IsInDiscard(p.bolt))},
      {"AllCardsBoard", "DestroyEquip", 0, THEN(Ids(p.me.cards_discard) == std::vector<std::string>{"sword"})},
      {"EquippedCard", "DestroyEquip", 0, THEN(p.soldier->GetAttack() == 2)},
      {"AbilityTriggerer", "Discard", 0, THEN(p.game.IsInDiscard(p.ogre) && p.me.kill_count == 0)},
      {"PlayerSelf", "Discard", 9, THEN(p.me.cards_discard.size() == 3)},
      {"AbilityTriggerer", "Draw", 2, THEN(p.foe.cards_hand.size() == 2)},
      {"LastTargeted", "Exhaust", 0, THEN(!p.guard->exhausted)},
      {"LastTargeted", "Heal", 9, THEN(p.guard->damage == 0)},
      {"PlayerSelf", "Heal", 9, THEN(p.me.hp == 20)},
      {"PlayerSelf", "Mana, 'increase_max': true", 2, THEN(p.me.mana == 4 && p.me.mana_max == 10)},
      {"PlayerSelf", "Mana, 'increase_value': true", 7, THEN(p.me.mana == 11 && p.me.mana_max == 9)},
      {"LastTargeted", "Play", 0, THEN(p.game.IsOnBoard(p.guard) && p.guard->slot.x != 3 && p.me.mana == 4)},
      {"LastDestroyed", "Play", 0, THEN(p.game.IsInDiscard(p.coin) && p.me.cards_hand.size() == 1)},
      {"LastTargeted", "RemoveAbility, 'remove_ability': 'guard'", 0, THEN(!p.me.HasStatus(StatusType::Protected))},
      {"AbilityTriggerer", "RemoveTrait, 'trait': 'beast'", 0, THEN(!p.ogre->HasTrait("beast"))},
      {"None", "Repeat, 'ability': 'spark'", 3, THEN(p.foe.hp == 17)},
      {"Self", "Repeat, 'ability': 'spark', 'type': 'SelectedValue'", 3, THEN(p.foe.hp == 18)},
      {"LastTargeted", "AddStat, 'type': 'HP'}, {'class': 'EffectResetStat'", 5, THEN(p.guard->GetHP() == 2)},
      {"Self", "Roll, 'dice': 1", 0, THEN(p.game.rolled_value == 1)},
      {"None", "Roll, 'dice': 1", 0, THEN(p.game.rolled_value == 3)},
      {"Self", "SelectedValue, 'value': 5", 0, THEN(p.game.selected_value == 7)},
      {"PlayerSelf", "SelectedValue, 'value': 5, 'oper': 'Set'", 0, THEN(p.game.selected_value == 5)},
      {"LastTargeted", "SendPile, 'pile': 'Deck'", 0, THEN(p.me.cards_deck.back() == p.guard && p.guard->damage == 0)},
      {"LastTargeted", "SendPile, 'pile': 'Secret'", 0, THEN(p.game.IsOnBoard(p.guard))},
      {"LastTargeted", "SetStat, 'type': 'HP'", 1, THEN(p.guard->GetHP() == 1)},
      {"PlayerSelf", "SetStat, 'type': 'HP'", 30, THEN(p.me.hp == 30 && p.me.hp_max == 20)},
      {"PlayerSelf", "SetStat, 'type': 'Mana'", -1, THEN(p.me.mana == 0)},
      {"AbilityTriggerer", "SetStatCustom, 'trait': 'power'", 7, THEN(p.ogre->GetTraitValue("power") == 7)},
      {"PlayerSelf", "SetTrait, 'trait': 'power'", 7, THEN(p.me.GetTraitValue("power") == 7)},
      {"PlayerOpponent", "Summon, 'summon': 'hawk'", 0, THEN(p.foe.cards_hand.at(0)->card_id == "hawk")},
      {"Self", "Destroy}, {'class': 'EffectSummon', 'summon': 'hawk'", 0,
       THEN(p.me.GetSlotCard({2, 1, 0})->card_id == "hawk")},
      {"AllCardData", "Summon, 'summon': 'hawk'", 0, THEN(p.me.cards_hand.back()->Data() == CardData::GetAll().back())},
      {"AbilityTriggerer", "Transform, 'transform_to': 'hawk'", 0,
       THEN(p.ogre->GetHP() == 1 && p.ogre->HasStatus(StatusType::Flying))},
  };
  // Some rows carry a value that must not be used. Repeat with SelectedValue runs spark twice, for
  // the selected 2, and takes the foe from 20 to 18 hp, although the row says 3; without that type
  // it runs three times, down to 17.
  for (const EffectCase& c : cases) {
    Position p;
    // Without this the foe's laid trap could spring in the middle of a row and change its numbers.
    p.foe.cards_secret.clear();
    // Where a row holds two effects, their order counts: Destroy has to free the soldier's slot
    // before EffectSummon can place the hawk there.
    p.Resolve(
        fmt::format(R"("target": "{}", "effects": [{}], "value": {})", c.target, Part("Effect", c.effect), c.value));
    EXPECT_TRUE(c.holds(p)) << c.effect << " on " << c.target << ": " << c.expectation;
  }
}

TEST_F(AbilitiesTest, OngoingFormsOfEffects) {
  // AddStatCount multiplies by the caster's two board cards: 2 x 2 = 4 goes to attack_ongoing, and
  // the guard's own attack stays 1. AddStatRoll has no lasting effect here, so attack still reads
  // 1. AddTrait builds on my player's power, 1 + 2 = 3, whereas SetTrait replaces it with 2.
  const EffectCase cases[] = {
      {"", "AddStatCount, 'type': 'Attack', 'pile': 'Board'", 2,
       THEN(p.guard->attack_ongoing == 4 && p.guard->attack == 1)},
      {"", "AddStatRoll, 'type': 'Attack'", 2, THEN(p.guard->GetAttack() == 1)},
      {"", "AddTrait, 'trait': 'power'", 2,
       THEN(p.guard->GetOngoingTrait("power") && p.me.GetTraitValue("power") == 3)},
      {"", "SetStat, 'type': 'HP'", 9, THEN(p.guard->hp == 9 && p.guard->damage == 2 && p.me.hp == 15)},
      {"", "SetTrait, 'trait': 'power'", 2, THEN(p.guard->GetTrait("power") && p.me.GetTraitValue("power") == 2)},
  };
  for (const EffectCase& c : cases) {
    Position p;
    p.Read(fmt::format(R"("effects": [{}], "value": {})", Part("Effect", c.effect), c.value));
    // The effects are applied straight to the guard and then to my player, without the trigger and
    // target steps, so one row can check both kinds of target.
    p.ability.DoOngoingEffects(p.logic, p.soldier, p.guard);
    p.ability.DoOngoingEffects(p.logic, p.soldier, &p.me);
    EXPECT_TRUE(c.holds(p)) << c.effect << ": " << c.expectation;
  }
}

TEST_F(AbilitiesTest, AnEffectThatLacksItsAssetDoesNothing) {
  for (const char* effect : {"AddAbility", "AddStat", "AddTrait", "Attack", "AttackRedirect", "RemoveAbility",
                             "RemoveTrait", "Repeat", "SetTrait", "Summon", "Transform"}) {
    Position p;
    // The whole match as bytes, so that a change in any written field shows up, not just in the
    // ones an effect is expected to touch.
    const Bytes before = WriteObject(p.game);
    // The value is 1 because an effect with 0 might change nothing for that reason alone. The null
    // status is one more absent asset for DoEffects to pass over.
    p.Read(fmt::format(R"("effects": [{}], "value": 1, "status": [null])", Part("Effect", effect)));
    // Card, player, slot and the ongoing form each take their own path through an effect, and each
    // has to cope with the absent asset.
    p.ability.DoEffects(p.logic, p.soldier, p.ogre);
    p.ability.DoEffects(p.logic, p.soldier, &p.foe);
    p.ability.DoEffects(p.logic, p.soldier, Slot(1, 1, 0));
    p.ability.DoOngoingEffects(p.logic, p.soldier, p.ogre);
    p.Settle();
    EXPECT_EQ(WriteObject(p.game), before) << effect;
  }
}

TEST_F(AbilitiesTest, ShufflingAndRandomFiltersReachEveryOutcome) {
  Position p;
  // A fixed seed makes the 200 rounds the same in each run, so the result cannot change by chance.
  Random::Seed(1);
  p.Read(R"("target": "AllCardsBoard", "filters_target": [{"class": "FilterRandom", "amount": 2}],
            "effects": [{"class": "EffectShuffle"}])");
  std::set<Pile> picks, orders;
  for (int i = 0; i < 200; ++i) {
    picks.insert(p.ability.GetCardTargets(p.game, p.soldier));
    p.ability.DoEffects(p.logic, p.soldier, &p.me);
    orders.insert(p.me.cards_deck);
  }
  // Two of the three board cards in order: 3 x 2 = 6. Without regard to order there would be just
  // 3, so this also shows that either card can come first.
  EXPECT_EQ(picks.size(), 6u);
  // Three deck cards can lie in 3 x 2 x 1 = 6 orders. All three are recruits, but the piles hold
  // pointers, so swapping two of them still counts as a new order.
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace DravikEngine::Testing
