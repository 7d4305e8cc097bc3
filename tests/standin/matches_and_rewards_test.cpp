#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;

class StandInMatches : public testing::Test {
 protected:
  int Add(const std::string& tid, bool ranked, const StandIn::Account& by, const char* players = R"("ann","bob")") {
    const auto body = fmt::format(R"({{"tid":"{}","players":[{}],"mode":"","ranked":{}}})", tid, players, ranked);
    return services.Post("/accounts/matches/add", body, by.token).status;
  }

  int Complete(const std::string& tid, const std::string& winner, const StandIn::Account& by) {
    const auto body = fmt::format(R"({{"tid":"{}","winner":"{}"}})", tid, winner);
    return services.Post("/accounts/matches/complete", body, by.token).status;
  }

  std::string Standing(const StandIn::Account& account) {
    const JsonValue record = services.Record(account);
    return fmt::format("{} played, {} won, {} lost, {}", record["matches"].Dump(), record["victories"].Dump(),
                       record["defeats"].Dump(), record["elo"].Dump());
  }

  StandIn services;
  StandIn::Account ann = services.Register("ann");
  StandIn::Account bob = services.Register("bob");
  StandIn::Account server = services.MatchServer();
};

TEST_F(StandInMatches, EveryMatchCountsAndRankedOnesMoveRatings) {
  const struct {
    bool ranked;
    std::string winner, ann, bob;
  } matches[] = {
      {false, "ann", "1 played, 1 won, 0 lost, 1000", "1 played, 0 won, 1 lost, 1000"},
      {true, "bob", "2 played, 1 won, 1 lost, 984", "2 played, 1 won, 1 lost, 1016"},
      {true, "", "3 played, 1 won, 1 lost, 985", "3 played, 1 won, 1 lost, 1015"},
      {true, "ann", "4 played, 2 won, 1 lost, 1002", "4 played, 1 won, 2 lost, 998"},
  };
  for (int number = 0; const auto& match : matches) {
    const std::string tid = std::to_string(++number);
    ASSERT_EQ(Add(tid, match.ranked, server), 200);
    ASSERT_EQ(Complete(tid, match.winner, server), 200);
    EXPECT_EQ(Standing(ann), match.ann);
    EXPECT_EQ(Standing(bob), match.bob);
  }
  const JsonValue last = services.Get("/accounts/matches/4", bob.token).json;
  EXPECT_EQ(last["completed"].AsBool(), true);
  EXPECT_EQ(last["udata"].Items().at(1)["reward"]["elo"].AsInteger(), -17);
}

// A server sends a report again when the first went unanswered, though it may have counted.
TEST_F(StandInMatches, OnlyTheMatchServerReportsAndOnlyOnce) {
  EXPECT_EQ(Add("m", true, ann), 403);
  EXPECT_EQ(Add("m", true, server, R"("ann","ANN")"), 400);
  EXPECT_EQ(Add("m", true, server, R"("ann","nobody")"), 404);
  EXPECT_EQ(Complete("m", "ann", server), 404);
  EXPECT_EQ(Add("m", true, server), 200);
  EXPECT_EQ(Add("m", true, server), 409);
  EXPECT_EQ(Complete("m", "ann", ann), 403);
  EXPECT_EQ(Complete("m", "admin", server), 400);
  EXPECT_EQ(Complete("m", "ann", server), 200);
  EXPECT_EQ(Complete("m", "ann", server), 200) << "the same result again";
  EXPECT_EQ(Complete("m", "bob", server), 409);
  EXPECT_EQ(Complete("m", "", server), 409);
  EXPECT_EQ(Standing(ann), "1 played, 1 won, 0 lost, 1016");
  EXPECT_EQ(Standing(bob), "1 played, 0 won, 1 lost, 984");
  EXPECT_EQ(services.Get("/accounts/matches/m", bob.token).json["winner"].ToText(), "ann");
}

