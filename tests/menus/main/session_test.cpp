// A session that the back end ends from elsewhere, in the real game against the stand-in: the game signs out, says
// why, and asks for the password. An outage ends nothing, and a match in play is played to its end first.
#include <gtest/gtest.h>

#include "accounts/authenticator.h"
#include "base/text.h"
#include "client/game_client.h"
#include "config/settings.h"
#include "engine/io/key_value_store.h"
#include "match/data/content_data.h"
#include "net/matchmaking_messages.h"
#include "support/io/scripted_http_server.h"
#include "support/menu/menu_fixture.h"
#include "support/menu/online.h"
#include "support/server/match_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;
using Testing::StandIn;
using Testing::TestClient;

constexpr const char* kNewPassword = "a new secret";
constexpr const char* kEnded =
    "Your sign-in has ended, perhaps because your password was changed, so please sign in again.";
// Just past the first keep-alive, which goes five minutes after a sign-in.
constexpr double kPastTheKeepAlive = 301;

// Another sign-in of the account gives it a new password, which keeps only that sign-in.
void ChangeFromTheProfile(const StandIn& services, const StandIn::Account& account) {
  // The request carries the token from Register, while the game got its own through the form. So
  // the sign-in that survives is this one, and the game's is dropped.
  const std::string change =
      fmt::format(R"({{"password_previous": "{}", "password_new": "{}"}})", account.password, kNewPassword);
  ASSERT_EQ(services.Post("/accounts/users/password/edit", change, account.token).status, 200);
}

// Which keeps no sign-in at all.
void ResetByTheMailedCode(const StandIn& services, const StandIn::Account& account) {
  services.Post("/accounts/users/password/reset", fmt::format(R"({{"email": "{}"}})", account.email));
  // The code stands on the last line of the mail. Trimming first keeps a closing line break from
  // yielding an empty last piece.
  const std::string code = Text::Split(Text::Trim(services.Mails(account.email).back()), '\n').back();
  const std::string reset =
      fmt::format(R"({{"email": "{}", "code": "{}", "password": "{}"}})", account.email, code, kNewPassword);
  ASSERT_EQ(services.Post("/accounts/users/password/reset/confirm", reset).status, 200);
}

// The two steps that the table of cases points to are public, because a test class derived from
// this one can't form a pointer such as &SessionEnd::OpenTheProfile to a protected member.
class SessionEnd : public Testing::MenuTest {
 public:
  // What the game may do next, and hear from the back end. The first runs in large steps of the game's clock.
  void WaitForTheKeepAlive() { RunCoarsely(kPastTheKeepAlive); }
  void OpenTheProfile() {
    Click("profile_button");
    loop.RunFor(1);
  }

 protected:
  // As a player does, so that the form knows him again.
  StandIn::Account SignInByForm(const std::string& name) {
    // Registering touches only the back end. The game gets a sign-in of its own from the form,
    // separate from the token in the returned account.
    const StandIn::Account account = services.Register(name);
    LoadScene("LoginMenu");
    WaitForTheForm();
    Type("login_user", name);
    Type("login_password", account.password);
    Click("login_button");
    WaitForMenu();
    return account;
  }

  void RunCoarsely(double seconds) {
    // With frames of half a second, the 301 seconds up to the keep-alive take about 602 frames.
    // The usual frame time is put back afterwards, so that later clicks and fades run in fine
    // steps again.
    const double usual = std::exchange(loop.frame_time, 0.5);
    loop.RunFor(seconds);
    loop.frame_time = usual;
  }

  void WaitForTheForm() {
    WaitFor("login_button");
    Settle();
  }

  static bool StoresTokens() {
    // One token left is enough to count as stored, so a false result means that both are gone.
    return !KeyValueStore::GetString("dravik_access_token").empty() ||
           !KeyValueStore::GetString("dravik_refresh_token").empty();
  }

