// The profile, the friends and the leaderboard, against the stand-in.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "accounts/authenticator.h"
#include "client/game_client.h"
#include "config/settings.h"
#include "match/data/content_data.h"
#include "menus/friend_panel.h"
#include "menus/leaderboard_panel.h"
#include "menus/main_menu.h"
#include "menus/player_panel.h"
#include "net/matchmaking_messages.h"
#include "support/menu/menu_fixture.h"
#include "support/menu/online.h"
#include "support/server/match_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;
using testing::ElementsAre;
using Testing::StandIn;
using Testing::TestClient;

// Nobody is paired with one who has only just begun to wait.
constexpr float kSecondsWaited = 5;

class SocialTest : public Testing::MenuTest {
 protected:
  // Until the screens have had every reply, and have faded.
  void ClickAndWait(const Target& target) {
    // Clicks only start requests and fades, so the checks that follow need this second of the
    // game's time.
    Click(target);
    loop.RunFor(1);
  }

  // Adds the friend from one side only, with the sender's own token and without the game's
  // knowledge. Until the other side does the same, it is a request.
  void Befriend(const StandIn::Account& from, const std::string& to) {
    services.Post("/accounts/users/friends/add", R"({"username": ")" + to + "\"}", from.token);
  }

  // Looks only at active lines, in whichever tab is open, so the right tab has to be shown first.
  // The reference is to the panel's own line, whose buttons can then be clicked.
  static FriendLine& LineOf(const std::string& name) {
    for (FriendLine* line : FriendPanel::Get()->FindAll<FriendLine>()) {
      if (line->IsActive() && line->GetFriend().username == name) return *line;
    }
    throw std::runtime_error(name + " is not listed");
  }

  // The rows, and last the player's own line.
  static std::vector<std::string> Ranking() {
    std::vector<std::string> rows;
    for (const RankLine* line : LeaderboardPanel::Get()->FindAll<RankLine>()) {
      if (!line->IsActive()) continue;
      // A row reads like "2 ann 67% *": rank, name, share of wins, and a star if the line is
      // highlighted.
      rows.push_back(fmt::format("{} {} {}{}", line->ranking->GetText(), line->GetUsername(),
                                 line->winrate_txt->GetText(), line->highlight->IsActive() ? " *" : ""));
    }
    return rows;
  }

  void Await(const char* what, const std::function<bool()>& done) {
    // Throwing ends the test even when the wait is inside another helper.
    if (!Testing::RunSlowlyUntil(loop, done)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
  }

  // The match's id, or "" while nobody else has asked for the group.
  std::string Ask(TestClient& client, const std::string& group, bool again = false) {
    Await("a connection", [&] { return client.IsConnected(); });
    // Older answers are dropped, so that the first one received below belongs to this request.
    client.inbox.clear();
    client.AskForMatch(group, again, kSecondsWaited);
    Await("the matchmaker", [&] { return !client.Received<MatchmakingResult>("matchmaking").empty(); });
    return client.Received<MatchmakingResult>("matchmaking")[0].game_uid;
  }

  void Play(TestClient& client, const std::string& match, GameMode mode) {
    client.Join(match);
    // The settings are sent only once the match has given the client a seat.
    Await("a seat", [&] { return client.Seat().has_value(); });
    client.SendSettings(UserDeckData(*DeckData::Get("starter_ember")), mode);
  }

  void ResignAndLeave(TestClient& loser) {
    // The loser is played by the test client, so the game itself only watches the end come, leaves
    // by Continue and is back in the menu for the next step.
    loser.Command(GameAction::Resign);
    Await("the end", [] { return GameClient::Get()->GetGameData()->HasEnded(); });
    WaitFor("Continue");
    loop.RunFor(2);
    Click("Continue");
    WaitForMenu();
  }
};

