// The tournament overlay, driven by pointer and keys.
#include <gmock/gmock.h>

#include <utility>

#include "base/text.h"
#include "engine/io/application.h"
#include "engine/io/key_value_store.h"
#include "platform/keyboard.h"
#include "platform/mini_game.h"
#include "platform/minigame_controller.h"
#include "platform/tournament_card.h"
#include "startup/deep_links.h"
#include "support/screen/screen_fixture.h"
#include "support/services/ask.h"
#include "support/services/scripted_services.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

using API_Service::ApiServices;
using API_Service::MiniGame::MiniGame;
using testing::ElementsAre;

class OverlayTest : public ScreenTest {
 protected:
  // The button stands in for the game, which hands the overlay a score; 12 is the score all tests
  // here submit.
  void LoadOverlay() {
    Load(R"(Item {
      Button { text: "Hand over"; onClicked: overlay.ShowPanelForSetScore(12) }
      TournamentOverlay { id: overlay }
    })");
  }

  void Open() {
    // A scene that is already loaded is kept, so a test can load a different one before it calls
    // Open.
    if (!MinigameController::Instance) LoadOverlay();
    Click("Hand over");
    loop.RunFor(2);
  }

  // Clicks, and lets the request and the pause after it end.
  void Do(const Target& target) {
    Click(target);
    loop.RunFor(2);
  }

  std::vector<std::string> Cards() {
    std::vector<std::string> names;
    for (auto* card : Find("overlay").FindAll<TournamentDataController>()) {
      // Inactive cards are still found in the tree and have to be skipped, or names from an
      // earlier list could be counted.
      if (card->IsActive()) names.push_back(card->DetailData.Name);
    }
    return names;
  }

  std::string Fact(const std::string& id) { return TextOf(id + "/value"); }
};

class OverlayWithStandIn : public OverlayTest {
 protected:
  // Signs in past the overlay, and gives the token.
  std::string TokenOf(const StandIn::Account& account) {
    // MiniGame remembers this sign-in, so the overlay opens as the account of the latest call.
    Ask<API_Service::MiniGame::Auth::LoginNoCaptcha::LoginNoCaptchaData>(loop, MiniGame::LoginNoCaptcha, account.email,
                                                                         account.password);
    return MiniGame::GetToken();
  }

  void SignInByForm(const std::string& password) {
    Type("platform_email", ann.email);
    Type("platform_password", password);
    Do("Sign in");
  }

  void LaunchWith(const std::string& token) {
    // The link is set before the manager that handles it is spawned. The token stands between
    // other parameters, one of them without a value, and must still be found.
    Application::launch_url = "dravik://open?from=web&token=" + token + "&odd";
    loop.Spawn<ProcessDeepLinkMngr>();
  }

  StandIn services{R"({"StandIn": {"start_usdt": 1000, "start_zkt": 100}})"};
  // Declared after services, because the account is registered there.
  StandIn::Account ann = services.Register("ann");
};

TEST_F(OverlayWithStandIn, SignsInByFormAndRemembersTheToken) {
  Open();
  // The score is stored at the hand-over, before anyone has signed in. The key is spelled as the
  // code stores it.
  EXPECT_EQ(KeyValueStore::GetInt("cuurentScore"), 12);
  Click("Create an account");
  EXPECT_THAT(opened_urls, ElementsAre(testing::EndsWith("/cards/register")));
  // Swaps in an opener that fails and keeps the recording one, which is put back below.
  const auto opener = std::exchange(Application::url_opener, [](const std::string&) { return false; });
  Click("Create an account");
  EXPECT_TRUE(ShowsText("no web browser was found"));
  Application::url_opener = opener;
  SignInByForm("not the password");
  EXPECT_TRUE(ShowsText("UserName or Password is wrong. please try Again"));
  Screenshot("tournaments_form");

  SignInByForm(ann.password);
  EXPECT_FALSE(IsShown("platform_form"));
  EXPECT_EQ(Cards().size(), 4);
  // Neither the password nor the token may reach the log.
  EXPECT_FALSE(log.Contains(ann.password) || log.Contains(MiniGame::GetToken()));

  // Together with closing the store and loading the overlay anew, this acts out a restart: the
  // token has to come from what was saved.
  ApiServices::Reset();
  KeyValueStore::Close();
  LoadOverlay();
  Open();
  EXPECT_EQ(Cards().size(), 4);

  Click("Sign out");
  Open();
  EXPECT_TRUE(IsShown("platform_form"));
}

TEST_F(OverlayWithStandIn, TheLaunchLinksTokenReplacesAStoredOne) {
  const std::string link_token = TokenOf(services.Register("bob"));
  // Signing in ann last makes hers the stored token, which the link's token then has to beat.
  TokenOf(ann);
  LaunchWith(link_token);
  // Arrives after the launch link and must not take its place; the leaderboard still names bob.
  Application::onDeepLink("dravik://open?token=of-a-later-link");
  Open();
  Do("Ember Cup/Leaderboard");
  EXPECT_EQ(TextOf("own_name"), "bob");
  EXPECT_FALSE(log.Contains(link_token));
}