// What a match server that was stopped or restarted leaves behind: a match that it will never report the end of.
TEST_F(StandInMatches, OneThatItsServerLostIsEndedWithNoWinner) {
  const StandIn::Account cat = services.Register("cat");
  const auto state = [&](const std::string& tid) {
    const JsonValue match = services.Get("/accounts/matches/" + tid, ann.token).json;
    return fmt::format("{} {} {}", match["completed"].Dump(), match["abandoned"].Dump(), match["winner"].Dump());
  };

  ASSERT_EQ(Add("lost", true, server), 200);
  ASSERT_EQ(Add("ann_cat", false, server, R"("ann","cat")"), 200);
  EXPECT_EQ(state("lost"), R"(false false "")") << "bob has not played again";
  ASSERT_EQ(Add("bob_cat", false, server, R"("bob","cat")"), 200);
  EXPECT_EQ(state("lost"), R"(true true "")");
  EXPECT_EQ(state("ann_cat"), R"(false false "")") << "cat plays two at once";
  EXPECT_EQ(Standing(ann), "0 played, 0 won, 0 lost, 1000");

  // A result that comes all the same counts, once.
  EXPECT_EQ(Complete("lost", "bob", server), 200);
  EXPECT_EQ(state("lost"), R"(true false "bob")");
  EXPECT_EQ(Complete("lost", "bob", server), 200);
  EXPECT_EQ(Complete("lost", "ann", server), 409);
  EXPECT_EQ(Standing(bob), "1 played, 1 won, 0 lost, 1016");

  // One whose players never came back is ended after a time.
  services.Sql("UPDATE matches SET started = started - 239 * 60 WHERE tid = 'ann_cat'");
  EXPECT_EQ(state("ann_cat"), R"(false false "")");
  services.Sql("UPDATE matches SET started = started - 2 * 60 WHERE tid = 'ann_cat'");
  EXPECT_EQ(state("ann_cat"), R"(true true "")");
  EXPECT_EQ(state("bob_cat"), R"(false false "")");
  EXPECT_EQ(Standing(ann), "1 played, 0 won, 1 lost, 984");
}

class StandInRewards : public testing::Test {
 protected:
  std::filesystem::path WriteAssets() {
    std::filesystem::copy(ShippedAssets() / "settings", assets.path() / "settings");
    assets.Write("variants/a.json", R"({"id": "gilded"})");
    assets.Write("variants/b.json", R"({"id": "plain", "is_default": true})");
    assets.Write("decks/red.json",
                 R"({"id": "red", "title": "Red", "hero": "brenna", "cards": ["imp", "imp", "owl"]})");
    assets.Write("decks/blue.json", R"({"id": "blue", "title": "Blue", "cards": ["crab"]})");
    assets.Write("levels/ford.json",
                 R"({"id": "ford", "reward_xp": 7, "reward_cards": ["imp"], "reward_packs": ["p"]})");
    assets.Write("rewards/daily.json", R"({"id": "daily", "coins": 5})");
    assets.Write("rewards/broken.json", R"({"id": "broken", "coins": 5, "cards": ["imp"], "decks": ["gone"]})");
    return assets.path();
  }

  int Gain(const std::string& reward, const StandIn::Account& for_whom) {
    const auto body = fmt::format(R"({{"reward":"{}"}})", reward);
    return services.Post("/accounts/users/rewards/gain/" + for_whom.id, body, ann.token).status;
  }

  std::string Owned(const char* key) { return services.Record(ann)[key].Dump(); }

  TempDir assets;
  StandIn services{R"({"StandIn": {"start_coins": 0}, "GameplayData": {"starter_decks": ["red", "blue"]}})",
                   WriteAssets()};
  StandIn::Account ann = services.Register("ann");
};

TEST_F(StandInRewards, ALevelPaysOnceAndARepeatingRewardEachTime) {
  EXPECT_THAT((std::vector{Gain("ford", ann), Gain("ford", ann), Gain("daily", ann), Gain("daily", ann)}),
              ElementsAre(200, 409, 200, 200));
  EXPECT_EQ(Owned("coins"), "110");
  EXPECT_EQ(Owned("xp"), "7");
  EXPECT_EQ(Owned("cards"), R"([{"tid":"imp","variant":"plain","quantity":1}])");
  EXPECT_EQ(Owned("packs"), R"([{"tid":"p","variant":"","quantity":1}])");
  EXPECT_EQ(Owned("rewards"), R"(["ford","daily"])");
}

TEST_F(StandInRewards, APlayerGetsOneStarterDeckWithItsCards) {
  EXPECT_EQ(Gain("red", ann), 200);
  EXPECT_EQ(Gain("blue", ann), 409);
  EXPECT_EQ(Owned("cards"),
            R"([{"tid":"imp","variant":"plain","quantity":2},{"tid":"owl","variant":"plain","quantity":1}])");
  const std::vector<JsonValue> decks = services.Record(ann)["decks"].Items();
  ASSERT_EQ(decks.size(), 1u);
  EXPECT_EQ(decks[0]["hero"]["tid"].ToText(), "brenna");
  EXPECT_EQ(decks[0]["cards"].Items().size(), 3u);
}

TEST_F(StandInRewards, ARefusedRewardChangesNothing) {
  EXPECT_EQ(Gain("ford", services.Register("bob")), 403);
  EXPECT_EQ(Gain("unknown", ann), 404);
  EXPECT_EQ(Gain("broken", ann), 404);
  EXPECT_EQ(Owned("coins"), "0");
  services.Sql("UPDATE users SET coins = 2147483600");
  EXPECT_EQ(Gain("ford", ann), 400);
  EXPECT_EQ(Owned("cards") + Owned("rewards"), "[][]");
}

}  // namespace
}  // namespace DravikEngine::Testing
