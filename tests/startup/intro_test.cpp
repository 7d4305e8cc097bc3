// From the launch to the login scene: the link, the intro and the version check.
#include <gmock/gmock.h>

#include "engine/io/application.h"
#include "engine/io/key_value_store.h"
#include "startup/check_version.h"
#include "startup/deep_links.h"
#include "startup/game_services.h"
#include "support/menu/menu_fixture.h"
#include "support/services/scripted_services.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;
using Version = ForceUpdateData::VersionParser;

TEST(VersionParser, FillsEachPartUpWithZerosBeforeComparing) {
  const std::tuple<const char*, const char*, std::weak_ordering> cases[] = {
      {"1.2.3", "1.2.4", std::weak_ordering::less},       {"2", "1.9.9", std::weak_ordering::greater},
      {"1.10", "1.1", std::weak_ordering::equivalent},    {"1.9", "1.10", std::weak_ordering::greater},
      {"1.0", "1.0.0.x", std::weak_ordering::equivalent}, {"1.12345", "1.9", std::weak_ordering::greater}};
  for (const auto& [a, b, order] : cases) EXPECT_TRUE((Version(a) <=> Version(b)) == order) << a << " and " << b;
  EXPECT_TRUE(VersionParserTest::Passes());
  EXPECT_EQ(Version("1.10").Version, "1.10.0");
  // Refused are an empty part, a part that is not a plain number, and a number that does not fit
  // 32 bits.
  for (const char* text : {"", "1..2", "1.", "1.0.0-beta", "99999999999"})
    EXPECT_THROW(Version{text}, DataError) << text;
}

class DeepLinks : public ScreenTest {};

TEST_F(DeepLinks, PairsThePiecesOfTheQueryInOrder) {
  // The text after the question mark, or all of it if there is none, is cut at both "=" and "&",
  // and the pieces are paired as they come. "token=abc=&from=web" gives token, abc, an empty
  // piece, from and web: two pairs, with web left over and dropped. For a repeated key the first
  // value stays.
  const std::pair<const char*, ProcessDeepLinkMngr::Pairs> cases[] = {
      {"dravik://play?token=abc&from=web", {{"token", "abc"}, {"from", "web"}}},
      {"dravik://play", {}},
      {"token=abc", {{"token", "abc"}}},
      {"x?token=abc=&from=web", {{"token", "abc"}, {"", "from"}}},
      {"x?token=a&token=b?c", {{"token", "a"}}}};
  for (const auto& [url, pairs] : cases) EXPECT_EQ(ProcessDeepLinkMngr::ParsData(url), pairs) << url;
}

TEST_F(DeepLinks, TheFirstTokenHoldsThroughScenesAndLaterLinksAndIsNeverLogged) {
  GameServices::Provide();
  EXPECT_EQ(ProcessDeepLinkMngr::Instance->GetToken(), "");
  Application::onDeepLink("dravik://play?token=first-secret");

  Load("Item { GameServices {} }");
  Application::launch_url = "dravik://play?token=other";
  // A second manager removes itself, so the launch link set just before cannot replace the token
  // of the first.
  EXPECT_TRUE(loop.Spawn<ProcessDeepLinkMngr>().IsRemoved());
  Application::onDeepLink("dravik://play?token=second");
  EXPECT_EQ(ProcessDeepLinkMngr::Instance->GetToken(), "first-secret");
  // The stored link follows the latest call while the token stays with the first, so the two may
  // belong to different links.
  EXPECT_EQ(ProcessDeepLinkMngr::Instance->deeplinkURL, "dravik://play?token=second");
  EXPECT_FALSE(log.Contains("secret"));
}

class Intro : public ScreenTest {
 protected:
  // Running out of time gives false instead of an exception, so a test can also use this to show
  // that the scene does not change.
  bool Reaches(const std::string& scene, double seconds = 60) {
    return loop.RunUntil([&] { return loop.SceneName() == scene; }, seconds);
  }
};

TEST_F(Intro, AnOptionalUpdateCanBeFetchedOrPutOff) {
  const StandIn services(R"({"StandInCardServices": {"latest_version": "1.3", "download": "https://example.org/get",
      "description": "<b>New cards</b> for all three teams, and a <color=#86d47c>fairer</color> opponent."}})");
  LoadScene("Intro");
  WaitFor("Update Available");
  Screenshot("update_optional");
  EXPECT_EQ(TextOf("current_version"), "Current version: " + Application::Version());
  EXPECT_EQ(TextOf("server_version"), "New version: 1.3.0");
  EXPECT_FALSE(IsShown("check_again"));
  EXPECT_FALSE(Reaches("LoginMenu", 20));

  // Opening the download must leave the panel in place, since skip is clicked right after it.
  Click("update");
  EXPECT_THAT(opened_urls, ElementsAre("https://example.org/get"));
  Click("skip");
  EXPECT_TRUE(Reaches("LoginMenu"));
}