TEST_F(OverlayWithStandIn, ARefusedLinkTokenDoesNotLockThePlayerOut) {
  LaunchWith("expired");
  Open();
  // The token from the form has to win over the refused one from the link, or the list would stay
  // out of reach.
  SignInByForm(ann.password);
  EXPECT_EQ(Cards().size(), 4);
}

TEST_F(OverlayWithStandIn, JoinsWhatTheWalletCanPayAndSubmitsOnce) {
  TokenOf(ann);
  Open();
  Click("The Dragon's Hoard/Join");
  // Half a second falls inside the pause: the card already shows its cross, and the notice about
  // money comes after it.
  loop.RunFor(0.5);
  EXPECT_TRUE(IsShown("The Dragon's Hoard/cross"));
  EXPECT_FALSE(IsShown("no_money"));
  loop.RunFor(1);
  Screenshot("tournaments_no_money");
  Click("no_money/close");

  Do("Ember Cup/Join");
  EXPECT_FALSE(IsShown("Ember Cup/Join"));
  Screenshot("tournaments_list");
  Do("Ember Cup/Submit score");
  // A second submission must leave a single row with 12 in the table.
  Do("Ember Cup/Submit score");
  EXPECT_TRUE(IsShown("Ember Cup/tick"));
  EXPECT_THAT(services.Sql("SELECT score FROM tournament_scores"), ElementsAre("12"));
}

TEST_F(OverlayWithStandIn, TheLeaderboardShowsTheBestThreeAndThePlayerBelowThem) {
  for (const auto& [name, score] : {std::pair{"Brenna", 40}, {"Oswin_the_Elder", 31}, {"Ysolde", 17}}) {
    const StandIn::Account rival = services.Register(name);
    TokenOf(rival);
    // Writes the score straight into the table, without joining. The season is the number of whole
    // 28-day periods since the epoch, and 2 is the id of the Ember Cup.
    services.Sql(
        fmt::format("INSERT INTO tournament_scores (season, tournament, user_id, score) "
                    "VALUES (unixepoch() / (28 * 86400), 2, '{}', {})",
                    rival.id, score));
  }
  // Signing in the rivals has left the last of them active, so ann has to be signed in again.
  TokenOf(ann);
  Open();
  Do("Ember Cup/Leaderboard");
  Do("leaderboard/Join");
  Do("leaderboard/Submit score");
  // Submitting from the leaderboard closes the whole overlay, so it is opened again to see the
  // result.
  EXPECT_FALSE(IsShown("tournament_overlay"));

  Open();
  Do("Ember Cup/Leaderboard");
  Screenshot("tournaments_leaderboard");
  EXPECT_EQ(TextOf("first/name") + TextOf("first/score") + TextOf("third/name"), "Brenna40Ysolde");
  // 12 is below Ysolde's 17, which makes rank 4. The entry took 5 of 1000 USDT and 10 of 100 ZKT.
  EXPECT_THAT((std::array{Fact("own_rank"), Fact("own_score"), Fact("own_usdt"), Fact("own_zkt")}),
              ElementsAre("4", "12", "995", "90"));
  EXPECT_EQ(Fact("price"), "5 USDT + 10 ZKT");
  // The trailing spaces are part of the text the overlay builds.
  EXPECT_EQ(Fact("first_prize"), "50% USDT  + 120 ZKT  ");
  EXPECT_THAT(Fact("ends"), testing::EndsWith(" 00:00:00"));

  Click("All tournaments");
  Do("Squire's Trial/Leaderboard");
  Screenshot("tournaments_leaderboard_empty");
  // This board has no scores, so the podium and the own rank shown for the Ember Cup must be gone.
  EXPECT_TRUE(IsShown("nobody"));
  EXPECT_FALSE(IsShown("first"));
  EXPECT_EQ(Fact("own_rank") + Fact("own_score"), "");
  EXPECT_EQ(Fact("first_prize"), "30 ZKT  ");
}

class OverlayWithScript : public OverlayTest, public ScriptedServices {
 protected:
  // A stored token lets the overlay skip the form. Its "&" has a meaning in a URL, so a page
  // opened without escaping would show. The "*" reply serves each path that has none of its own.
  OverlayWithScript() {
    KeyValueStore::SetString("Token", "a&b");
    server.On("*", {200, R"({"result": []})"});
    server.On("/platform/users/profile/me", {200, R"({"result": {"id": 41, "name": "ann"}})"});
    server.On("/platform/users/tournaments/own/last-id", {200, R"({"result": "55"})"});
  }