  void Await(const char* what, const std::function<bool()>& done) {
    // An exception ends the whole test, even from a nested helper, where a failed ASSERT would
    // only leave the helper.
    if (!Testing::RunSlowlyUntil(loop, done)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
  }
};

TEST_F(SessionEnd, ASignInEndedElsewhereOpensTheFormThatSaysWhy) {
  // Each case pairs a way to end the sign-in with the way the game finds out: the keep-alive that
  // it sends by itself, or a request that the player causes by opening the profile.
  const struct {
    const char* player;
    void (*end)(const StandIn&, const StandIn::Account&);
    void (SessionEnd::*next)();
  } cases[] = {
      {"ann", ChangeFromTheProfile, &SessionEnd::WaitForTheKeepAlive},
      {"bob", ResetByTheMailedCode, &SessionEnd::OpenTheProfile},
  };
  for (const auto& [player, end, next] : cases) {
    SCOPED_TRACE(player);
    const StandIn::Account account = SignInByForm(player);
    end(services, account);
    EXPECT_TRUE(Authenticator::Get()->IsConnected()) << "nothing has told the game yet";
    (this->*next)();
    WaitForTheForm();
    Screenshot(fmt::format("sign_in_ended_{}", player));
    Resize(960, 540);
    Settle();
    Screenshot(fmt::format("sign_in_ended_{}_small", player));
    Resize(1920, 1080);

    EXPECT_EQ(TextOf("error_msg"), kEnded);
    // The name is filled in and the focus is on the password, so the new password is all that has
    // to be typed below to get back in.
    EXPECT_EQ(TextOf("login_user"), player);
    EXPECT_TRUE(Find<Input>("login_password").IsFocused());
    EXPECT_FALSE(Authenticator::Get()->IsSignedIn());
    EXPECT_FALSE(StoresTokens());
    Type("login_password", kNewPassword);
    Click("login_button");
    WaitForMenu();
    // Signing out leaves the next player of the table a game without a session.
    Click("play_panel/sign_out");
    WaitForTheForm();
  }
}

TEST_F(SessionEnd, AnOutageKeepsTheSessionAndItsRefreshGoesOnUntilItPasses) {
  SignInByForm("ann");
  Testing::ScriptedHttpServer down;
  // Every request now fails with 503, which says that the service is down and not that the sign-in
  // is invalid, so the session has to be kept.
  down.On("*", {503, R"({"error": "Service Unavailable"})"});
  Settings::Overlay(fmt::format(R"({{"NetworkData": {{"api_url": "{}", "api_https": false}}}})", down.Address()));
  WaitForTheKeepAlive();
  const int tries = down.Count("/auth/refresh");
  EXPECT_GE(tries, 1);
  RunCoarsely(30);

  // Three more tries in 30 seconds mean that the refresh is repeated far more often than the
  // five-minute keep-alive.
  EXPECT_GE(down.Count("/auth/refresh"), tries + 3) << "it keeps trying";
  EXPECT_EQ(loop.SceneName(), "Menu");
  EXPECT_TRUE(Authenticator::Get()->IsSignedIn());
  EXPECT_TRUE(StoresTokens());
  services.PointSettingsHere();
  // Nobody clicks anything here: the next try of the running refresh has to restore the connection
  // by itself.
  ASSERT_TRUE(loop.RunUntil([] { return Authenticator::Get()->IsConnected(); }, 30));
  EXPECT_EQ(loop.SceneName(), "Menu");
}

TEST_F(SessionEnd, AMatchInPlayGoesOnToItsEndAndThenTheFormOpens) {
  // A turn of 600 seconds outlasts the 301 that the test waits for the keep-alive, so no turn runs
  // out meanwhile. The delay below likewise keeps the computer from taking bob's place.
  const Testing::MatchServer server(services, R"({"GameplayData": {"turn_duration": 600}})");
  Settings::Overlay(R"({"GameplayData": {"aiDelayForMatchMaking": [600, 600]}})");
  const StandIn::Account ann = SignInByForm("ann");
  TestClient bob(services.Register("bob"));
  bob.Connect();
  Await("a connection", [&] { return bob.IsConnected(); });
  const Routine bob_searches = bob.KeepAskingForMatch("group1");
  Click("quick_match");
  ASSERT_TRUE(loop.RunInRealTimeUntil([] { return GameClient::Get(); }));
  bob_searches.Stop();
  // The repeated searches have left answers in the inbox. Emptying it before asking once more lets
  // the first entry below be read as the current match's.
  bob.inbox.clear();
  bob.AskForMatch("group1", true);
  Await("the matchmaker", [&] { return !bob.Received<MatchmakingResult>("matchmaking").empty(); });
  bob.Join(bob.Received<MatchmakingResult>("matchmaking")[0].game_uid);
  Await("a seat", [&] { return bob.Seat().has_value(); });
  bob.SendSettings(UserDeckData(*DeckData::Get("starter_ember")), GameMode::Ranked);
  Testing::WaitForOnlineMatch(loop);

  ChangeFromTheProfile(services, ann);
  // The keep-alive now fails in the middle of the match. The game drops the session and its tokens
  // at once, but leaves the match and its connection alone.
  WaitForTheKeepAlive();
  EXPECT_FALSE(Authenticator::Get()->IsSignedIn());
  EXPECT_FALSE(StoresTokens());
  EXPECT_TRUE(GameClient::Get() && GameClient::Get()->IsReady()) << "the match plays on";

  bob.Command(GameAction::Resign);
  Await("the end", [] { return GameClient::Get()->GetGameData()->HasEnded(); });
  WaitFor("Continue");
  // These two seconds give the form time to appear too early. It may open only after Continue, in
  // place of the menu.
  loop.RunFor(2);
  EXPECT_TRUE(ShowsText("Victory"));
  EXPECT_FALSE(IsShown("login_button"));
  Click("Continue");
  WaitForTheForm();
  EXPECT_EQ(TextOf("error_msg"), kEnded);
  EXPECT_EQ(TextOf("login_user"), "ann");
}

}  // namespace
}  // namespace DravikEngine::UI
