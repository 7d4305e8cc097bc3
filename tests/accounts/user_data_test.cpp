/*
 * Checks the arithmetic on a player's record without files or a network. Level, card counts and
 * pack counts are computed from plain values, and decks are added or replaced by their id. The
 * expected lists are compared in order, so they also fix where a new line or deck is placed.
 */
#include "accounts/user_data.h"

#include <gmock/gmock.h>

namespace DravikEngine {
namespace {

using testing::ElementsAre;

// The level is the whole thousands of xp plus one: 999 gives 1, 1000 gives 2 and 2500 gives 3.
TEST(UserDataTest, ALevelIsAThousandXp) {
  for (const auto& [xp, level] : {std::pair{0, 1}, {999, 1}, {1000, 2}, {2500, 3}}) {
    EXPECT_EQ(UserData{.xp = xp}.GetLevel(), level);
  }
}

TEST(UserDataTest, ALineWithoutAVariantCountsAsTheDefaultButCannotBeSoldAsIt) {
  const UserData user{.cards = {{"imp", "", 2}, {"imp", "gilded", 1}}};
  // The last argument decides whether a line with a blank variant counts as the default one: 2
  // with it, 0 without. HasCard below follows the strict reading.
  EXPECT_EQ(user.GetCardQuantity("imp", "standard", true), 2);
  EXPECT_EQ(user.GetCardQuantity("imp", "standard", false), 0);
  EXPECT_FALSE(user.HasCard("imp", "standard", 1));
  EXPECT_TRUE(user.HasCard("imp", "gilded", 1));
  EXPECT_FALSE(user.HasCard("imp", "gilded", 2));
  EXPECT_EQ(user.CountUniqueCards(), 1);
}

TEST(UserDataTest, AddsToEveryMatchingLineOrAppendsOne) {
  UserData user{.cards = {{"imp", "a", 1}, {"imp", "a", 1}}};
  user.AddCard("imp", "a", 2);
  user.AddCard("imp", "b", 1);
  // Taking the only copy away leaves a line with quantity 0; the line is not removed.
  user.AddCard("imp", "b", -1);
  EXPECT_THAT(user.cards,
              ElementsAre(UserCardData("imp", "a", 3), UserCardData("imp", "a", 3), UserCardData("imp", "b", 0)));

  user.AddPack("elite", 2);
  // 2 plus the largest int would overflow, so the sum has to stop at that largest value.
  user.AddPack("elite", std::numeric_limits<int>::max());
  EXPECT_THAT(user.packs, ElementsAre(UserCardData("elite", "", std::numeric_limits<int>::max())));
}

TEST(UserDataTest, AddingADeckGivesOneCopyOfEachLineAndSettingOneKeepsItsPlace) {
  UserDeckData first("d1", "First");
  first.hero = {"hero", ""};
  first.cards = {{"imp", "", 3}, {"owl", "", 1}};
  UserData user;
  user.AddDeck(first);
  user.SetDeck({"d2", "Second"});
  user.SetDeck({"d1", "Renamed"});
  // Three imps in the deck still bring a single line of the default quantity, and the hero brings
  // none.
  EXPECT_THAT(user.cards, ElementsAre(UserCardData("imp", ""), UserCardData("owl", "")));
  EXPECT_THAT(user.decks, ElementsAre(UserDeckData("d1", "Renamed"), UserDeckData("d2", "Second")));
}

}  // namespace
}  // namespace DravikEngine
