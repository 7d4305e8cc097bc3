// The real scene "Menu" beside a real stand-in. `const auto ann = SignIn("ann"); OpenMenu();`
#pragma once

#include "support/screen/screen_fixture.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {

class MenuTest : public ScreenTest {
 protected:
  // `settings` is laid over the stand-in's own.
  explicit MenuTest(std::string_view settings = "{}");

  // Makes the account, and signs the game in to it.
  StandIn::Account SignIn(const std::string& username);
  // With a local save in place of a web account. Only as the test's first step.
  void SignInLocally(const std::string& username);

  // Both run until the home page takes clicks.
  void OpenMenu();
  void WaitForMenu();

  StandIn services;
};

}  // namespace DravikEngine::Testing
