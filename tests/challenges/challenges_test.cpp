// The list's checks and texts.
#include <fmt/core.h>

#include "challenges/adventure_panel.h"
#include "challenges/staked_match_card.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine::UI {
namespace {

using namespace std::chrono_literals;

class ChallengesTest : public Testing::ScreenTest {
 protected:
  // The balances sit on the bounds that the cases probe: 1000 XP, 9 USDT and 5 ZKT are enough
  // where one more is refused.
  ChallengesTest() {
    user->xp = 1000;
    user->usdt = 9;
    user->zkt = 5;
    user->deck_accessLeft = 1s;
    user->leaderboard_accessLeft = -1h;
    user->AddCard("cinder_hound_2", "", 1);  // Number 1002.
    user->AddCard("no_such_card", "", 1);
  }

  // An open, free challenge with `members` laid over it.
  std::optional<Challenges> Create(const std::string& members) {
    // Members replace the defaults of the same name. The defaults alone are a complete challenge,
    // so when nothing comes back, the members were the cause.
    const auto open = JsonValue::Parse(R"({"availableTime": 1, "conditions": [], "entries": [], "rewards": {}})");
    return Challenges::Create("[" + open.Merged(JsonValue::Parse("{" + members + "}")).Dump() + "]", user, {});
  }

  void ExpectObstacle(const std::string& members, const std::string& message) {
    // For a refused list value() throws, so only well-formed members belong here. The root is
    // copied because the list it comes from is a temporary.
    const Challenges::Root root = Create(members).value().roots.at(0);
    EXPECT_EQ(root.notPlayableMessage, message) << members;
    EXPECT_EQ(root.Isplayable, message.empty()) << members;
  }

  // The data goes in as raw JSON, so a string has to bring its own quotes. The cases use both
  // forms, as a bound may be a number or a string of digits.
  static std::string Needs(std::string_view type, std::string_view data = "null") {
    return fmt::format(R"("conditions": [{{"type": "{}", "data": {}}}])", type, data);
  }

