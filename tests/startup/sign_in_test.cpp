// The three scenes that sign a player in, against the real stand-in.
#include <gmock/gmock.h>

#include <cstdlib>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/text.h"
#include "client/game_client.h"
#include "config/settings.h"
#include "engine/io/key_value_store.h"
#include "match/data/gameplay_data.h"
#include "net/dravik_network.h"
#include "services/api_services.h"
#include "support/io/loopback.h"
#include "support/io/scripted_http_server.h"
#include "support/menu/menu_fixture.h"
#include "support/menu/online.h"

namespace DravikEngine::Testing {
namespace {

using Client::GameClient;

class Login : public MenuTest {
 protected:
  // Any scene that ends up at the login form will do: "Intro" gets here by itself when nobody is
  // signed in.
  void OpenForm(const std::string& scene = "LoginMenu") {
    LoadScene(scene);
    WaitFor("login_button");
    Settle();
  }

  // All that is left of the game is its data folder.
  void CloseGame() {
    // The scene goes first, so that none of its objects is left to use the two clients when they
    // are removed. The frames run before the store is closed, and whatever loads next has to build
    // its state from the stored data.
    Load("Item {}");
    ApiClient::Get()->Remove();
    DravikNetwork::Get()->Remove();
    Frames();
    KeyValueStore::Close();
  }

  void WaitForText(const std::string& part) {
    // Throws because an ASSERT in a helper would only leave the helper, and the test would go on
    // clicking in the wrong state.
    if (!loop.RunUntil([&] { return ShowsText(part); })) throw std::runtime_error("never shown: " + part);
    Settle();
  }

  std::string MailedCode(const std::string& email) const {
    const std::string mail = services.Mails(email).back();
    // The code is the last line of the newest mail. Trimming comes first, since a final line break
    // would make the last piece empty. At least one mail must have been sent, as back() needs an
    // element.
    return Text::Split(Text::Trim(mail), '\n').back();
  }

