// The web account against the real stand-in.
#include <gmock/gmock.h>

#include "accounts/authenticator_api.h"
#include "accounts/authenticator_local.h"
#include "engine/io/key_value_store.h"
#include "match/model/game.h"
#include "support/io/io_fixture.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

// The constructor makes the client and the authenticator through Launch, and a test calls Launch
// again to play a restart. The StandIn runs on meanwhile, so accounts survive on its side while
// whatever the client held in memory is gone.
class WebAccountTest : public IoTest {
 protected:
  static constexpr const char* kPassword = "correct horse";

  WebAccountTest() { Launch(); }

  // All that is left of an earlier run is in the data folder.
  void Launch() {
    // The old client is null on the first call. Later it is removed and given a frame to go before
    // its successor is spawned, and the store is closed so that the new run has to open it again.
    if (client) client->Remove();
    loop.StepFrame();
    KeyValueStore::Close();
    client = &loop.Spawn<ApiClient>();
    auth = Authenticator::Create(AuthenticatorType::Api);
  }

  void RegisterAnn() { ASSERT_TRUE(loop.Await(auth->Register("ann@example.org", "ann", kPassword))); }

  // Declared before auth, so the services are up before the constructor body calls Launch and are
  // destroyed after auth.
  StandIn services;
  ApiClient* client = nullptr;
  std::unique_ptr<Authenticator> auth;
};

TEST_F(WebAccountTest, RegistersRestartsAndSignsOutWithoutLoggingASecret) {
  EXPECT_FALSE(loop.Await(auth->RefreshLogin()));
  RegisterAnn();
  EXPECT_TRUE(auth->IsConnected());
  EXPECT_EQ(auth->GetPermission(), 1);
  // The tokens are copied before the restart, since the renewed session may bring others; the
  // access token in use after it is added further down. All of them are then searched for in both
  // logs.
  std::vector<std::string> secrets{kPassword, "ann@example.org", client->AccessToken(), client->RefreshToken()};

  Launch();
  // A new authenticator does not take up the stored session by itself; RefreshLogin has to be
  // awaited first.
  EXPECT_FALSE(auth->IsSignedIn());
  ASSERT_TRUE(loop.Await(auth->RefreshLogin()));
  secrets.push_back(client->AccessToken());
  EXPECT_TRUE(client->IsVersionValid());
  const UserDataPtr user = loop.Await(auth->LoadUserData());
  ASSERT_TRUE(user);
  EXPECT_EQ(auth->UserData(), user);
  EXPECT_EQ(user->id, auth->UserID());
  EXPECT_EQ(user->email, "ann@example.org");

  auth->Logout();
  // Restarting after Logout shows that the stored session is gone too, and not just the one in
  // memory.
  Launch();
  EXPECT_FALSE(loop.Await(auth->RefreshLogin()));
  EXPECT_FALSE(loop.Await(auth->Login("ann", "wrong horse")));
  EXPECT_EQ(auth->GetError(), "Invalid username or password");
  // The name is matched without regard to case, but the account keeps the spelling it was
  // registered with.
  EXPECT_TRUE(loop.Await(auth->Login("ANN", kPassword)));
  EXPECT_EQ(auth->Username(), "ann");

  EXPECT_TRUE(log.Contains("SendRequest url="));
  for (const std::string& secret : secrets) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
    EXPECT_THAT(services.Output(), testing::Not(testing::HasSubstr(secret)));
  }
}

// The session and the record are the client's; only a sign-in by password brings the permission level.
TEST_F(WebAccountTest, OnlyAPasswordSignInGivesThePermissionLevel) {
  // A type value of 3 ends in the local authenticator and not in a null pointer.
  EXPECT_TRUE(dynamic_cast<AuthenticatorLocal*>(Authenticator::Create(static_cast<AuthenticatorType>(3)).get()));
  EXPECT_FALSE(loop.Await(auth->Login("ann"))) << "a web account needs a password";
  // LoginTest sets a name and nothing more: there is no session and the permission level stays 0.
  auth->LoginTest("Player");
  EXPECT_EQ(auth->GetUsername(), "Player");
  EXPECT_FALSE(auth->IsSignedIn());
  EXPECT_EQ(auth->GetPermission(), 0);

  RegisterAnn();
  EXPECT_EQ(auth->Username(), "ann");
  EXPECT_EQ(auth->GetPermission(), 1);
  Launch();
  ASSERT_TRUE(loop.Await(auth->RefreshLogin()));
  EXPECT_TRUE(auth->IsConnected());
  EXPECT_EQ(auth->GetPermission(), 0) << "renewed, not signed in by password";
  ASSERT_TRUE(loop.Await(auth->Login("ann", kPassword)));
  EXPECT_EQ(auth->GetPermission(), 1);
  auth->Logout();
  EXPECT_EQ(auth->GetPermission(), 0);
  EXPECT_EQ(auth->GetUsername(), "");
}

