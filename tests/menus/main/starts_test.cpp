// The ways from the main menu into a match that go through the matchmaker, against the stand-in and a match server.
#include <gmock/gmock.h>

#include "client/game_client.h"
#include "config/settings.h"
#include "matchmaking/game_client_matchmaker.h"
#include "menus/main_menu.h"
#include "support/menu/menu_fixture.h"
#include "support/menu/online.h"
#include "support/server/match_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;
using Client::GameClientMatchmaker;

// Of a search in which nobody else asks.
constexpr double kSearchLimit = 3;
// Less than the time that the waiting panel takes to fade.
constexpr double kCancelBeforeTheLimit = 0.1;

class MatchStarts : public Testing::MenuTest {
 protected:
  MatchStarts() {
    Settings::Overlay(fmt::format(R"({{"GameplayData": {{"aiDelayForMatchMaking": [{0}, {0}]}}}})", kSearchLimit));
    SignIn("ann");
    OpenMenu();
  }

  // Runs until the matchmaker has the search, which only then begins to count.
  void Search(const Target& start) {
    Click(start);
    const auto searching = [] {
      const GameClientMatchmaker& matchmaker = *GameClientMatchmaker::Get();
      return matchmaker.IsMatchmaking() && matchmaker.IsConnected();
    };
    if (!loop.RunInRealTimeUntil(searching)) throw std::runtime_error("the search did not begin");
  }

  // Well past the limit, and then as long again for anything that it may have started.
  void OutwaitTheLimit() {
    loop.RunFor(kSearchLimit + 1);
    ASSERT_FALSE(loop.RunInRealTimeUntil([] { return GameClient::Get() != nullptr; }, 2));
  }

  std::size_t ComputerMatches() { return services.Sql("SELECT tid FROM challenge_matches").size(); }

  Testing::MatchServer server{services};
};

TEST_F(MatchStarts, ALoneQuickMatchFallsBackToTheComputerAndRegistersItsMatch) {
  Search("quick_match");
  loop.RunFor(kSearchLimit);
  Testing::WaitForOnlineMatch(loop);
  EXPECT_EQ(GameClient::game_settings.game_type, GameType::Solo);
  EXPECT_EQ(services.Sql("SELECT tid FROM challenge_matches"), std::vector{GameClient::game_settings.game_uid});
}

TEST_F(MatchStarts, ASearchCancelledJustBeforeItsLimitEndsThere) {
  Search("quick_match");
  loop.RunFor(kSearchLimit - kCancelBeforeTheLimit);
  Click("cancel_search");
  OutwaitTheLimit();
  EXPECT_TRUE(MainMenu::Get());
  EXPECT_EQ(ComputerMatches(), 0);
}

TEST_F(MatchStarts, ACodeSearchAfterAQuickOneEndsWithoutTheComputer) {
  Search("quick_match");
  Click("cancel_search");
  Settle();
  Click("join_code");
  Settle();
  Type("code_field", "abc");
  Search("join");
  EXPECT_EQ(GameClientMatchmaker::Get()->GetGroup(), "code_ABC");
  EXPECT_EQ(TextOf("matchmaking_panel/code"), "ABC");

  OutwaitTheLimit();
  EXPECT_FALSE(GameClientMatchmaker::Get()->IsMatchmaking());
  EXPECT_TRUE(ShowsText("No opponent was found in time."));
  EXPECT_EQ(ComputerMatches(), 0);
}

// A search that ends in the game, and the first request of the next player of its group at once after it.
struct EndedSearch {
  const char* name;
  const char* group;
  bool by_code;  // A code search that runs out of time; else a quick match that is cancelled.

  friend void PrintTo(const EndedSearch& search, std::ostream* out) { *out << search.name; }
};