TEST_F(Intro, AForcedUpdateLeavesNoWayIn) {
  // The panel names the forced version, 9 written as 9.0.0, and not the latest, 9.1. The download
  // is no web address, so the click must open nothing and show a message instead.
  const StandIn services(
      R"({"StandInCardServices": {"latest_version": "9.1", "force_update": "9", "download": "file:///etc/passwd"}})");
  LoadScene("Intro");
  WaitFor("Update Required");
  EXPECT_EQ(TextOf("server_version"), "New version: 9.0.0");
  EXPECT_FALSE(IsShown("skip"));

  Click("update");
  EXPECT_THAT(opened_urls, ElementsAre());
  EXPECT_TRUE(ShowsText("could not be opened"));
  Screenshot("update_forced");

  Click("check_again");
  // Checked before the loop runs on: the click hides the panel at once, and the repeated check
  // then brings it back with the same answer.
  EXPECT_FALSE(IsShown("Update Required"));
  EXPECT_FALSE(Reaches("LoginMenu", 20));
  EXPECT_TRUE(IsShown("Update Required"));
}

TEST_F(Intro, SaysThatTheServicesAreDownAndRetries) {
  StandIn services;
  services.Stop();
  LoadScene("Intro");
  WaitFor("retry", 2);
  Screenshot("services_down");
  EXPECT_FALSE(Reaches("LoginMenu", 20));

  services.Start();
  // The scene is not loaded again, so this one click has to repeat the whole check.
  Click("retry");
  EXPECT_TRUE(Reaches("LoginMenu"));
}

TEST_F(Intro, StoresTheOpponentsLevelOnlyFromAUsableConfiguration) {
  // The doubled braces are fmt's way to write single ones. Both values are sent as JSON strings,
  // so the game has to parse the level itself.
  const auto config = [](const char* version, const char* level) {
    return ScriptedReply{.body = fmt::format(R"({{"result": {{"AI_DIFFICULTY_LEVEL": "{}",
        "VERSION_INFO": {{"latest": {{"version": "{}"}}, "force_update": "0"}}}}}})",
                                             level, version)};
  };
  // Differs from the levels that the usable replies lead to (1, 7 and 10), so a value left alone
  // can be told from one that was written.
  constexpr int kBefore = 4;
  // Levels are clamped to 1 to 10: "0" becomes 1 and "25" becomes 10. An unreadable level keeps
  // the old one but does not stop the player, whereas an unreadable version stops the start and
  // also discards the valid level 7 beside it.
  const struct {
    ScriptedReply reply;
    bool goes_on;
    int level;
  } cases[] = {{config("1", "0"), true, 1},
               {config("1", "7"), true, 7},
               {config("1", "25"), true, 10},
               {config("1", "hard"), true, kBefore},
               {config("one", "7"), false, kBefore},
               {{.status = 503}, false, kBefore},
               {{.body = "<html>Welcome to the hotel's network"}, false, kBefore}};

  ScriptedServices services;
  Settings::Overlay(fmt::format(R"({{"NetworkData": {{"api_url": "{}"}}}})", services.server.Address()));
  for (const auto& [reply, goes_on, level] : cases) {
    SCOPED_TRACE(reply.body);
    // The stored level outlasts a scene, so without this a case would start from the result of the
    // one before.
    KeyValueStore::SetInt("ailevel", kBefore);
    services.server.On("GET /cards/configs", reply);
    LoadScene("Intro");
    EXPECT_EQ(Reaches("LoginMenu", 20), goes_on);
    EXPECT_EQ(IsShown("retry"), !goes_on);
    EXPECT_EQ(KeyValueStore::GetInt("ailevel"), level);
  }
}

class SignedInIntro : public MenuTest {};

TEST_F(SignedInIntro, GoesStraightToTheMenu) {
  SignIn("ann");
  std::vector<std::string> scenes;
  // Declared after the list, so it is destroyed before the list that the callback refers to.
  const Owner listener;
  loop.onSceneLoaded.Subscribe(listener, [&](const std::string& scene) { scenes.push_back(scene); });
  LoadScene("Intro");
  // ElementsAre compares the whole list, so this extra refresh may neither load the menu twice nor
  // lead through LoginMenu.
  loop.Await(loop.Find<IntroVidoController>()->RefreshLogin());
  WaitForMenu();
  EXPECT_THAT(scenes, ElementsAre("Intro", "Menu"));
}

}  // namespace
}  // namespace DravikEngine::Testing
