/*
 * Signs the game in to an account and opens the menu scene, running the test loop while it waits.
 * A test signs in first and then calls OpenMenu, which ends in WaitForMenu.
 */
#include "support/menu/menu_fixture.h"

#include "accounts/authenticator.h"
#include "config/settings.h"
#include "match/data/data_loader.h"
#include "menus/main_menu.h"
#include "startup/game_services.h"

namespace DravikEngine::Testing {

MenuTest::MenuTest(std::string_view settings) : services(settings) { DataLoader::Reset(); }

StandIn::Account MenuTest::SignIn(const std::string& username) {
  const StandIn::Account account = services.Register(username);
  GameServices::Provide();
  if (!loop.Await(Authenticator::Get()->Login(username, account.password))) {
    throw std::runtime_error("the sign-in failed: " + Authenticator::Get()->GetError());
  }
  return account;
}

void MenuTest::SignInLocally(const std::string& username) {
  Settings::Overlay(R"({"NetworkData": {"auth_type": "LocalSave"}})");
  GameServices::Provide();
  loop.Await(Authenticator::Get()->Login(username));
}

void MenuTest::OpenMenu() {
  LoadScene("Menu");
  WaitForMenu();
}

void MenuTest::WaitForMenu() {
  // A menu object alone is not enough: GetDeck must be set as well. The throw ends the test at the
  // cause.
  if (!loop.RunUntil([] { return UI::MainMenu::Get() && UI::MainMenu::Get()->GetDeck; })) {
    throw std::runtime_error("the menu did not become ready");
  }
  Settle();
}

}  // namespace DravikEngine::Testing