  UserDataPtr user = std::make_shared<UserData>();
};

TEST_F(ChallengesTest, TheFirstObstacleIsNamed) {
  const std::string unmet = Needs("leaderboard_must_be_registered");
  // The order is lock, time, fees, conditions, and the cases with two obstacles pin it. With 9
  // USDT and 5 ZKT, fees of 10 and 6 both fail and the first is named. A fee equal to the balance
  // passes, and the 99 QXL are not held against the player. A missing card is named by its title,
  // but 777 matches no card, so the number itself is shown.
  const std::pair<std::string, std::string> cases[] = {
      {R"("isLock": true, "availableTime": 0)", "Match is locked By the Server"},
      {R"("availableTime": 0, )" + unmet, "There is no time to play the match"},
      {R"("entries": [{"coin": "usdt", "amount": 10}, {"coin": "zkt", "amount": 6}])", "Not enough USDT"},
      {R"("entries": [{"coin": "zkt", "amount": 6}], )" + unmet, "Not enough ZKT"},
      {R"("entries": [{"coin": "zkt", "amount": 5}, {"coin": "usdt", "amount": 9}, {"coin": "qxl", "amount": 99}])",
       ""},
      {unmet, "You didn't join the leaderboard"},
      {Needs("deck_must_be_bought"), ""},
      {Needs("tournoment_must_be_bought"), ""},
      {Needs("xp_more_than", "1000"), ""},
      {Needs("xp_more_than", R"("1001")"), "You need at leat 1001"},
      {Needs("level_more_than", "2"), ""},
      {Needs("level_more_than", "3"), "You need at leat 3"},
      {Needs("at_least_one_cart_level", "2"), ""},
      {Needs("at_least_one_cart_level", "3"), "You need to have at least on card at level 3"},
      {Needs("cart_must_bought", R"("*")"), ""},
      {Needs("cart_must_bought", "[]"), ""},
      {Needs("cart_must_bought", R"(["1002"])"), ""},
      {Needs("cart_must_bought", "[1002, 12, 40]"), "You need to buy Powder Keg card"},
      {Needs("cart_must_bought", "[777]"), "You need to buy 777 card"},
  };
  for (const auto& [members, message] : cases) ExpectObstacle(members, message);

  *user = {};
  // The account was emptied in place through the shared pointer, so lists made from here on see it
  // without cards or access.
  ExpectObstacle(Needs("cart_must_bought", R"("*")"), "You need to buy at least on card");
  ExpectObstacle(Needs("deck_must_be_bought"), "You have to buy deck");
}

// A condition whose data cannot be converted is logged and does not block the player. 99999999999
// is beyond a 32-bit integer. One bad entry drops the whole card list: 12 alone would have been an
// obstacle.
TEST_F(ChallengesTest, ConditionDataThatMakesNoSenseCountsAsMet) {
  ExpectObstacle(Needs("xp_more_than", R"("lots")"), "");
  ExpectObstacle(Needs("xp_more_than", "99999999999"), "");
  ExpectObstacle(Needs("cart_must_bought", R"([12, "x"])"), "");
  EXPECT_EQ(log.Count("could not convert condition data in "), 3);
}

TEST_F(ChallengesTest, ABrokenListIsRefusedWhole) {
  // No text, no list, an entry that is not an object, and an object without time and rewards: one
  // bad part leaves no result at all.
  for (const char* reply : {"", "{}", "[7]", R"([{"conditions": [], "entries": []}])"}) {
    EXPECT_FALSE(Challenges::Create(reply, user, {})) << reply;
  }
  EXPECT_FALSE(Create(Needs("moon_must_be_full")));
  EXPECT_FALSE(Create(R"("id": "seven")"));
  EXPECT_FALSE(Challenges::Create("[]", nullptr, {}));

  const Challenges::Root bare = Create("").value().roots.at(0);
  EXPECT_EQ(bare.groupName, "group0");
  EXPECT_EQ(bare.AI_DIFFICULTY_LEVEL, -1);
}

TEST_F(ChallengesTest, PrizeAndFeeTexts) {
  // The positional values are XP, QXL, ELO, ZKT and USDT. The card puts the coins first, while the
  // detail keeps this order. Amounts of zero or below are left out, so an ELO of -9 is not shown.
  const struct {
    Challenges::Winner prize;
    const char* on_card;
    const char* in_detail;
  } prizes[] = {
      {{}, "", ""},
      {{1, 2, 3, 4, 5}, "5 USDT + 4 Zkt\r\n1 XP\r\n2 QXL + 3 ELO", "1 XP\r\n2 QXL\r\n3 ELO\r\n4 ZKT\r\n5 USDT\r\n"},
      {{.qxl = 3, .elo = 2, .usdt = 5}, "5 USDT\r\n3 QXL + 2 ELO", "3 QXL\r\n2 ELO\r\n5 USDT\r\n"},
      {{.xp = 7, .elo = -9, .zkt = 4}, "4 Zkt\r\n7 XP\r\n", "7 XP\r\n4 ZKT\r\n"},
      {{.elo = 2}, "2 ELO", "2 ELO\r\n"},
  };
  for (const auto& [prize, on_card, in_detail] : prizes) {
    EXPECT_EQ(ChallengeCardView::GetWinnerText(prize), on_card);
    EXPECT_EQ(ChallengeDetailView::GenerateWinnerPrize(prize), in_detail);
  }
  EXPECT_EQ(ChallengeDetailView::GenerateLooserPrize({.usdt = 2.5}), "2.5 USDT\r\n");
  EXPECT_EQ(ChallengeDetailView::GenerateLooserPrize({.xp = 1, .usdt = 3.0}), "1 XP\r\n3 USDT\r\n");

  const std::pair<std::vector<Challenges::Entry>, const char*> fees[] = {
      {{}, "Entry : Free"},
      {{{"QXL", 1}}, "Entry : 1 QXL "},
      {{{"zkt", 10}, {"usdt", 5}}, "Entry : 10 zkt + 5 usdt "},
  };
  for (const auto& [entries, text] : fees) EXPECT_EQ(ChallengeDetailView::ShowEntranceFee(entries), text);
}

TEST_F(ChallengesTest, TheStakedMatchCardShowsWhatIsBurntAndTakesClicksWhileLocked) {
  Load("Item { StakedMatchCard { id: card; x: 100; y: 100 } }");
  auto& card = Find<ChallengeCrds>("card");
  int clicks = 0;
  // Adds 100, so that a callback which outlived the second Initialize would show in the count of
  // 1. The second call brings no match info, and the texts still show the 10 and 15 given here.
  card.Initialize(
      MatchInfoResponse{"zkt", 10, 15}, [&] { clicks += 100; }, true);
  EXPECT_FALSE(IsShown("lock"));
  card.Initialize(
      std::nullopt, [&] { ++clicks; }, false);
  Click("tile");
  Screenshot("staked_card");

  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(IsShown("lock"));
  EXPECT_EQ(TextOf("enter"), "Enter :  10 zkt");
  EXPECT_EQ(TextOf("reward"), "Reward :15 zkt");
  EXPECT_EQ(TextOf("burn"), "Token Burn :5 zkt");
}

}  // namespace
}  // namespace DravikEngine::UI
