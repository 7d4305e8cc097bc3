#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so each begins with a fresh process, no matches
// and both ratings at 1000.
class StandInMatches : public testing::Test {
 protected:
  // The players argument is the inside of a JSON array, quotes included, so a test can name any
  // list. The token of the given account decides whether the report is accepted; a player's gets
  // 403.
  int Add(const std::string& tid, bool ranked, const StandIn::Account& by, const char* players = R"("ann","bob")") {
    const auto body = fmt::format(R"({{"tid":"{}","players":[{}],"mode":"","ranked":{}}})", tid, players, ranked);
    return services.Post("/accounts/matches/add", body, by.token).status;
  }

  // An empty winner reports a draw: the match counts as played for both, but as neither won nor
  // lost.
  int Complete(const std::string& tid, const std::string& winner, const StandIn::Account& by) {
    const auto body = fmt::format(R"({{"tid":"{}","winner":"{}"}})", tid, winner);
    return services.Post("/accounts/matches/complete", body, by.token).status;
  }

  std::string Standing(const StandIn::Account& account) {
    const JsonValue record = services.Record(account);
    return fmt::format("{} played, {} won, {} lost, {}", record["matches"].Dump(), record["victories"].Dump(),
                       record["defeats"].Dump(), record["elo"].Dump());
  }

  // Whether it is over, and whether it was given up.
  std::string State(const std::string& tid) {
    // Read with ann's token even for matches that she does not play in. Dump keeps the quotes of a
    // string, so an open match reads as false false "".
    const JsonValue match = services.Get("/accounts/matches/" + tid, ann.token).json;
    return fmt::format("{} {} {}", match["completed"].Dump(), match["abandoned"].Dump(), match["winner"].Dump());
  }

  // As a player reads it back.
  std::string Outcome(const std::string& tid) {
    // The players come in the order in which the match lists them, not by rank. While there is no
    // winner the text begins with " won; " and everyone has rank 1.
    const JsonValue match = services.Get("/accounts/matches/" + tid, ann.token).json;
    std::string text = match["winner"].ToText() + " won; ";
    for (const JsonValue& player : match["udata"].Items()) {
      text += fmt::format("{} rank {}: {} coins {} xp; ", player["username"].ToText(), player["rank"].Dump(),
                          player["reward"]["coins"].Dump(), player["reward"]["xp"].Dump());
    }
    return text;
  }

  // Members are initialised in the order of declaration, so the process has to stand before the
  // accounts that are registered with it.
  StandIn services;
  StandIn::Account ann = services.Register("ann");
  StandIn::Account bob = services.Register("bob");
  StandIn::Account server = services.MatchServer();
};

TEST_F(StandInMatches, EveryMatchCountsAndRankedOnesMoveRatings) {
  // The rows build on each other and hold running totals. The ratings follow the Elo formula with
  // a factor of 32: at 1000 each the loser drops 16, to 984. In the draw at 984 against 1016 ann
  // was expected to score 0.454, so she gains 32 * 0.046, rounded to 1. Her win at 985 against
  // 1015 then brings 32 * 0.543, rounded to 17. The two ratings keep adding up to 2000.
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
  // Index 1 is bob, the second name that Add sends. His 998 after 1015 is the -17.
  EXPECT_EQ(last["udata"].Items().at(1)["reward"]["elo"].AsInteger(), -17);
}

// A server sends a report again when the first went unanswered, though it may have counted.
TEST_F(StandInMatches, OnlyTheMatchServerReportsAndOnlyOnce) {
  EXPECT_EQ(Add("m", true, ann), 403);
  EXPECT_EQ(Add("m", true, server, R"("ann","ANN")"), 400);
  EXPECT_EQ(Add("m", true, server, R"("ann","nobody")"), 404);
  // Still unknown: none of the refused reports above left a match behind.
  EXPECT_EQ(Complete("m", "ann", server), 404);
  EXPECT_EQ(Add("m", true, server), 200);
  // Adding is not repeatable even with the same content, unlike completing, where the same result
  // is accepted again.
  EXPECT_EQ(Add("m", true, server), 409);
  EXPECT_EQ(Complete("m", "ann", ann), 403);
  // The account admin exists but does not play in this match, so it cannot win it.
  EXPECT_EQ(Complete("m", "admin", server), 400);
  EXPECT_EQ(Complete("m", "ann", server), 200);
  EXPECT_EQ(Complete("m", "ann", server), 200) << "the same result again";
  EXPECT_EQ(Complete("m", "bob", server), 409);
  EXPECT_EQ(Complete("m", "", server), 409);
  // One win of 16 points; had the repeated report counted, this would say 2 played.
  EXPECT_EQ(Standing(ann), "1 played, 1 won, 0 lost, 1016");
  EXPECT_EQ(Standing(bob), "1 played, 0 won, 1 lost, 984");
  EXPECT_EQ(services.Get("/accounts/matches/m", bob.token).json["winner"].ToText(), "ann");
}

