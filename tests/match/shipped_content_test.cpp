// What the collection, the shop and the deck generator take for granted about the shipped cards.
#include <gmock/gmock.h>

#include <map>

#include "match/data/gameplay_data.h"
#include "support/match/scenario.h"

namespace DravikEngine {
namespace {

using namespace Testing::Moves;
using testing::HasSubstr;

// The number encodes the level: 2017 is level 3 of the card numbered 17.
constexpr int kLevelStep = 1000;
constexpr int kLevels = 4;
constexpr int kNeverDrawnRank = 5;

TEST(ShippedContent, EveryCardHasItsOwnNumberAndEveryCollectibleFourLevels) {
  Testing::UseShippedContent();
  std::map<int, const CardData*> by_number;
  for (const CardData* card : CardData::GetAll()) {
    // Converting back catches what the parser lets pass, such as leading zeros or trailing text,
    // both of which would break a lookup by text.
    const int number = std::stoi(card->mytharid);
    EXPECT_EQ(std::to_string(number), card->mytharid);
    EXPECT_TRUE(by_number.emplace(number, card).second) << card->id;
  }

  for (const auto& [number, card] : by_number) {
    SCOPED_TRACE(card->id);
    // These cards only have to stay out of deck building; the rules on level and rarity below
    // don't apply to them.
    if (card->id.find("Soldire") != std::string::npos) {
      EXPECT_FALSE(card->deckbuilding);
    } else if (!card->deckbuilding) {
      EXPECT_EQ(card->CardLevel, 0);
      EXPECT_EQ(card->rarity->rank, kNeverDrawnRank);
    } else {
      // A card whose first level is missing makes the lookup throw and so fails the test.
      const CardData& first = *by_number.at(number % kLevelStep);
      EXPECT_EQ(card->CardLevel, number / kLevelStep + 1);
      // The chain has no gaps and ends at level 4: 2017 requires 3017, but 4017 must not exist.
      EXPECT_EQ(by_number.contains(number + kLevelStep), card->CardLevel < kLevels);
      EXPECT_THAT(card->id, HasSubstr(first.id));
      EXPECT_THAT(card->title, HasSubstr(first.title));
    }
  }
}

TEST(ShippedContent, EveryDeckButAPuzzlesHasAHeroAndAFullCount) {
  Testing::UseShippedContent();
  const GameplayData& rules = *GameplayData::Get();
  for (const DeckData* deck : DeckData::GetAll()) {
    // Puzzles set up a position of their own, so neither a hero nor the full count is required of
    // them.
    if (DeckPuzzleData::Get(deck->id)) continue;
    EXPECT_TRUE(deck->hero) << deck->id;
    EXPECT_EQ(deck->GetQuantity(), rules.deck_size) << deck->id;
  }
  // A player gets these, and must be able to save them again.
  for (const DeckData* deck : rules.starter_decks) {
    for (const CardData* card : deck->cards) {
      EXPECT_TRUE(card->deckbuilding) << card->id;
      // The list repeats a card for every copy, so counting equal pointers gives the number of
      // copies.
      EXPECT_LE(std::ranges::count(deck->cards, card), rules.deck_duplicate_max) << card->id;
    }
  }
}

TEST(ShippedContent, ThePuzzleCanBeWonInOneTurn) {
  Testing::Scenario table(Testing::UseShippedContent, "sapling");
  // Binds by position, so the scenario's members must keep this order and number.
  auto& [game, logic, me, foe] = table;
  const LevelData& level = *LevelData::Get("last_stand");
  game.settings.game_type = GameType::Adventure;
  game.settings.level = level.id;
  logic.SetPlayerDeck(&me, level.player_deck);
  logic.SetPlayerDeck(&foe, level.ai_deck);
  logic.StartGame();
  table.Settle();

  const auto find = [](const Pile& pile, Id id) {
    // If the card is missing, the index equals the size and at() throws, instead of an invalid
    // iterator being read.
    return pile.at(std::ranges::find(pile, id, &Card::card_id) - pile.begin());
  };
  const Card* tortoise = find(foe.cards_board, "moss_tortoise");
  const Card* berserker = find(me.cards_board, "ash_berserker");
  // The order is the solution itself: the tortoise is dealt with first, then the berserker is
  // equipped and tempered, and its two attacks finish the foe within the turn.
  table.Do(Play(find(me.cards_hand, "fire_lance"), tortoise->slot));
  table.Do(Attack(find(me.cards_board, "spark_imp"), tortoise));
  table.Do(Play(find(me.cards_hand, "molten_axe"), berserker->slot));
  table.Do(Cast(me.hero, AbilityData::Get("temper")));
  table.Do(Select(berserker));
  table.Do(Attack(berserker, foe));
  table.Do(Attack(berserker, foe));
  EXPECT_TRUE(game.HasEnded());
  EXPECT_EQ(game.current_player, me.player_id);
}

}  // namespace
}  // namespace DravikEngine