TEST_F(SocialTest, FriendsDuelAndWatchEachOtherAndAreRanked) {
  const Testing::MatchServer server(services, R"({"GameplayData": {"turn_duration": 600}})");
  // With delays this long, neither the turn limit nor the computer opponent can interfere.
  Settings::Overlay(R"({"GameplayData": {"aiDelayForMatchMaking": [600, 600]}})");
  const auto bob_account = services.Register("bob");
  const auto cid_account = services.Register("cid");
  SignIn("ann");
  OpenMenu();
  ClickAndWait("friends_button");
  Type("friend_input", "bob");
  ClickAndWait("add_friend");
  EXPECT_TRUE(ShowsText("bob is your friend once you have both added each other."));
  Screenshot("friends_empty");
  // The game has already added bob, so his wish completes that friendship. Nobody has answered
  // cid's, so it shows up as a request, which is accepted below.
  Befriend(bob_account, "ann");
  Befriend(cid_account, "ann");
  ClickAndWait("requests_tab");
  Screenshot("friend_requests");
  ClickAndWait(LineOf("cid").accept_btn);
  ClickAndWait("friends_tab");

  TestClient bob(bob_account);
  bob.Connect();
  Await("a connection", [&] { return bob.IsConnected(); });
  // The challenge searches in a group made of both names, so bob has to ask for exactly "bob-ann"
  // to meet it.
  const Routine bob_searches = bob.KeepAskingForMatch("bob-ann");
  Click(LineOf("bob").challenge_btn);
  ASSERT_TRUE(loop.RunInRealTimeUntil([] { return GameClient::Get(); }));
  bob_searches.Stop();
  // Bob has been matched by the repeated requests. One more, marked as a repeat, tells him the id
  // of the match to join.
  Play(bob, Ask(bob, "bob-ann", true), GameMode::Casual);
  Testing::WaitForOnlineMatch(loop);
  EXPECT_EQ(GameClient::Get()->GetOpponentPlayer()->username, "bob");
  ResignAndLeave(bob);

  TestClient cid(cid_account), bob_again(bob_account);
  bob.Disconnect();
  cid.Connect();
  bob_again.Connect();
  // Cid is alone in the group, so this answer holds no id and is ignored. Bob asks second and gets
  // the id, with which both then join.
  Ask(cid, "group1");
  const std::string watched = Ask(bob_again, "group1");
  Play(cid, watched, GameMode::Ranked);
  Play(bob_again, watched, GameMode::Ranked);
  ClickAndWait("friends_button");
  Click(LineOf("cid").watch_btn);
  EXPECT_EQ(Testing::WaitForOnlineMatch(loop), watched);
  EXPECT_EQ(GameClient::game_settings.game_type, GameType::Observer);
  // An observer sees the match from the side of the friend whose button was clicked.
  EXPECT_EQ(GameClient::Get()->GetPlayer()->username, "cid");
  ResignAndLeave(bob_again);

  // The ranking is built from reported results, so it is opened only after both matches are stored
  // as ended.
  Await("both reports", [&] { return services.Sql("SELECT tid FROM matches WHERE ended != 0").size() == 2; });
  ClickAndWait("leaderboard_tab");
  // Cid and ann have each won their one match, and bob has lost both of his. The last entry is
  // ann's own line, which repeats her row.
  EXPECT_THAT(Ranking(), ElementsAre("1 cid 100%", "2 ann 100% *", "3 bob 0%", "2 ann 100% *"));
}