// What a match server that was stopped or restarted leaves behind: a match that it will never report the end of.
TEST_F(StandInMatches, OneThatItsServerLostIsEndedWithNoWinner) {
  const StandIn::Account cat = services.Register("cat");

  ASSERT_EQ(Add("lost", true, server), 200);
  ASSERT_EQ(Add("ann_cat", false, server, R"("ann","cat")"), 200);
  EXPECT_EQ(State("lost"), R"(false false "")") << "bob has not played again";
  // With this match both players of "lost" have begun another since, and that is what ends it. In
  // "ann_cat" only cat has moved on and ann has not, so it stays open.
  ASSERT_EQ(Add("bob_cat", false, server, R"("bob","cat")"), 200);
  EXPECT_EQ(State("lost"), R"(true true "")");
  EXPECT_EQ(State("ann_cat"), R"(false false "")") << "cat plays two at once";
  EXPECT_EQ(Standing(ann), "0 played, 0 won, 0 lost, 1000");

  // A result that comes all the same counts, once.
  EXPECT_EQ(Complete("lost", "bob", server), 200);
  // The late result also takes back the mark of having been given up.
  EXPECT_EQ(State("lost"), R"(true false "bob")");
  EXPECT_EQ(Complete("lost", "bob", server), 200);
  EXPECT_EQ(Complete("lost", "ann", server), 409);
  EXPECT_EQ(Standing(bob), "1 played, 1 won, 0 lost, 1016");

  // One whose players never came back is ended after a time.
  services.Sql("UPDATE matches SET started = started - 239 * 60 WHERE tid = 'ann_cat'");
  EXPECT_EQ(State("ann_cat"), R"(false false "")");
  services.Sql("UPDATE matches SET started = started - 2 * 60 WHERE tid = 'ann_cat'");
  EXPECT_EQ(State("ann_cat"), R"(true true "")");
  EXPECT_EQ(State("bob_cat"), R"(false false "")");
  // Only the late result of "lost" counts for ann; the match that ran out of time adds nothing,
  // not even a game played.
  EXPECT_EQ(Standing(ann), "1 played, 0 won, 1 lost, 984");
}