  // A caller that passes its own extra fields replaces the default, so it has to give the game_id
  // too.
  static std::string Row(int id, std::string_view name, std::string_view more = R"("game_id": 1)") {
    return fmt::format(R"({{"id": {}, "name": "{}", "description": "Tournament number {}.", {}}})", id, name, id, more);
  }

  void List(const std::vector<std::string>& rows) {
    server.On("/platform/front/tournaments/running",
              {200, fmt::format(R"({{"result": {{"data": [{}]}}}})", Text::Join(rows, ","))});
  }
};

TEST_F(OverlayWithScript, EachListShowsThisGamesTournamentsOnceAndNothingOfTheLastList) {
  // One card and two cards have views of their own; other counts, zero included, use any_cards.
  // The second list has two rows named "A" and shows one card, and the third drops the row of game
  // 2.
  const struct {
    std::vector<std::string> rows;
    std::string view;
    std::vector<std::string> cards;
  } lists[] = {
      {{Row(1, "A"), Row(2, "B"), Row(3, "C"), Row(4, "D"), Row(5, "E")}, "any_cards", {"A", "B", "C", "D", "E"}},
      {{Row(1, "A"), Row(2, "B"), Row(3, "A")}, "two_cards", {"A", "B"}},
      {{Row(6, "Other", R"("game_id": 2)"), Row(7, "F", R"("game_id": 1, "entry_price": "{\"usdt\":{\"amount\":3}}")")},
       "one_card",
       {"F"}},
      {{Row(3, "C"), Row(2, "B"), Row(1, "A")}, "any_cards", {"C", "B", "A"}},
      {{}, "any_cards", {}},
  };
  for (const auto& list : lists) {
    List(list.rows);
    // Opens the same overlay again, so whatever the last list left behind would turn up in
    // Cards().
    Open();
    Screenshot(fmt::format("tournaments_{}", list.cards.size()));
    EXPECT_TRUE(IsShown(list.view));
    EXPECT_EQ(Cards(), list.cards);
    EXPECT_EQ(ShowsText("No tournament is running"), list.cards.empty());
    // Joining changes the state of the last card, which the next list must not inherit.
    if (!list.cards.empty()) Do(list.cards.back() + "/Join");
    Click("tournament_overlay/back");
  }
  // Id 5 is found in the first list alone, so a repeated request would be seen here.
  EXPECT_EQ(server.Count("POST /platform/users/tournaments/5/join"), 1);
  // The first hand-over has to learn the user's id, and asks twice.
  EXPECT_EQ(server.Count("/platform/users/profile/me"), std::size(lists) + 1);
}

TEST_F(OverlayWithScript, AScoreThatIsRefusedOrCannotBeSignedShowsTheCross) {
  List({Row(7, "A", R"("game_id": 1, "is_joined": true)")});
  Open();
  server.On("/platform/users/tournaments/own/set-score", {403});
  Do("A/Leaderboard");
  Do("leaderboard/Submit score");
  EXPECT_TRUE(IsShown("leaderboard/cross"));

  Click("All tournaments");
  // Without a GameId the score can't be signed. The config has to be set again for ApiServices to
  // use the change.
  Settings::Overlay(R"({"MiniGameConfig": {"GameId": ""}})");
  ApiServices::SetConfig(MiniGame::FindConfig());
  Do("A/Submit score");
  EXPECT_TRUE(IsShown("A/cross"));
  EXPECT_TRUE(log.Contains("No score is sent"));

  server.On("/platform/users/tournaments/own/last-id", {500});
  Do("A/Submit score");
  EXPECT_TRUE(log.Contains("GetLastScoreId - OnFinishedFail. tournamentId=7"));
  // One request, from the refused attempt. The unsigned score and the failed last-id both stop
  // before sending.
  EXPECT_EQ(server.Count("/platform/users/tournaments/own/set-score"), 1);
}

TEST_F(OverlayWithScript, ATokenRefusedWhileTheListIsOpenBringsBackTheForm) {
  List({Row(7, "A")});
  Open();
  // The list loaded with this token, so the refusal comes in the middle of use and must lead back
  // to the form with a reason.
  server.On("/platform/users/tournaments/7/join", {401, R"({"message": "Unauthenticated."})"});
  Do("A/Join");
  EXPECT_TRUE(IsShown("platform_form"));
  EXPECT_FALSE(IsShown("A/Join"));
  EXPECT_EQ(TextOf("platform_form/message"), "Your Pellora sign-in has ended. Please sign in again.");

  server.On("/platform/users/auth/login-no-captcha", {200, R"({"access_token": "fresh", "user": {"id": 41}})"});
  server.On("/platform/users/tournaments/7/join", {200, R"({"result": []})"});
  Type("platform_password", "the password");
  Do("Sign in");
  Do("A/Join");
  EXPECT_FALSE(IsShown("A/Join"));
  // The refused join and the one repeated after the new sign-in.
  EXPECT_EQ(server.Count("POST /platform/users/tournaments/7/join"), 2);
}

TEST_F(OverlayWithScript, ALateReplyIsNotTakenForAnotherTournaments) {
  List({Row(1, "A"), Row(2, "B")});
  Open();
  // The reply is held back until Release, so the join is still pending when the player moves on.
  server.On("/platform/users/tournaments/1/join", ScriptedReply::Silence());
  Do("A/Leaderboard");
  Do("leaderboard/Join");
  EXPECT_TRUE(IsShown("leaderboard/busy"));
  Click("All tournaments");
  server.On("/platform/users/tournaments/1/leaderboards", ScriptedReply::Silence());
  Do("A/Leaderboard");
  Click("All tournaments");
  Do("B/Leaderboard");

  // Answers both held requests, A's join and A's leaderboard, while B's leaderboard is on screen.
  server.Release({200, R"({"result": [{"user": {"name": "of A"}}]})"});
  loop.RunFor(2);
  EXPECT_FALSE(ShowsText("of A"));
  // B must still offer to join: the success belongs to A, whose own card shows it further down.
  EXPECT_TRUE(IsShown("leaderboard/Join"));
  Click("All tournaments");
  EXPECT_TRUE(IsShown("A/Submit score"));
}

TEST_F(OverlayWithScript, LeavingWhileItWaitsKeepsItClosed) {
  server.On("/platform/users/profile/me", ScriptedReply::Silence());
  Open();
  Click("tournament_overlay/back");
  // The reply to the profile request would go on to load the list, but the player has left.
  server.Release({200, R"({"result": {"id": 41}})"});
  loop.RunFor(2);
  EXPECT_FALSE(IsShown("tournament_overlay"));

  Open();
  // Takes the overlay away while its request is pending, so the reply finds no overlay to continue
  // in.
  Load("Item {}");
  server.Release({200, R"({"result": {"id": 41}})"});
  loop.RunFor(2);
  // Covers both halves: neither late reply has led to a request for the list.
  EXPECT_EQ(server.Count("/platform/front/tournaments/running"), 0);
}

TEST_F(OverlayWithScript, TheWebPagesOpenWithTheEscapedToken) {
  Settings::Overlay(R"({"platform_site_url": "https://platform.example"})");
  List({});
  Open();
  Click("Profile");
  Click("Wallet");
  // The token "a&b" is sent as a%26b; a bare "&" would end the parameter after "a".
  EXPECT_THAT(opened_urls,
              ElementsAre("https://platform.example/thirdparty-login?token=a%26b&redirect=/panel/profile",
                          "https://platform.example/thirdparty-login?token=a%26b&redirect=/panel/wallets"));
  EXPECT_FALSE(log.Contains("a%26b"));
}

TEST_F(OverlayWithScript, APageThatNoBrowserOpensIsNotASilentClick) {
  // A scene with a notification panel, loaded before Open, which then keeps it. The form is not on
  // screen here, so the message needs another place to appear.
  Load(R"(Item {
    Button { text: "Hand over"; onClicked: overlay.ShowPanelForSetScore(12) }
    TournamentOverlay { id: overlay }
    NotificationPanelView {}
  })");
  Application::url_opener = [](const std::string&) { return false; };
  List({});
  Open();
  Click("Wallet");
  Settle();
  EXPECT_TRUE(ShowsText("no web browser was found"));
}

TEST_F(OverlayWithScript, TheKeyboardTypesIntoItsFieldButStaysAwayOutsideBrowsers) {
  // Without a token the overlay opens on the form, where the input field is.
  KeyValueStore::DeleteKey("Token");
  Open();
  Click("platform_email");
  EXPECT_FALSE(IsShown("on_screen_keys"));

  // Opened directly, because clicking the field doesn't bring up the keys here.
  Find<KeyBoardGameManager>("on_screen_keys").OpenFor(Find<Input>("platform_email"));
  Frames(2);
  // The first erase meets an empty field and the second removes the "%". Shift still holds after
  // the number and symbol layouts, so "C" is a capital, and the result is aB7C@.
  for (const char* key : {"erase", "a", "Shift", "B", "123", "7", "#+=", "%", "erase", "ABC", "C", "@"}) {
    Click(std::string("keys/") + key);
  }
  Screenshot("tournaments_keyboard");
  Click("Done");
  EXPECT_EQ(TextOf("platform_email"), "aB7C@");
  EXPECT_FALSE(IsShown("on_screen_keys"));

  // With no connection at all the form still has to say something.
  server.Refuse();
  Do("Sign in");
  EXPECT_NE(TextOf("platform_form/message"), "");
}

}  // namespace
}  // namespace DravikEngine::Testing
