#include "accounts/api_client.h"
#include "admin_tools/card_uploader.h"
#include "admin_tools/change_permission.h"
#include "config/settings.h"
#include "content_fixture.h"
#include "support/io/scripted_http_server.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

class UploadScreenTest : public EditedContentTest {
 protected:
  UploadScreenTest() { loop.frame_time = 0.1; }

  CardUploader& Uploader() { return Find<CardUploader>("uploader"); }

  void StartAs(const std::string& user, const std::string& password) {
    Type("user", user);
    Type("password", password);
    Click("start");
  }

  // The last line.
  std::string Finish() {
    // If the upload is still running after 300 seconds, this fails and the text shown at that
    // moment is returned.
    EXPECT_TRUE(loop.RunUntil([&] { return !Uploader().running; }, 300));
    return TextOf("status_line");
  }
};

class BackEndToolsTest : public UploadScreenTest {
 protected:
  std::string UploadAs(const StandIn::Account& account) {
    StartAs(account.username, account.password);
    return Finish();
  }

  // The fixed order lets two catalogues be compared row by row, whatever order the rows were
  // written in.
  std::vector<std::string> Catalogue() const { return services.Sql("SELECT record FROM catalogue ORDER BY kind, tid"); }

  std::string Submit(const char* button) {
    Click(button);
    // An input that is turned down without a request leaves waiting false, so the loop ends at
    // once and the text is read as it stands.
    EXPECT_TRUE(loop.RunUntil([&] { return !Find<ChangePermission>("tool").waiting; }));
    Settle();
    return Find<ChangePermission>("tool").error->GetText();
  }

  std::string SignIn(const std::string& user, const std::string& password) {
    Type("user", user);
    Type("password", password);
    return Submit("login");
  }

  std::string SetLevel(const std::string& user, const std::string& level) {
    Type("target", user);
    Type("level", level);
    return Submit("update");
  }

  StandIn services;
};

// The stand-in builds its first catalogue from the asset files by code of its own, so the two check each other.
TEST_F(BackEndToolsTest, AnUploadRebuildsTheCatalogueAndAPlayerPaysTheNewPrice) {
  const auto original = Catalogue();
  // Every row gets a foreign id and an empty record. The catalogue can match the original again
  // only if the old rows are deleted and all the content is sent anew.
  services.Sql(R"(UPDATE catalogue SET tid = 'stale_' || tid, record = '{}')");
  Open("UploadContent");
  Screenshot("upload_idle");
  StartAs("admin", services.Admin().password);
  ASSERT_TRUE(loop.RunUntil([&] { return Uploader().progress > 0.4; }));
  Screenshot("upload_running");
  // A second start while the first is running must change nothing; the single "Deleting" line
  // below shows that it did not begin another upload.
  Uploader().OnClickStart();
  EXPECT_EQ(Finish(), "Completed!");
  EXPECT_EQ(Catalogue(), original);
  EXPECT_EQ(log.Count("Deleting previous data..."), 1);
  EXPECT_FALSE(ApiClient::Get()->IsLoggedIn());

  assets.Write("packs/standard.json", R"({"id": "standard", "cost": 333})");
  assets.Write("packs/withdrawn.json", R"({"id": "withdrawn", "available": false})");
  Open("UploadContent");
  // This switches the cards off. They must then be neither sent nor deleted, or the catalogue
  // would shrink below its original size.
  Click("cards");
  log.Clear();
  EXPECT_EQ(UploadAs(services.Admin()), "Completed!");
  EXPECT_FALSE(log.Contains("Uploading card"));
  // The withdrawn pack is marked as not available and is left out, so the number of rows stays the
  // same although a pack file was added.
  EXPECT_EQ(Catalogue().size(), original.size());

  const auto ann = services.Register("ann");
  const std::int64_t before = *services.Record(ann)["usdt"].AsInteger();
  EXPECT_EQ(services.Post("/accounts/users/packs/buy", R"({"pack": "standard", "quantity": 1})", ann.token).status,
            200);
  EXPECT_EQ(services.Record(ann)["usdt"].AsInteger(), before - 333);
}

TEST_F(BackEndToolsTest, ACardThatCannotBeSentStopsTheUploadBeforeAnyDelete) {
  const auto original = Catalogue();
  assets.Write("cards/stray.json", R"({"id": "stray", "mytharid": "77", "deckbuilding": true, "rarity": "common"})");
  assets.Write("cards/unsent.json", R"({"id": "unsent", "deckbuilding": true})");
  Open("UploadContent");
  // The stray card has a number but no team, so it is named and stops everything before the first
  // delete. The unsent card has no number at all; it is not due to be uploaded and is not named.
  EXPECT_EQ(UploadAs(services.Admin()), "Nothing was deleted. Check the team, rarity and packs of these cards: stray");
  Screenshot("upload_refused");
  EXPECT_EQ(Catalogue(), original);
  EXPECT_FALSE(ApiClient::Get()->IsLoggedIn());
}