// Match ids are the clients' own, and the matchmaker lists them. A player's own match against the computer under the id
// of a match server's, whoever registers it and whenever, is his alone: the server's match pays its own players once.
// Nor is the server's match given up when both its players begin own matches later, under its id or another.
TEST_F(StandInMatches, APlayersOwnMatchUnderTheIdOfAServersTakesNothingOfIt) {
  // The first two steps are a player's requests for a match against the computer, the last two are
  // the match server's reports.
  enum Step { kOwnAdd, kOwnComplete, kAdd, kComplete };
  // These are written exactly as the change lambda below prints them, since the two are compared
  // as text.
  constexpr const char* kNothing = "+0 coins +0 xp +0 elo, 0 played 0 won 0 lost";
  constexpr const char* kWin = "+50 coins +100 xp +0 elo, 1 played 1 won 0 lost";
  constexpr const char* kDefeat = "+10 coins +40 xp +0 elo, 1 played 0 won 1 lost";
  // What the challenge pays for a win against the computer.
  constexpr const char* kOwnWin = "+50 coins +100 xp +10 elo, 1 played 1 won 0 lost";
  // The sum of kOwnWin and kDefeat: 50 + 10 coins, 100 + 40 xp, and 10 elo from the challenge
  // alone.
  constexpr const char* kOwnWinAndDefeat = "+60 coins +140 xp +10 elo, 2 played 1 won 1 lost";
  constexpr const char* kOwnWinAndWin = "+100 coins +200 xp +10 elo, 2 played 2 won 0 lost";

  const StandIn::Account cat = services.Register("cat");
  // This order is relied on below: before[0], [1] and [2] belong to ann, bob and cat.
  const StandIn::Account* accounts[] = {&ann, &bob, &cat};
  // The cases vary who takes the id (one of its players, an outsider, or both players) and where
  // the own match falls: before, inside or across the server's. Bob wins each server match, so the
  // results differ only by what the own matches pay.
  const struct {
    std::vector<const StandIn::Account*> takers;
    const char* own_suffix;  // The own match's id is the server's with this after it.
    std::vector<Step> steps;
    const char *ann, *bob, *cat;
  } cases[] = {
      {{&ann}, "", {kOwnAdd, kOwnComplete, kAdd, kComplete}, kOwnWinAndDefeat, kWin, kNothing},
      {{&ann}, "", {kAdd, kOwnAdd, kOwnComplete, kComplete}, kOwnWinAndDefeat, kWin, kNothing},
      {{&ann}, "", {kOwnAdd, kAdd, kOwnComplete, kComplete}, kOwnWinAndDefeat, kWin, kNothing},
      {{&cat}, "", {kOwnAdd, kOwnComplete, kAdd, kComplete}, kDefeat, kWin, kOwnWin},
      {{&cat}, "", {kAdd, kOwnAdd, kOwnComplete, kComplete}, kDefeat, kWin, kOwnWin},
      {{&cat}, "", {kAdd, kOwnAdd, kComplete, kOwnComplete}, kDefeat, kWin, kOwnWin},
      {{&ann, &bob}, "", {kAdd, kOwnAdd, kOwnComplete, kComplete}, kOwnWinAndDefeat, kOwnWinAndWin, kNothing},
      {{&ann, &bob}, "-solo", {kAdd, kOwnAdd, kComplete, kOwnComplete}, kOwnWinAndDefeat, kOwnWinAndWin, kNothing},
  };
  // The positions of the keys are the indices that the change lambda uses. A missing or
  // non-integer field throws at value() and fails the test instead of counting as 0.
  const auto tally = [&](const StandIn::Account& account) {
    const JsonValue record = services.Record(account);
    std::vector<std::int64_t> values;
    for (const char* key : {"coins", "xp", "elo", "matches", "victories", "defeats"}) {
      values.push_back(record[key].AsInteger().value());
    }
    return values;
  };
  // The plus flag prints a sign for zero too, hence the "+0" in the constants.
  const auto change = [](const std::vector<std::int64_t>& from, const std::vector<std::int64_t>& to) {
    return fmt::format("{:+} coins {:+} xp {:+} elo, {} played {} won {} lost", to[0] - from[0], to[1] - from[1],
                       to[2] - from[2], to[3] - from[3], to[4] - from[4], to[5] - from[5]);
  };

  for (int number = 0; const auto& match : cases) {
    const std::string tid = "listed" + std::to_string(++number);
    SCOPED_TRACE(fmt::format("{} taken by {} player(s) as {}", tid, match.takers.size(), tid + match.own_suffix));
    std::vector<std::vector<std::int64_t>> before;
    // The accounts carry over from case to case, so each case is measured as a difference from
    // here, under an id of its own.
    for (const StandIn::Account* account : accounts) before.push_back(tally(*account));

    // The taker signs with his own token and always reports himself as the winner.
    const auto own = [&](Step step, const StandIn::Account& taker) {
      const std::string own_tid = tid + match.own_suffix;
      if (step == kOwnAdd) {
        const auto body = fmt::format(R"({{"tid":"{}","players":["{}"],"mode":"casual","ranked":false,"matchId":1}})",
                                      own_tid, taker.username);
        return services.Post("/accounts/matches/p2p/add/client", body, taker.token).status;
      }
      const auto win = fmt::format(R"({{"tid":"{}","winner":"{}"}})", own_tid, taker.username);
      return services.Post("/accounts/matches/p2p/complete/client", win, taker.token).status;
    };
    for (const Step step : match.steps) {
      switch (step) {
        case kOwnAdd:
        case kOwnComplete:
          // All takers finish a step before the next begins, so with two of them both own matches
          // are open at once.
          for (const StandIn::Account* taker : match.takers) {
            ASSERT_EQ(own(step, *taker), 200) << "step " << step << " by " << taker->username;
          }
          break;
        // Unranked, so that any change of elo can only come from the own match.
        case kAdd: ASSERT_EQ(Add(tid, false, server), 200); break;
        case kComplete:
          // By now an own match of the same id may be finished, or both players may have begun
          // newer ones; neither may close or abandon this match.
          EXPECT_EQ(State(tid), R"(false false "")") << "only its server ends the server's match";
          ASSERT_EQ(Complete(tid, "bob", server), 200);
          break;
      }
    }

    EXPECT_EQ(change(before[0], tally(ann)), match.ann);
    EXPECT_EQ(change(before[1], tally(bob)), match.bob);
    EXPECT_EQ(change(before[2], tally(cat)), match.cat);
    // Ann is listed first though she lost, as the list keeps the order of Add. The text is the
    // same in all cases: what an own match paid never appears in the server's.
    EXPECT_EQ(Outcome(tid), "bob won; ann rank 2: 10 coins 40 xp; bob rank 1: 50 coins 100 xp; ");
  }

  // Nor can a player end a server's match that he has no own match of that id for.
  ASSERT_EQ(Add("open", false, server), 200);
  EXPECT_EQ(
      services.Post("/accounts/matches/p2p/complete/client", R"({"tid":"open","winner":"ann"})", ann.token).status,
      404);
  EXPECT_EQ(services.Get("/accounts/matches/open", ann.token).json["completed"].AsBool(), false);
}

