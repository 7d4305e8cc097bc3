#include <gmock/gmock.h>

#include "support/menu/menu_fixture.h"

namespace DravikEngine::Testing {
namespace {

class TournamentsInTheMenu : public MenuTest {};

TEST_F(TournamentsInTheMenu, ThePlayersVictoriesAreTheScore) {
  const StandIn::Account ann = SignIn("ann");
  services.Sql(
      "UPDATE users SET victories = 23; INSERT INTO user_rewards SELECT id, 'starter_ember', 'starter_deck' FROM "
      "users");
  OpenMenu();
  Click("play_panel/Tournaments");
  WaitFor("platform_form");
  Type("platform_email", ann.email);
  Type("platform_password", ann.password);
  PressKey(Key::Return);
  WaitFor("Squire's Trial");
  Screenshot("tournaments_in_the_menu");

  Click("Squire's Trial/Leaderboard");
  for (const char* button : {"tournament_overlay/leaderboard/Join", "tournament_overlay/leaderboard/Submit score"}) {
    WaitFor(button);
    Click(button);
  }
  loop.RunFor(2);
  EXPECT_THAT(services.Sql("SELECT score FROM tournament_scores"), testing::ElementsAre("23"));
  Click("play_panel/Tournaments");
  WaitFor("Squire's Trial/Submit score");
}

}  // namespace
}  // namespace DravikEngine::Testing