TEST_F(UploadScreenTest, WaitsForEveryReplyAndCountsTheFailures) {
  ScriptedHttpServer server;
  Settings::Overlay(R"({"NetworkData": {"api_url": ")" + server.Address() + R"("}})");
  // The catch-all answers whatever the more specific replies below do not cover.
  server.On("*", {.body = "{}"});
  server.On("/auth", {.body = R"({"access_token": "t", "permission_level": 10, "duration": 3600})"});
  server.On("DELETE /packs", {.status = 500});
  server.On("/cards/add", {.status = 400, .body = R"({"error": "no"})"});
  // Requests for variants get no answer until Release is called, which keeps the upload waiting
  // for as long as the test wants.
  server.On("/variants/add", ScriptedReply::Silence());
  UseCards(R"([{"id": "token", "mytharid": "1", "deckbuilding": false}, {"id": "imp", "mytharid": "2"}])");
  assets.Write("packs/broken.json", R"({"id": "broken", "rarities": [{"rarity": "unheard_of"}]})");
  Open("UploadContent");
  Click("decks");
  Click("rewards");

  StartAs("admin", "secret");
  ASSERT_TRUE(loop.RunUntil([&] { return server.Count("/variants/add") == 2; }));
  loop.RunFor(3);
  // With two replies still outstanding the tool must not have finished, and so must not have
  // signed out.
  EXPECT_TRUE(ApiClient::Get()->IsLoggedIn());
  server.Release({.status = 500});
  // The five are the refused delete of the packs, the refused card imp, the two variants released
  // with status 500, and the pack with the unknown rarity. The token is not for deck building, so
  // it is not sent and cannot fail.
  EXPECT_EQ(Finish(), "Finished, but 5 failed. The log says which and why.");
  EXPECT_TRUE(log.Contains("Uploading card 1: imp"));
  EXPECT_TRUE(log.Contains("imp-no "));
  EXPECT_TRUE(log.Contains("broken cannot be uploaded"));
  EXPECT_EQ(server.Count("DELETE /decks") + server.Count("DELETE /rewards"), 0);
}

TEST_F(BackEndToolsTest, LevelNineCanDoNothingUntilAnAdministratorRaisesIt) {
  const auto original = Catalogue();
  const auto ann = services.Register("ann");
  const auto bob = services.Register("bob");
  // Level 9 is one short of the 10 that later lets ann change bob's level.
  services.Sql("UPDATE users SET permission_level = 9 WHERE username = 'ann'");
  const auto promote_bob = [&] {
    return services.Post("/accounts/users/permission/edit/" + bob.id, R"({"permission_level": 5})", ann.token).status;
  };

  Open("UploadContent");
  EXPECT_EQ(UploadAs(ann), "Admin Login Failed");
  for (const std::string kind : {"cards", "packs", "variants", "decks", "rewards"}) {
    EXPECT_EQ(services.Send("DELETE", "/accounts/" + kind, "", ann.token).status, 403) << kind;
    EXPECT_EQ(services.Post("/accounts/" + kind + "/add", "{}", ann.token).status, 403) << kind;
    // The administrator gets past the permission check, so the 400 comes from the incomplete
    // record itself.
    EXPECT_EQ(services.Post("/accounts/" + kind + "/add", R"({"tid": "x"})", services.Admin().token).status, 400);
  }
  EXPECT_EQ(Catalogue(), original);
  EXPECT_EQ(promote_bob(), 403);

  Open("SetPermissions");
  EXPECT_NE(SignIn("admin", "a wrong guess"), "");
  EXPECT_EQ(SignIn("ann", ann.password), "Not an admin user");
  Screenshot("permission_login");
  EXPECT_FALSE(IsShown("change_form"));
  EXPECT_EQ(SignIn("admin", services.Admin().password), "");

  log.Clear();
  // A level that is not a number, and the administrator's own name, are turned down on the screen:
  // no message appears and no request is logged. In capitals the own name gets past that quiet
  // check and is answered with a message.
  EXPECT_EQ(SetLevel("ann", "ten"), "");
  EXPECT_EQ(SetLevel("admin", "1"), "");
  EXPECT_FALSE(log.Contains("SendRequest"));
  EXPECT_EQ(SetLevel("ADMIN", "1"), "You cannot change your own permission level");
  // Put into a URL unescaped, the question mark would end the path after "ann" and raise her
  // level. That bob still cannot be promoted shows it did not.
  EXPECT_NE(SetLevel("ann?x", "10"), "Success!");
  EXPECT_EQ(promote_bob(), 403);

  EXPECT_EQ(SetLevel("ann", "10"), "Success!");
  Screenshot("permission_changed");
  // The same text field shows errors and success; the green colour tells them apart.
  EXPECT_EQ(Find<ChangePermission>("tool").error->GetColor(), (Color{0, 1, 0, 1}));
  // Ann still uses the token from before the change, so her level is looked up at the time of the
  // request and not fixed when she signed in.
  EXPECT_EQ(promote_bob(), 200);
  EXPECT_EQ(services.Record(bob)["permission_level"].AsInteger(), 5);
}

}  // namespace
}  // namespace DravikEngine::Testing