// A database from before the two books: a match against the computer becomes its one player's own, any other the
// match server's, each as it stood.
TEST_F(StandInMatches, AnOlderDatabaseKeepsItsMatches) {
  // Taken before the stop, because the amount that new accounts start with is not fixed here and
  // the checks at the end need it as their base.
  const std::int64_t start_coins = services.Record(ann)["coins"].AsInteger().value();
  services.Stop();
  // Puts the older schema in place while the process is stopped, with tables dropped before those
  // they refer to. The text passes through fmt, so {0} is ann, {1} is bob, and the braces of the
  // JSON are doubled. It leaves three matches: an open ranked duel, an open solo of ann's that
  // pays 5, and one already given up.
  services.Sql(fmt::format(R"(
    DROP TABLE challenge_matches; DROP TABLE abandoned_matches; DROP TABLE match_players; DROP TABLE matches;
    CREATE TABLE matches (
      tid TEXT PRIMARY KEY, mode TEXT NOT NULL, ranked INTEGER NOT NULL, started INTEGER NOT NULL,
      ended INTEGER NOT NULL DEFAULT 0, winner TEXT NOT NULL DEFAULT '');
    CREATE TABLE match_players (
      tid TEXT NOT NULL REFERENCES matches, user_id TEXT NOT NULL REFERENCES users,
      coins INTEGER NOT NULL DEFAULT 0, xp INTEGER NOT NULL DEFAULT 0, elo INTEGER NOT NULL DEFAULT 0,
      PRIMARY KEY (tid, user_id));
    CREATE INDEX matches_of_user ON match_players (user_id);
    CREATE INDEX open_matches ON matches (started) WHERE ended = 0;
    CREATE TABLE abandoned_matches (tid TEXT PRIMARY KEY REFERENCES matches);
    CREATE TABLE challenge_matches (tid TEXT PRIMARY KEY REFERENCES matches, rewards TEXT NOT NULL);
    INSERT INTO matches VALUES ('duel', '', 1, unixepoch(), 0, ''), ('solo', 'casual', 0, unixepoch(), 0, ''),
                               ('lost', '', 0, unixepoch() - 60, unixepoch(), '');
    INSERT INTO match_players (tid, user_id) VALUES ('lost', '{1}'), ('lost', '{0}'), ('solo', '{0}'),
                                                    ('duel', '{1}'), ('duel', '{0}');
    INSERT INTO abandoned_matches VALUES ('lost');
    INSERT INTO challenge_matches VALUES ('solo', '{{"winner": {{"qxl": 5}}}}');
  )",
                           ann.id, bob.id));
  services.Start();

  // Bob comes first because his row was inserted first; the conversion has to keep that order.
  EXPECT_EQ(Outcome("duel"), " won; bob rank 1: 0 coins 0 xp; ann rank 1: 0 coins 0 xp; ");
  EXPECT_EQ(services.Get("/accounts/matches/lost", ann.token).json["abandoned"].AsBool(), true);
  // The solo match has left the match server's book, so it is found neither here nor by the
  // server's report below, only by ann's own.
  EXPECT_EQ(services.Get("/accounts/matches/solo", ann.token).status, 404);
  EXPECT_EQ(Complete("duel", "bob", server), 200);
  EXPECT_EQ(Complete("lost", "ann", server), 200);
  EXPECT_EQ(Complete("solo", "ann", server), 404);
  const auto own_win = R"({"tid":"solo","winner":"ann"})";
  EXPECT_EQ(services.Post("/accounts/matches/p2p/complete/client", own_win, bob.token).status, 404);
  EXPECT_EQ(services.Post("/accounts/matches/p2p/complete/client", own_win, ann.token).status, 200);
  // Ann loses "duel" and wins "lost" and "solo". Only the duel is ranked, so her rating moves
  // once, by 16.
  EXPECT_EQ(Standing(ann), "3 played, 2 won, 1 lost, 984");
  EXPECT_EQ(Standing(bob), "2 played, 1 won, 1 lost, 1016");
  // 10 for losing the duel, 50 for winning "lost", and the 5 that the solo match had stored as its
  // own reward.
  EXPECT_EQ(services.Record(ann)["coins"].AsInteger().value() - start_coins, 10 + 50 + 5);
  EXPECT_EQ(services.Record(bob)["coins"].AsInteger().value() - start_coins, 50 + 10);
}