TEST_F(SocialTest, OnlyFriendsSeenLatelyCanBeWatchedOrChallenged) {
  const auto ann = SignIn("ann");
  // All four ask ann, but she answers only bob and cid. Dee and eve remain as requests.
  for (const char* name : {"bob", "cid", "dee", "eve"}) Befriend(services.Register(name), "ann");
  Befriend(ann, "bob");
  Befriend(ann, "cid");
  OpenMenu();
  // The times lie on either side of the limit: 8 minutes ago still counts as lately, 11 minutes
  // ago does not.
  services.Sql(
      "UPDATE users SET last_online = unixepoch() - 8 * 60, avatar = 'owl' WHERE username = 'bob';"
      "UPDATE users SET last_online = unixepoch() - 11 * 60 WHERE username = 'cid'");
  ClickAndWait("friends_button");
  Screenshot("friends");
  EXPECT_TRUE(IsShown(LineOf("bob").watch_btn) && IsShown(LineOf("bob").challenge_btn));
  EXPECT_FALSE(IsShown(LineOf("cid").watch_btn) || IsShown(LineOf("cid").challenge_btn));

  Type("friend_input", "nobody");
  ClickAndWait("add_friend");
  EXPECT_EQ(TextOf("friend_panel/error"), "User not found");
  Type("friend_input", "cid");
  ClickAndWait("remove_friend");
  EXPECT_FALSE(IsShown("friend_panel/list/cid"));
  // The name is found whatever its case. As eve has asked already, adding her makes the friendship
  // at once and no request is left.
  Type("friend_input", "EVE");
  ClickAndWait("add_friend");
  EXPECT_TRUE(ShowsText("You and eve are now friends."));
  Screenshot("friend_added");

  ClickAndWait("requests_tab");
  EXPECT_FALSE(IsShown(LineOf("dee").challenge_btn));
  ClickAndWait(LineOf("dee").reject_btn);
  // Dee was turned down and eve accepted. Removing cid must also drop the wish he sent, or he
  // would be back here as a request.
  EXPECT_EQ(FriendPanel::Get()->count, 0) << "cid's old wish is gone too";
  EXPECT_EQ(services.Record(ann)["friends"].Dump(), R"(["bob","eve"])");
}

TEST_F(SocialTest, EqualRatingsShareARankAndTheOwnLineOutlastsTheRows) {
  SignIn("ann");
  // The players p1 to p104 get ratings from 1999 down to 1896, each with one win in eight, shown
  // as 12%. Ann and p3 are then moved to p2's 1998 with two wins in three, shown as 67%. The
  // admin, though rated highest, and p5, who has no matches, are not to appear.
  services.Sql(
      "WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 104) "
      "INSERT INTO users (id, username, email, password_hash, elo, matches, victories) "
      "SELECT i, 'p' || i, i, '', 2000 - i, 8, 1 FROM n;"
      "UPDATE users SET matches = 0 WHERE username = 'p5';"
      "UPDATE users SET elo = 3000, matches = 9 WHERE username = 'admin';"
      "UPDATE users SET elo = 1998, matches = 3, victories = 2 WHERE username IN ('ann', 'p3')");
  OpenMenu();
  ClickAndWait("leaderboard_tab");
  Screenshot("leaderboard");
  std::vector<std::string> rows = Ranking();
  ASSERT_EQ(rows.size(), 101u);
  // Three players share rank 2, so p4 comes fifth and not third. P5 is left out, which makes p6
  // sixth.
  EXPECT_THAT(std::span(rows).first(6),
              ElementsAre("1 p1 12%", "2 ann 67% *", "2 p2 12%", "2 p3 67%", "5 p4 12%", "6 p6 12%"));

  services.Sql("UPDATE users SET elo = 5 WHERE username = 'ann'");
  ClickAndWait("leaderboard_tab");
  rows = Ranking();
  ASSERT_EQ(rows.size(), 101u);
  // With a rating of 5, ann stands behind the 103 listed players who have matches, so she is
  // 104th. That is beyond the 100 rows, and only her own line still shows her.
  EXPECT_EQ(rows.back(), "104 ann 67% *");
}