  bool Focused(const char* input) { return Find<Input>(input).IsFocused(); }
  bool Enabled(const char* button) { return Find<Button>(button).IsInteractable(); }
};

TEST_F(Login, ANewcomerRegistersSignsInAndIsKnownAfterARestart) {
  services.Register("taken");
  OpenForm("Intro");
  Screenshot("login");
  Click("to_register");
  Settle();
  Type("register_username", "taken");
  Type("register_email", "ann@example.org");
  Type("register_password", "open-sesame");
  Type("register_password_confirm", "open-barley");
  EXPECT_FALSE(Enabled("register_button"));
  EXPECT_TRUE(ShowsText("Passwords don't match"));
  Type("register_password_confirm", "open-sesame");
  Click("register_button");
  WaitForText("That user name is taken");
  Screenshot("register");

  // Only the name is typed again: after a refusal the form has to keep the address and both
  // passwords.
  Type("register_username", "ann");
  PressKey(Key::Return);
  WaitForText("Your account is ready");
  EXPECT_EQ(TextOf("login_user"), "ann");
  EXPECT_EQ(loop.SceneName(), "LoginMenu");
  // No password is typed here, so the registration must have filled in the password as well as the
  // name.
  Click("login_button");
  Screenshot("login_wait");
  WaitForMenu();
  EXPECT_FALSE(log.Contains("sesame"));

  CloseGame();
  LoadScene("Intro");
  // Being signed in is not carried over directly: it takes the intro to restore it from the data
  // folder, with nothing typed.
  EXPECT_FALSE(Authenticator::Get()->IsSignedIn());
  WaitForMenu();
  EXPECT_EQ(Authenticator::Get()->Username(), "ann");

  Authenticator::Get()->Logout();
  OpenForm();
  // Logging out ends the session but keeps the name, so the form opens with the cursor already in
  // the password field.
  EXPECT_EQ(TextOf("login_user"), "ann");
  EXPECT_TRUE(Focused("login_password"));
}

TEST_F(Login, ExplainsAWrongPasswordAndAnOutageAndWorksByKeyboard) {
  const auto ann = services.Register("ann");
  OpenForm();
  // A name of nothing but spaces counts as empty and leaves the button disabled.
  Type("login_user", "   ");
  EXPECT_FALSE(Enabled("login_button"));
  Type("login_user", ann.email);
  PressKey(Key::Tab);
  EXPECT_TRUE(Focused("login_password"));
  PressKey(Key::Tab);
  EXPECT_TRUE(Focused("login_user"));

  Type("login_password", "a guess");
  PressKey(Key::Return);
  WaitForText("The name or password is wrong.");
  Screenshot("login_refused");
  // The name is remembered only after a successful sign-in, which the last line of this test
  // confirms.
  EXPECT_EQ(KeyValueStore::GetString("dravik_last_user"), "");
  // The log keeps the server's own words, while the player is shown a sentence written for the
  // case.
  EXPECT_TRUE(log.Contains("Signing in failed: Invalid username or password"));

  ScriptedHttpServer broken;
  broken.On("*", {.status = 500, .body = R"({"error": "Internal error"})"});
  Settings::Overlay(fmt::format(R"({{"NetworkData": {{"api_url": "{}", "api_https": false}}}})", broken.Address()));
  Type("login_password", ann.password);
  Click("login_button");
  WaitForText("The server answered with an error. Please try again in a moment.");
  EXPECT_TRUE(log.Contains("Signing in failed: Internal error"));
  Screenshot("login_server_error");
  services.PointSettingsHere();

  services.Stop();
  Click("login_button");
  // The button stays disabled while a request runs, so its return marks the end of the attempt.
  // The message must not be read earlier, as the one from the last attempt could still be there.
  ASSERT_TRUE(loop.RunUntil([&] { return Enabled("login_button"); }));
  EXPECT_EQ(TextOf("error_msg"), "The server cannot be reached. Check your connection and try again.");
  EXPECT_TRUE(log.Contains("Signing in failed: Connection refused"));
  Screenshot("login_outage");

  services.Start();
  // The earlier attempts would otherwise count as well in the check for a single request below.
  log.Clear();
  // The second Return arrives while the first sign-in is still under way and must not send another
  // request.
  PressKey(Key::Return);
  PressKey(Key::Return);
  WaitForMenu();
  EXPECT_EQ(log.Count("/auth, method=POST"), 1);
  EXPECT_EQ(KeyValueStore::GetString("dravik_last_user"), ann.email);
}

TEST_F(Login, RecoversAForgottenPasswordWithTheMailedCode) {
  const auto ann = services.Register("ann");
  OpenForm();
  Type("login_user", "ann");
  Click("forgot");
  Settle();
  Type("reset_email", "nobody@example.org");
  PressKey(Key::Return);
  WaitForText("No account has that e-mail address");
  EXPECT_EQ(TextOf("error_msg"), "") << "Return also reached the login form beneath";
  Screenshot("recovery");
  Click("Back");
  Settle();
  // A closed panel must give up the focus, or keys would still go to a field that nobody sees.
  EXPECT_FALSE(Focused("reset_email"));

  Click("forgot");
  Settle();
  // Opening the panel again has to clear the message left by the unknown address.
  EXPECT_EQ(TextOf("reset_error"), "");
  Type("reset_email", ann.email);
  Click("send_code");
  WaitForText("Enter the code");
  Type("confirm_code", "00000000");
  PressKey(Key::Tab);
  EXPECT_TRUE(Focused("confirm_password"));
  Type("confirm_password", "new-secret");
  Type("confirm_pass_confirm", "new-secrets");
  Click("set_password");
  EXPECT_EQ(TextOf("confirm_error"), "Passwords don't match");
  // Differing passwords are noticed in the form, so no request is sent and the code is not tried.
  EXPECT_FALSE(ApiClient::Get()->IsBusy());
  Type("confirm_pass_confirm", "new-secret");
  Click("set_password");
  WaitForText("That code is wrong");
  Screenshot("recovery_confirm");

  // One wrong code does not use up the right one: the mailed code still works after the zeros were
  // refused.
  Type("confirm_code", MailedCode(ann.email));
  Click("set_password");
  WaitForText("Your password was changed");
  EXPECT_EQ(TextOf("login_user"), ann.email);
  // Changing the password also ends the sessions opened before it, so the token from the
  // registration is refused.
  EXPECT_EQ(services.Get("/accounts/auth/validate", ann.token).status, 401);
  Type("login_password", "new-secret");
  Click("login_button");
  WaitForMenu();
}

TEST_F(Login, AResetCodeServesOnceAndOnlyItsOwnAccount) {
  const auto ann = services.Register("ann");
  const auto bob = services.Register("bob");
  const auto ask = [&](const std::string& email) {
    services.Post("/accounts/users/password/reset", fmt::format(R"({{"email": "{}"}})", email));
    return MailedCode(email);
  };
  const auto use = [&](const std::string& email, const std::string& code) {
    const std::string body = fmt::format(R"({{"email": "{}", "code": "{}", "password": "changed"}})", email, code);
    return services.Post("/accounts/users/password/reset/confirm", body).status;
  };

  std::string code = ask(ann.email);
  // Gives bob a pending code too, so the refusal below is due to the code being ann's and not to
  // bob having none.
  ask(bob.email);
  EXPECT_EQ(use(bob.email, code), 403);
  // The letter case of a code does not matter, and bob's failed attempt has not spent it. The same
  // code is refused from here on, so the cases below ask for new ones.
  EXPECT_EQ(use(ann.email, Text::ToLower(code)), 200);
  EXPECT_EQ(use(ann.email, code), 403);

  code = ask(ann.email);
  // After five wrong guesses even the right code is refused, so a code cannot be found by trying.
  for (int guess = 0; guess < 5; ++guess) use(ann.email, "guess");
  EXPECT_EQ(use(ann.email, code), 403);

  code = ask(ann.email);
  // Puts the expiry of the pending codes far in the past, so that the test need not wait for it.
  services.Sql("UPDATE reset_codes SET expires = 1");
  EXPECT_EQ(use(ann.email, code), 403);
}

TEST_F(Login, ALocalSaveAsksOnlyForAName) {
  Settings::Overlay(R"({"NetworkData": {"auth_type": "LocalSave"}})");
  OpenForm();
  Screenshot("login_local");
  EXPECT_FALSE(IsShown("login_password"));
  EXPECT_FALSE(IsShown("to_register"));
  Type("login_user", "ann");
  Click("login_button");
  WaitForMenu();

  CloseGame();
  // After the restart even the login scene leads on to the menu by itself, as the name is all that
  // a local save needs.
  LoadScene("LoginMenu");
  WaitForMenu();
  EXPECT_EQ(Authenticator::Get()->Username(), "ann");
}

TEST_F(Login, TheCardServicesHaveASceneOfTheirOwn) {
  services.Register("taken");
  LoadScene("CardServicesLogin");
  EXPECT_TRUE(ShowsText("Desktop  is mobile=False"));
  Click("to_register");
  Type("new_name", "taken");
  Type("new_email", "ann@example.org");
  Type("new_password", "open-sesame");
  Type("new_confirmation", "open-sesame");
  Click("register");
  WaitForText("The registration failed");
  Type("new_name", "ann");
  Click("register");
  WaitForText("Your account is ready");

  // With the token cleared, the one read further down can only come from the sign-in and not from
  // the registration.
  API_Service::ApiServices::ClearToken();
  Type("password", "a guess");
  Click("sign_in");
  WaitForText("The sign-in failed");
  Screenshot("card_services");
  Type("password", "open-sesame");
  Click("sign_in");
  WaitFor("play");
  const std::string token = API_Service::ApiServices::GetToken();
  // GetToken returns the bare token, so the scheme has to be put before it here.
  EXPECT_EQ(services.Get("/cards/users/mythars-game", "Bearer " + token).status, 200);
  EXPECT_FALSE(log.Contains(token));

  loop.RunFor(20);
  Click("play");
  EXPECT_EQ(loop.SceneName(), "Game");
}

// The guest is this program again, in a process of its own.
class PeerToPeer : public ScreenTest {
 protected:
  // The host's test sets these two variables for the guest's process, and the guest's test reads
  // them back.
  static constexpr const char* kGuestSettings = "DRAVIK_GUEST_SETTINGS";
  static constexpr const char* kGuestPassword = "DRAVIK_GUEST_PASSWORD";

