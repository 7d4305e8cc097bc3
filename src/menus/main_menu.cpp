// The session, the header and the choice of deck. The match starts are in main_menu_starts.cpp.
#include "menus/main_menu.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "audio/audio_tool.h"
#include "challenges/adventure_panel.h"
#include "client/game_client.h"
#include "collection/trade.h"
#include "config/settings.h"
#include "engine/io/application.h"
#include "engine/io/key_value_store.h"
#include "hud/game_ui.h"
#include "match/data/data_loader.h"
#include "matchmaking/game_client_matchmaker.h"
#include "menus/join_code_panel.h"
#include "menus/login_menu.h"
#include "menus/matchmaking_panel.h"
#include "menus/settings_panel.h"
#include "ui/black_panel.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;
using Client::GameClientMatchmaker;

constexpr int kFrameRate = 120;
constexpr float kAmbienceVolume = 0.5f;
constexpr double kFadeSeconds = 1;
constexpr const char* kStaleBalance = "Updating...";

std::string DeckKey() { return "dravik_deck_" + Authenticator::Get()->Username(); }

}  // namespace

void MainMenu::OnCreate() {
  BecomeInstance();
  Loop::Get().target_frame_rate = kFrameRate;
  Loop::Get().Spawn<GameClientMatchmaker>();
  GameClient::game_settings = GameSettings::Default();
  aIProfiles = Settings::Get<std::vector<AIProfile>>("aIProfiles");
  set_web_account(Authenticator::IsApi());
}

void MainMenu::OnBegin() {
  BlackPanel::Get()->Show(true);
  AudioTool::Get()->PlayMusic("music", music);
  AudioTool::Get()->PlaySFX("ambience", ambience, kAmbienceVolume, true, true);
  username_txt->SetText("");
  credits_txt->SetText("");
  Zkt_txt->SetText("");
  version_text->SetText("Version " + Application::Version());
  deck_selector->onChange.Subscribe(*this, &MainMenu::OnChangeDeck);

  if (ApiClient::Get()->HasSessionEnded()) {
    // In a match, or in another scene. The sign-in form says so.
    SceneNav::GoTo("LoginMenu");
  } else if (Authenticator::Get()->IsConnected()) {
    AfterLogin();
  } else {
    Start(RefreshLogin());
  }
  DataLoader::data.ai_level = KeyValueStore::GetInt("ailevel");
}

void MainMenu::OnFrame() {
  // A failed reload leaves no record. Whoever's it was, the menu reloads until it has the record again, and meanwhile
  // the header does not go on showing what the record said before.
  const UserDataPtr user = Authenticator::Get()->UserData();
  if (!user && !Trade::IsReloading() && Authenticator::Get()->IsConnected()) RefreshUserData();
  set_balances_stale(Trade::IsReloading() || !user);
  if (balances_stale) {
    credits_txt->SetText(kStaleBalance);
    Zkt_txt->SetText(kStaleBalance);
  } else if (user) {
    ShowBalances(*user);
  }
  const bool searching = GameClientMatchmaker::Get()->IsMatchmaking();
  loader->SetActive(searching);
  MatchmakingPanel::Get()->SetVisible(searching);
}

Task<> MainMenu::RefreshLogin() {
  const bool signed_in = co_await Authenticator::Get()->RefreshLogin();
  signed_in ? AfterLogin() : SceneNav::GoTo("LoginMenu");
}

void MainMenu::AfterLogin() {
  BlackPanel::Get()->Hide();
  ApiClient::Get()->onSessionEnded.Subscribe(*this, &MainMenu::OnSessionEnded);
  GameClientMatchmaker::Get()->onMatchmaking.Subscribe(*this, &MainMenu::OnMatchmakingDone);
  GameClientMatchmaker::Get()->onMatchList.Subscribe(*this, &MainMenu::OnReceiveObserver);
  GameClient::player_settings.deck.tid = KeyValueStore::GetString(DeckKey());
  RefreshUserData();
}

Task<> MainMenu::LoadUserData() {
  set_record_failed(false);
  co_await Trade::Reload([this] { ShowUserData(); });
}

void MainMenu::ShowUserData() {
  const UserDataPtr user = Authenticator::Get()->UserData();
  set_record_failed(!user);
  if (!user) return;

  username_txt->SetText(user->username);
  ShowBalances(*user);
  avatar->SetAvatar(AvatarData::Get(user->avatar));
  if (!UseRandomDeck) RefreshDeckList();
  if (OnUserDataUpdated) OnUserDataUpdated(*user);
  ReturnToMatch(user->username);
}

void MainMenu::ShowBalances(const UserData& user) {
  credits_txt->SetText(GameUI::FormatNumber(user.usdt));
  Zkt_txt->SetText("ZKT:" + std::to_string(user.zkt));
}

void MainMenu::RefreshDeckList() {
  deck_selector->RefreshDeckList();
  // The stored choice, since a search that was cancelled has left its generated deck in the player's settings.
  deck_selector->SelectDeck(KeyValueStore::GetString(DeckKey()));
  RefreshDeck(deck_selector->GetDeckID());
}

void MainMenu::RefreshDeck(const std::string& tid) {
  if (deck_preview) deck_preview->SetDeck(tid);
}

void MainMenu::OnChangeDeck(const std::string& tid) {
  // Refilling the list comes here too, and must not replace the deck that a start has already taken.
  const bool taken = starting || waiting || GameClientMatchmaker::Get()->IsMatchmaking();
  if (!taken) GameClient::player_settings.deck = deck_selector->GetDeck().value_or(UserDeckData());
  KeyValueStore::SetString(DeckKey(), tid);
  RefreshDeck(tid);
}

void MainMenu::OnClickAdventure() { AdventurePanel::Get()->Show(); }
void MainMenu::OnClickPlayCode() { JoinCodePanel::Get()->Show(); }
void MainMenu::OnClickCancelMatch() { GameClientMatchmaker::Get()->StopMatchmaking(); }
void MainMenu::OnClickSettings() { SettingsPanel::Get()->Show(); }
void MainMenu::OnClickQuit() { Application::Quit(); }

void MainMenu::OnClickLogout() {
  LoginMenu::SignOut();
  FadeToScene("LoginMenu");
}

// As a Sign out, and the sign-in form says why. A match that is about to open goes first: its scene returns here.
void MainMenu::OnSessionEnded() {
  if (starting) return;
  LoginMenu::SignOut();
  FadeToScene("LoginMenu");
}

Task<> MainMenu::FadeToRun(std::string scene) {
  BlackPanel::Get()->Show();
  AudioTool::Get()->FadeOutMusic("music");
  co_await WaitSeconds(kFadeSeconds);
  SceneNav::GoTo(scene);
}

}  // namespace DravikEngine::UI
