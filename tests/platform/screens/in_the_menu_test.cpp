#include <gmock/gmock.h>

#include "accounts/api_client.h"
#include "engine/io/key_value_store.h"
#include "support/menu/menu_fixture.h"

namespace DravikEngine::Testing {
namespace {

class TournamentsInTheMenu : public MenuTest {
 protected:
  // Leaves the overlay open on the list of tournaments.
  void SignInToThePlatform(const StandIn::Account& account) {
    Click("play_panel/Tournaments");
    WaitFor("platform_form");
    Type("platform_email", account.email);
    Type("platform_password", account.password);
    PressKey(Key::Return);
    WaitFor("Squire's Trial");
  }

  // What the overlay shows the game account now signed in: its own sign-in form, or a list of another's.
  bool AsksToSignIn() {
    Click("play_panel/Tournaments");
    if (!loop.RunUntil([&] { return IsShown("platform_form") || IsShown("Squire's Trial"); })) return false;
    Settle();
    return IsShown("platform_form");
  }
};

TEST_F(TournamentsInTheMenu, ThePlayersVictoriesAreTheScore) {
  const StandIn::Account ann = SignIn("ann");
  services.Sql(
      "UPDATE users SET victories = 23; INSERT INTO user_rewards SELECT id, 'starter_ember', 'starter_deck' FROM "
      "users");
  OpenMenu();
  SignInToThePlatform(ann);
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

// The platform's sign-in opens a wallet, and a score would be filed under it.
TEST_F(TournamentsInTheMenu, ThePlatformSignInEndsWithTheGameAccountThatMadeIt) {
  const StandIn::Account ann = SignIn("ann");
  const StandIn::Account bob = services.Register("bob");
  OpenMenu();
  SignInToThePlatform(ann);
  Click("tournament_overlay/back");
  Click("play_panel/sign_out");
  WaitFor("login_button");
  Settle();
  EXPECT_FALSE(KeyValueStore::HasKey("Token"));

  Type("login_user", "bob");
  Type("login_password", bob.password);
  Click("login_button");
  WaitForMenu();
  EXPECT_TRUE(AsksToSignIn());
}

// As when the first account's session ran out, and the login form signed in the second.
TEST_F(TournamentsInTheMenu, AnotherGameAccountNeverUsesAStoredPlatformSignIn) {
  const StandIn::Account ann = SignIn("ann");
  OpenMenu();
  SignInToThePlatform(ann);
  Click("tournament_overlay/back");
  SignIn("bob");
  OpenMenu();
  EXPECT_TRUE(AsksToSignIn());
  EXPECT_FALSE(KeyValueStore::HasKey("Token"));
}

// A new password signs out of the platform whoever knew the old one, the game that changed it too.
TEST_F(TournamentsInTheMenu, ARefusedPlatformSignInIsExplainedAndOfferedAgain) {
  const StandIn::Account ann = SignIn("ann");
  OpenMenu();
  SignInToThePlatform(ann);
  Click("tournament_overlay/back");
  const std::string change =
      fmt::format(R"({{"password_previous": "{}", "password_new": "a new secret"}})", ann.password);
  ASSERT_EQ(services.Post("/accounts/users/password/edit", change, ApiClient::Get()->AccessToken()).status, 200);

  EXPECT_TRUE(AsksToSignIn());
  EXPECT_EQ(TextOf("platform_form/message"), "Your Pellora sign-in has ended. Please sign in again.");
  Screenshot("tournaments_sign_in_ended");
  Type("platform_email", ann.email);
  Type("platform_password", "a new secret");
  PressKey(Key::Return);
  WaitFor("Squire's Trial");
  EXPECT_TRUE(ApiClient::Get()->IsConnected());
}

}  // namespace
}  // namespace DravikEngine::Testing