TEST_F(SocialTest, TheProfileChangesLooksEmailAndPassword) {
  const auto ann = SignIn("ann");
  const auto bob = services.Register("bob");
  services.Sql("UPDATE users SET xp = 2350, matches = 3, victories = 2, defeats = 1");
  OpenMenu();
  ClickAndWait("profile_button");
  const PlayerPanel& profile = *PlayerPanel::Get();
  EXPECT_EQ(profile.player_level->GetText() + " " + profile.elo->GetText(), "3 2350");

  ClickAndWait("change_avatar");
  Screenshot("avatars");
  ClickAndWait(profile.avatars[2]);
  ClickAndWait("change_cardback");
  Screenshot("cardbacks");
  ClickAndWait(profile.cardbacks[1]);
  Screenshot("profile");
  // The choice has to reach the back end's record, and the avatar also the menu behind the panel.
  EXPECT_EQ(services.Record(ann)["avatar"].ToText(), AvatarData::GetAll()[2]->id);
  EXPECT_EQ(services.Record(ann)["cardback"].ToText(), CardbackData::GetAll()[1]->id);
  EXPECT_EQ(MainMenu::Get()->avatar->GetAvatar(), AvatarData::GetAll()[2]);
  // Another player's valid token gives no right to edit this account.
  EXPECT_EQ(services.Post("/accounts/users/edit/" + ann.id, R"({"avatar": "x", "cardback": ""})", bob.token).status,
            403);

  ClickAndWait("account");
  Screenshot("account");
  Click("change_email");
  Type("editor/email", bob.email);
  ClickAndWait("editor/confirm");
  EXPECT_EQ(TextOf("editor/error"), "That e-mail address has an account already");
  Type("editor/email", "new@example.org");
  ClickAndWait("editor/confirm");
  ClickAndWait("account");
  EXPECT_EQ(TextOf("editor/email"), "new@example.org");
  ClickAndWait("resend");
  // One mail came from the change of address and the second from asking again.
  EXPECT_EQ(services.Mails("new@example.org").size(), 2u);

  ClickAndWait("account");
  Click("change_password");
  ClickAndWait("editor/confirm");
  EXPECT_EQ(TextOf("editor/error"), "Enter the new password twice");
  Type("previous_password", "a guess");
  Type("new_password", "a new secret");
  Type("repeated_password", "a new secre");
  ClickAndWait("editor/confirm");
  EXPECT_EQ(TextOf("editor/error"), "The new passwords don't match");
  // Empty or differing new passwords are refused by the game itself, before any request. The wrong
  // current password below is one that only the back end can tell.
  EXPECT_FALSE(log.Contains("/users/password/edit"));
  Type("repeated_password", "a new secret");
  ClickAndWait("editor/confirm");
  EXPECT_EQ(TextOf("editor/error"), "That is not your current password");
  Screenshot("password");
  Type("previous_password", ann.password);
  ClickAndWait("editor/confirm");
  EXPECT_FALSE(IsShown("editor"));
  // The game that changed it stays signed in; the account's other sign-in does not.
  EXPECT_EQ(services.Get("/accounts/users/ann", ann.token).status, 401);
  // The game can still renew its sign-in and load the user, so it holds tokens that outlived the
  // change.
  EXPECT_TRUE(loop.Await(Authenticator::Get()->RefreshLogin()));
  EXPECT_TRUE(loop.Await(Authenticator::Get()->LoadUserData()));
  EXPECT_NO_THROW(services.SignIn("ann", "a new secret"));
  // Neither the new password nor the new address may end up in the log, though both have been
  // typed and sent.
  EXPECT_FALSE(log.Contains("a new secret") || log.Contains("new@example.org"));
}

TEST_F(SocialTest, ALocalSaveKeepsItsAvatarAndIsToldWhatNeedsAnAccount) {
  SignInLocally("ann");
  OpenMenu();
  ClickAndWait("leaderboard_tab");
  EXPECT_TRUE(ShowsText("The leaderboard needs an online account."));
  ClickAndWait("profile_button");
  EXPECT_FALSE(IsShown("own_buttons/account") || IsShown("own_buttons/wallet") || IsShown("rights"));
  ClickAndWait("change_avatar");
  ClickAndWait(PlayerPanel::Get()->avatars[1]);
  Screenshot("profile_local");
  // The user is loaded again, so this checks what was saved and not just what the panel shows.
  EXPECT_EQ(loop.Await(Authenticator::Get()->LoadUserData())->avatar, AvatarData::GetAll()[1]->id);
  ClickAndWait("player_panel/friends");
  EXPECT_TRUE(ShowsText("Friends need an online account."));
}

}  // namespace
}  // namespace DravikEngine::UI
