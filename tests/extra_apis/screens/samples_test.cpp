// The two sample scenes, with every button clicked against a scripted server.
#include <gmock/gmock.h>

#include "config/settings.h"
#include "support/screen/screen_fixture.h"
#include "support/services/scripted_services.h"

namespace DravikEngine::Testing {
namespace {

struct Step {
  std::string button;
  std::string route;  // Empty when nothing is sent.
  std::string reply;
  // Compared with the end of the step's log. An empty list compares nothing, so such a step checks
  // just that the click logs no secret.
  std::vector<std::string> last_lines;
};

class Samples : public ScreenTest, public ScriptedServices {
 protected:
  // Plays the steps in order on one loaded scene, so what one click leaves behind, such as a held
  // token, is there for the next. Reordering a list changes what its later steps should log.
  void Run(const std::string& scene, const std::vector<Step>& steps) {
    LoadScene(scene);
    Screenshot(scene);
    for (const Step& step : steps) {
      SCOPED_TRACE(step.button);
      // Scripted before the click, so that the reply is ready when the request arrives.
      if (!step.route.empty()) server.On(step.route, {200, step.reply});
      log.Clear();
      Click(step.button);
      // Gives the request and its reply time to pass through the loop before the log is read.
      loop.RunFor(0.5);
      std::vector<std::string> lines = log.Lines();
      // Keeps the last lines only: with 5 logged and 2 expected, the first 3 go. The min keeps the
      // iterator in range when fewer were logged than expected, and the comparison then fails.
      lines.erase(lines.begin(), lines.end() - std::min(lines.size(), step.last_lines.size()));
      EXPECT_EQ(lines, step.last_lines);
      // Searches all that the click logged, including lines that the comparison above cut away.
      EXPECT_FALSE(log.Contains("s3cret"));
    }
  }
};

TEST_F(Samples, Kervan) {
  // The passwords here and the keys and tokens in the replies share one text, so the single search
  // in Run notices any of them.
  Settings::Overlay(R"({"KervanSample": {"password": "s3cret", "register_password": "s3cret"}})");
  const std::string session = R"({"result":{"email":"e","lastLogin":"today","key":"s3cret-key","token":"s3cret"}})";
  // How `session` must look in the log: key and token are blanked, while the other fields stay.
  const std::string logged = R"({"result":{"email":"e","lastLogin":"today","key":"","token":""}})";
  const std::string status = R"({"result":{"status":"busy"}})";
  // The first IsLogin runs before there is a token and the second after Login. The two steps after
  // LogOut have no route, as both must stop at the empty token.
  Run("KervanSample",
      {
          {"IsLogin", "", "", {"Need Login"}},
          {"Regsiter", "/kervan/users/auth/register", session, {logged, "e"}},
          {"Login", "/kervan/users/auth/login", session, {logged}},
          {"IsLogin", "", "", {"A token is held"}},
          {"GameUserProfile",
           "/kervan/game/users/profile",
           R"({"result":{"email":"e","freeBuildings":[{"id":4},{"id":9}]}})",
           {"e", "freeBuildings:", "4", "9"}},
          {"Construct", "/kervan/game/buildings/1/construct", status, {status, "busy"}},
          {"Landing", "/kervan/game/landing/1", R"({"data":{"name":"Dunes"}})", {"Dunes"}},
          {"Destruct", "/kervan/game/buildings/1/destruct", status, {"busy"}},
          {"StartWorking", "/kervan/game/buildings/6/startWorking", R"({"result":{"capacity":8}})", {"8"}},
          {"BoostConstruct", "/kervan/game/buildings/4/boost", status, {"busy"}},
          {"Details",
           "/kervan/game/details",
           R"({"result":{"version":"3","data":{"lands":[{}],"buildings":[{},{}]}}})",
           {"3", "2", "1"}},
          {"Ping",
           "/kervan/game/ping",
           R"({"result":{"serverTime":"noon","response":{"key":"Hello"}}})",
           {"noon", "Hello"}},
          {"LogOut", "", "", {}},
          {"Ping", "", "", {"******Ping _headerskey=Hello,", "_token is empty"}},
          {"Construct",
           "",
           "",
           {"BuildingConstruct land_id=921,coordinateX=15.658,coordinateY=74.5874,", "_token is empty"}},
      });
}

TEST_F(Samples, Backgammon) {
  Settings::Overlay(R"({"BackgammonSample": {"password": "s3cret", "apiKey": "s3cret"}})");
  // Reading and updating the profile share one path, so their routes also name the HTTP method.
  Run("BackgammonSample",
      {
          {"GetOwnProfile", "", "", {"Config is null"}},
          {"LoginAsGuest", "/backgammon/auth/login", R"({"result":{"name":"guest","token":"s3cret"}})", {"Name=guest"}},
          {"Login", "/backgammon/auth/login", R"({"result":{"name":"ann","token":"s3cret"}})", {"Name=ann"}},
          {"GetOwnProfile", "GET /backgammon/own", R"({"result":{"email":"e","profile_url":{"any":1}}})", {"email=e"}},
          {"UpdateProfile", "POST /backgammon/own", R"({"result":true})", {"UpdateProfile successful"}},
          {"GetOwnGames", "/backgammon/own/games", R"({"result":[]})", {"No games"}},
          {"GetOwnGames",
           "/backgammon/own/games",
           R"({"result":[{"winner":{"id":3,"name":"bob"}}]})",
           {"user 3 (bob)"}},
          {"ThirdParthyStartGame",
           "/backgammon/games",
           R"({"result":{"first_user":{"id":1,"name":"ann"}}})",
           {"user 1 (ann)"}},
          {"LogOut", "", "", {}},
          {"IsLogin", "", "", {"Need Login"}},
      });
  // Clicked outside Run, which would script a reply. The error may stand anywhere in the log.
  server.Refuse();
  Click("Login");
  loop.RunFor(0.5);
  EXPECT_TRUE(log.Contains("Error on Login"));
}

}  // namespace
}  // namespace DravikEngine::Testing
