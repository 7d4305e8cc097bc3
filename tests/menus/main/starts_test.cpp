// The ways from the main menu into a match that go through the matchmaker, against the stand-in and a match server.
#include <gtest/gtest.h>

#include "client/game_client.h"
#include "config/settings.h"
#include "matchmaking/game_client_matchmaker.h"
#include "menus/main_menu.h"
#include "support/menu/menu_fixture.h"
#include "support/menu/online.h"
#include "support/server/match_server.h"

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