TEST_F(WebAccountTest, TheBackEndSendsEveryFieldOfTheRecord) {
  const StandIn::Account ann = services.Register("ann");
  const JsonValue sent = services.Record(ann);
  // The fields are taken from a default record written as JSON, so a field added to UserData is
  // checked here without a change to this test. Only the kind of each value is compared, since the
  // values differ by account.
  for (const auto& [key, value] : JsonValue::Parse(ToJson(UserData())).Members()) {
    EXPECT_EQ(sent[key].kind(), value.kind()) << key;
  }
}

TEST_F(WebAccountTest, StaysSignedInForHoursAndThroughAnOutage) {
  loop.frame_time = 0.5;
  RegisterAnn();
  const std::string first_token = client->AccessToken();
  // 7300 seconds at half a second a frame are 14,600 frames. The span holds two full hours, and
  // the session is refreshed twice in it, with 22 keep-alive calls besides.
  loop.RunFor(2 * 3600 + 100);
  EXPECT_EQ(log.Count("/auth/refresh"), 2);
  EXPECT_EQ(log.Count("/auth/keep"), 22);
  EXPECT_NE(client->AccessToken(), first_token);
  EXPECT_TRUE(loop.Await(client->Validate()));

  services.Stop();
  // The outage shows only when a call to the services fails, hence the long limit. Once they are
  // back, the session must recover within 7 seconds without a new password.
  ASSERT_TRUE(loop.RunUntil([&] { return auth->IsExpired(); }, 310));
  loop.RunFor(20);
  services.Start();
  ASSERT_TRUE(loop.RunUntil([&] { return auth->IsConnected(); }, 7));
  EXPECT_TRUE(loop.Await(auth->LoadUserData()));
}

TEST_F(WebAccountTest, ATokenIsConfirmedOnlyForItsOwnAccount) {
  const StandIn::Account ann = services.Register("ann");
  const StandIn::Account bob = services.Register("bob");
  // The client is signed in as the match server here, and asks about tokens that belong to
  // players.
  ASSERT_TRUE(loop.Await(auth->Login("server", services.MatchServer().password)));

  EXPECT_TRUE(loop.Await(client->ConfirmToken(ann.token, ann.id, "ann")));
  EXPECT_FALSE(loop.Await(client->ConfirmToken(ann.token, bob.id, "ann")));
  EXPECT_FALSE(loop.Await(client->ConfirmToken(ann.token, ann.id, "bob")));
  EXPECT_FALSE(loop.Await(client->ConfirmToken("false", ann.id, "ann")));
  // If the line break were passed on, the rest of the text would become a header of its own
  // carrying ann's good token. A yes would then come from that header and not from the token asked
  // about.
  EXPECT_FALSE(loop.Await(client->ConfirmToken("a\r\nAuthorization: " + ann.token, ann.id, "ann")));
  // The id and name are the client's own, so this would be confirmed if a blank token fell back to
  // the one the client is signed in with.
  EXPECT_FALSE(loop.Await(client->ConfirmToken("", auth->UserID(), "server")));
  EXPECT_TRUE(client->IsConnected()) << "a player's bad token is not the server's";
}

// A report sent again, because the reply to the first was lost, finds the match ended by that first one.
TEST_F(WebAccountTest, AReportThatComesAgainIsDoneAndOnlyAnotherResultIsRefused) {
  services.Register("ann");
  const StandIn::Account bob = services.Register("bob");
  ASSERT_TRUE(loop.Await(auth->Login("server", services.MatchServer().password)));
  Game game("m1", 2);
  game.settings.game_type = GameType::Multiplayer;
  game.players[0].username = "ann";
  game.players[1].username = "bob";
  client->CreateMatch(game);
  // Winner 0 is reported twice and then winner 1. The first two count as completed and the third
  // is refused, which gives the two True lines and the one False line below.
  for (const int winner : {0, 0, 1}) {
    client->EndMatch(game, winner);
    // Neither CreateMatch nor EndMatch is awaited, so the loop runs until the client is idle
    // before the next report goes out.
    ASSERT_TRUE(loop.RunUntil([&] { return !client->IsBusy(); }));
  }
  EXPECT_EQ(log.Count("Match Completed! True winner isann"), 2);
  EXPECT_EQ(log.Count("Match Completed! False winner isbob"), 1);
  // Bob lost in both accepted reports, yet the defeat is counted once.
  EXPECT_EQ(services.Record(bob)["defeats"].AsInteger(), 1);
}

}  // namespace
}  // namespace DravikEngine::Testing