// Uses assets of its own and no starting coins, so that what an account holds is exactly what the
// rewards paid.
class StandInRewards : public testing::Test {
 protected:
  // Runs while services is being initialised and fills the folder before the process starts. The
  // variant "plain" is the default without being the first, and "broken" mixes valid coins and a
  // card with a deck that does not exist.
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

  // Always signed by ann, whoever is to receive the reward, so naming another account tests a
  // claim on someone else's behalf.
  int Gain(const std::string& reward, const StandIn::Account& for_whom) {
    const auto body = fmt::format(R"({{"reward":"{}"}})", reward);
    return services.Post("/accounts/users/rewards/gain/" + for_whom.id, body, ann.token).status;
  }

  std::string Owned(const char* key) { return services.Record(ann)[key].Dump(); }

  // Has to be declared before services, whose initialiser calls WriteAssets and writes into this
  // folder.
  TempDir assets;
  StandIn services{R"({"StandIn": {"start_coins": 0}, "GameplayData": {"starter_decks": ["red", "blue"]}})",
                   WriteAssets()};
  StandIn::Account ann = services.Register("ann");
};

TEST_F(StandInRewards, ALevelPaysOnceAndARepeatingRewardEachTime) {
  // The elements of a braced list are evaluated from left to right, so the 409 surely belongs to
  // the second claim of "ford".
  EXPECT_THAT((std::vector{Gain("ford", ann), Gain("ford", ann), Gain("daily", ann), Gain("daily", ann)}),
              ElementsAre(200, 409, 200, 200));
  // Twice 5 from "daily" and 100 from "ford", whose file names no amount of coins.
  EXPECT_EQ(Owned("coins"), "110");
  EXPECT_EQ(Owned("xp"), "7");
  EXPECT_EQ(Owned("cards"), R"([{"tid":"imp","variant":"plain","quantity":1}])");
  EXPECT_EQ(Owned("packs"), R"([{"tid":"p","variant":"","quantity":1}])");
  // "daily" paid twice but is listed once.
  EXPECT_EQ(Owned("rewards"), R"(["ford","daily"])");
}

TEST_F(StandInRewards, APlayerGetsOneStarterDeckWithItsCards) {
  EXPECT_EQ(Gain("red", ann), 200);
  // Refused though "blue" itself was never claimed: one starter deck rules out the others.
  EXPECT_EQ(Gain("blue", ann), 409);
  EXPECT_EQ(Owned("cards"),
            R"([{"tid":"imp","variant":"plain","quantity":2},{"tid":"owl","variant":"plain","quantity":1}])");
  const std::vector<JsonValue> decks = services.Record(ann)["decks"].Items();
  ASSERT_EQ(decks.size(), 1u);
  EXPECT_EQ(decks[0]["hero"]["tid"].ToText(), "brenna");
  // The deck keeps its three entries, with "imp" twice, while the collection above merges them
  // into a quantity of 2.
  EXPECT_EQ(decks[0]["cards"].Items().size(), 3u);
}

TEST_F(StandInRewards, ARefusedRewardChangesNothing) {
  EXPECT_EQ(Gain("ford", services.Register("bob")), 403);
  EXPECT_EQ(Gain("unknown", ann), 404);
  EXPECT_EQ(Gain("broken", ann), 404);
  // The 5 coins of "broken" are valid, but its missing deck refuses the reward as a whole.
  EXPECT_EQ(Owned("coins"), "0");
  // 47 below the largest 32-bit signed integer, 2147483647. The 100 coins of "ford" would pass it,
  // so the claim is refused and neither its card nor its entry among the rewards may remain.
  services.Sql("UPDATE users SET coins = 2147483600");
  EXPECT_EQ(Gain("ford", ann), 400);
  EXPECT_EQ(Owned("cards") + Owned("rewards"), "[][]");
}

}  // namespace
}  // namespace DravikEngine::Testing
