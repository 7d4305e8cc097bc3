// A second game for tests: the real scenes off screen, clicked through like a test's own.
//
//   menu-player SETTINGS DATA_DIR [USER PASSWORD [CODE]]
//
// It signs in and asks for a quick match, or joins by the code. Without a user it only opens the menu, as a game that
// was started again does. In a match it prints "playing ID", and then ends each of its turns until it is stopped.
#include <fmt/core.h>

#include <cstdio>

#include "accounts/authenticator.h"
#include "client/game_client.h"
#include "config/settings.h"
#include "engine/io/data_folder.h"
#include "engine/io/key_value_store.h"
#include "menus/main_menu.h"
#include "startup/game_services.h"
#include "support/menu/online.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine::Testing {
namespace {

void Search(ScreenFixture& game, const std::string& code) {
  if (!game.loop.RunUntil([] { return bool(UI::MainMenu::Get()->GetDeck); })) throw std::runtime_error("no menu");
  game.Settle();
  if (code.empty()) return game.Click("quick_match");
  game.Click("join_code");
  game.Settle();
  game.Type("code_field", code);
  game.Click("join");
}

void Play(const std::vector<std::string>& arguments) {
  ScreenFixture game;
  Log::SetSink({});
  Settings::OverlayFile(arguments.at(0));
  Settings::Overlay(R"({"GameplayData": {"aiDelayForMatchMaking": [600, 600]}})");
  KeyValueStore::Close();
  DataFolder::Open(arguments.at(1));
  GameServices::Provide();

  const bool has_user = arguments.size() > 2;
  if (has_user) game.loop.Await(Authenticator::Get()->Login(arguments.at(2), arguments.at(3)));
  game.LoadScene("Menu");
  if (has_user) Search(game, arguments.size() > 4 ? arguments[4] : "");

  fmt::print("playing {}\n", WaitForOnlineMatch(game.loop));
  std::fflush(stdout);
  const auto own_turn = [] { return Client::GameClient::Get() && Client::GameClient::Get()->IsYourTurn(); };
  while (game.loop.RunInRealTimeUntil(own_turn, 120)) {
    Client::GameClient::Get()->EndTurn();
    (void)game.loop.RunInRealTimeUntil([&] { return !own_turn(); }, 5);
  }
}

}  // namespace
}  // namespace DravikEngine::Testing

int main(int argc, char** argv) { DravikEngine::Testing::Play({argv + 1, argv + argc}); }