class AnEndedSearch : public MatchStarts, public testing::WithParamInterface<EndedSearch> {
 protected:
  // Until the matchmaker has answered its first request: the server checks a connection's first request with the
  // account back end, and drops whatever else the connection sends meanwhile.
  void StartSearch() {
    const auto answered = std::make_shared<bool>(false);
    GameClientMatchmaker::Get()->onMatchmaking.Subscribe(
        [answered](const MatchmakingResult* result) { *answered = *answered || result; });
    Settle();
    if (GetParam().by_code) {
      Click("join_code");
      Settle();
      Type("code_field", "abc");
      Search("join");
    } else {
      Search("quick_match");
    }
    if (!loop.RunInRealTimeUntil([&] { return *answered; })) throw std::runtime_error("the matchmaker did not answer");
  }

  void EndSearch() {
    if (!GetParam().by_code) return Click("cancel_search");
    loop.RunFor(kSearchLimit + 1);
    EXPECT_TRUE(ShowsText("No opponent was found in time."));
  }

  // Until the matchmaker has answered a request of the game's connection sent after all before it, and with that
  // the list of everybody who waits.
  MatchmakingList WaitingNow() {
    auto waiting = std::make_shared<std::optional<MatchmakingList>>();
    auto& matchmaker = *GameClientMatchmaker::Get();
    matchmaker.onMatchmakingList.Subscribe([waiting](const MatchmakingList& list) { *waiting = list; });
    matchmaker.RefreshMatchmakingList();
    if (!loop.RunInRealTimeUntil([&] { return waiting->has_value(); })) throw std::runtime_error("no list came");
    return **waiting;
  }
};

// One who asked that long ago is paired with anyone of a rating close to his.
constexpr float kSecondsAsked = 5;

TEST_P(AnEndedSearch, IsMatchedByNobodyWhileOneThatGoesOnIs) {
  Testing::TestClient bob(services.Register("bob"));
  bob.Connect();
  ASSERT_TRUE(loop.RunInRealTimeUntil([&] { return bob.IsConnected(); }));
  const auto answers = [&] { return bob.Received<MatchmakingResult>("matchmaking"); };

  StartSearch();
  EndSearch();
  ASSERT_FALSE(GameClientMatchmaker::Get()->IsMatchmaking());
  EXPECT_THAT(WaitingNow().items, testing::IsEmpty());
  bob.AskForMatch(GetParam().group, false, kSecondsAsked);
  ASSERT_TRUE(loop.RunInRealTimeUntil([&] { return !answers().empty(); }));
  EXPECT_FALSE(answers()[0].success);
  EXPECT_EQ(answers()[0].players, 1);

  // Both go on searching, so both are matched, and with each other.
  Settings::Overlay(R"({"GameplayData": {"aiDelayForMatchMaking": [600, 600]}})");
  const Routine bob_searches = bob.KeepAskingForMatch(GetParam().group);
  StartSearch();
  ASSERT_TRUE(loop.RunInRealTimeUntil([&] { return !answers().empty() && answers().back().success; }));
  ASSERT_TRUE(loop.RunInRealTimeUntil([] { return !GameClientMatchmaker::Get()->IsMatchmaking(); }));
  EXPECT_EQ(GameClient::game_settings.game_uid, answers().back().game_uid);
  EXPECT_EQ(GameClient::game_settings.game_type, GameType::Multiplayer);
}

INSTANTIATE_TEST_SUITE_P(InTheGame, AnEndedSearch,
                         testing::Values(EndedSearch{"QuickMatchCancelled", "group1", false},
                                         EndedSearch{"CodeSearchOutOfTime", "code_ABC", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DuelGroup, IsTheSameOnBothSidesWhateverTheCase) {
  const struct {
    const char* one;
    const char* other;
    const char* group;
  } cases[] = {
      {"anna", "bob", "bob-anna"},
      {"Zoe", "adam", "Zoe-adam"},
      {"ann", "Ann", "ann-Ann"},
      {"bob", "bob2", "bob2-bob"},
  };
  for (const auto& [one, other, group] : cases) {
    EXPECT_EQ(MainMenu::DuelGroup(one, other), group) << one << " asks " << other;
    EXPECT_EQ(MainMenu::DuelGroup(other, one), group) << other << " asks " << one;
  }
}

}  // namespace
}  // namespace DravikEngine::UI