  void SignIn(const std::string& name, const std::string& password) {
    Type("username", name);
    Type("password", password);
    Click("sign_in");
    // Waits for either outcome, so that the same helper serves for a refused and a successful
    // sign-in.
    ASSERT_TRUE(loop.RunUntil([&] { return IsShown("host") || TextOf("error") != ""; }));
    Settle();
  }

  static const Game* Match() { return GameClient::Get() ? GameClient::Get()->GetGameData() : nullptr; }

  bool Reaches(GameState state) {
    // Uses real time because the other player is a separate process with its own clock. The state
    // is compared for equality, so one that comes and goes between two looks is missed.
    return loop.RunInRealTimeUntil([&] { return Match() && Match()->state == state; }, 120);
  }
};

TEST_F(PeerToPeer, AGuestJoinsTheHostByAddress) {
  const StandIn services(fmt::format(R"({{"listen": "127.0.0.1", "peer_port": {}}})", FreePort()));
  Settings::OverlayFile(services.ClientSettings());
  const auto ann = services.Register("ann");
  const auto bob = services.Register("bob");

  LoadScene("PeerToPeer");
  SignIn("ann", "a guess");
  EXPECT_EQ(TextOf("error"), "Invalid username or password");
  SignIn("ann", ann.password);
  const DeckData& deck = *GameplayData::Get()->free_decks.back();
  Choose("deck_selector", deck.title);
  EXPECT_EQ(KeyValueStore::GetString("dravik_deck"), deck.id);
  Screenshot("peer_decks");
  Click("host");
  // The guest is started only once the host is waiting, since until then there is nothing to join.
  ASSERT_TRUE(Reaches(GameState::Connecting));

  // The link is resolved here because the child is started through env, where /proc/self/exe would
  // name env itself. The two flags select the guest's test alone and let it run although it is
  // disabled.
  ChildProcess guest(std::filesystem::read_symlink("/proc/self/exe"),
                     {"--gtest_filter=*.DISABLED_Guest", "--gtest_also_run_disabled_tests"},
                     {fmt::format("{}={}", kGuestSettings, services.ClientSettings().string()),
                      fmt::format("{}={}", kGuestPassword, bob.password)});
  ASSERT_TRUE(Reaches(GameState::Play));
  EXPECT_EQ(Match()->players[0].username, "ann");
  EXPECT_EQ(Match()->players[0].deck, deck.id);
  EXPECT_EQ(Match()->players[1].username, "bob");

  ASSERT_TRUE(Reaches(GameState::GameEnded));
  // Once a match has ended, current_player holds the winner's seat, here the host's.
  EXPECT_EQ(Match()->current_player, 0) << "the guest resigned";
  // Keeps the host's loop going while the guest finishes. Wait then only has to hand over the exit
  // code, which is 0 if the guest's own checks passed.
  ASSERT_TRUE(loop.RunInRealTimeUntil([&] { return !guest.IsRunning(); }));
  EXPECT_EQ(guest.Wait(), 0);
}

// The prefix keeps this out of a normal run. If it is started by hand, the first check ends it
// before a missing variable is used.
TEST_F(PeerToPeer, DISABLED_Guest) {
  ASSERT_TRUE(std::getenv(kGuestSettings)) << "only the host's test runs this";
  Settings::OverlayFile(std::getenv(kGuestSettings));
  LoadScene("PeerToPeer");
  SignIn("bob", std::getenv(kGuestPassword));
  Click("go_join");
  Settle();
  // Leaves the panel and enters it again, so that joining is also tried on a panel that was closed
  // once.
  Click("join_panel/Back");
  Settle();
  Click("go_join");
  Settle();
  Type("join_ip", "127.0.0.1");
  Screenshot("peer_join");
  Click("join");
  EXPECT_EQ(WaitForOnlineMatch(loop), GameClient::kPeerMatchId);
  GameClient::Get()->Resign();
  EXPECT_TRUE(Reaches(GameState::GameEnded));
}

}  // namespace
}  // namespace DravikEngine::Testing
