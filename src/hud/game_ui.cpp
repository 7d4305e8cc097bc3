#include "hud/game_ui.h"

#include <QLocale>

#include "accounts/api_client.h"
#include "audio/audio_tool.h"
#include "client/cach_reward.h"
#include "hud/card_selector.h"
#include "hud/connection_panels.h"
#include "hud/end_game_panel.h"
#include "hud/seats.h"
#include "net/matchmaking_messages.h"
#include "startup/internet_connection_test.h"
#include "ui/black_panel.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;

constexpr float kEndTurnLockSeconds = 1;
constexpr float kSelectorPauseSeconds = 1;
constexpr double kQuitFadeSeconds = 1;
constexpr float kEndlessTurn = 999;
constexpr int kHurrySeconds = 10;

}  // namespace

void GameUI::OnCreate() {
  BecomeInstance();
  const GameType type = GameClient::game_settings.game_type;
  set_observing(type == GameType::Observer);
  set_web_account(ApiClient::Get() && ApiClient::Get()->IsLoggedIn());
  set_restartable(type == GameType::Adventure || (type == GameType::Solo && !web_account));
}

void GameUI::OnBegin() {
  MatchClient().onNewTurn.Subscribe(*this, &GameUI::OnNewTurn);
  LoadPanel::Get()->Show(true);
  BlackPanel::Get()->Show(true);
  BlackPanel::Get()->Hide();
  quit_btn->SetText(GameClient::game_settings.IsOnlinePlayer() ? "Resign" : "Quit");
  _connectionTest->ForceResign = [this] {
    if (!MatchClient().HasEnded() && !LoadPanel::Get()->lost) OnClickQuit();
  };
}

void GameUI::OnFrame() {
  const GameClient& client = MatchClient();
  Game* game = client.GetGameData();
  const bool connecting = !game || game->state == GameState::Connecting;
  // Once the match has ended, or is known to be lost, there is nothing left to lose: the result and its way out stay
  // in sight.
  const bool over = client.HasEnded() || LoadPanel::Get()->lost;
  const bool offline = !over && ((!connecting && !client.IsReady()) || _connectionTest->Isdisconnected);
  // A resignation sent into a dead connection may never have arrived.
  if (!offline && ConnectionPanel::Get()->IsVisible()) resigned_ = false;
  ConnectionPanel::Get()->SetVisible(offline);
  if (Keyboard::WasPressed(Key::Escape)) menu_panel->Toggle();
  if (offline || !client.IsReady()) return;

  const bool your_turn = client.IsYourTurn();
  LoadPanel::Get()->SetVisible(connecting);
  end_turn_button->SetInteractable(your_turn && end_turn_timer > kEndTurnLockSeconds);
  end_turn_timer += Time::Delta();
  selector_timer += Time::Delta();
  turn_count->SetText("Turn " + std::to_string(game->turn_count));
  RefreshTimer(*game);
  ReconcileSelectors(*game);
  if (!your_turn) SelectorPanel::HideAll();
}

// It counts the copy's timer down between the server's refreshes.
void GameUI::RefreshTimer(Game& game) {
  turn_timer->SetText(RoundToInt(game.turn_timer));
  turn_timer->SetActive(game.turn_timer < kEndlessTurn);
  if (game.state != GameState::Play) return;

  if (game.turn_timer > 0) game.turn_timer -= Time::Delta();
  const int seconds = RoundToInt(game.turn_timer);
  set_hurry(seconds <= kHurrySeconds);
  if (hurry && seconds < prev_time_val) PulseFX();
  prev_time_val = seconds;
}

void GameUI::PulseFX() {
  if (timeout_animator) timeout_animator->SetTrigger("pulse");
  AudioTool::Get()->PlaySFX("time", timeout_audio, 1);
}

void GameUI::ReconcileSelectors(const Game& game) {
  for (SelectorPanel* panel : SelectorPanel::GetAll()) {
    const bool should = panel->ShouldShow();
    if (should == panel->IsVisible() || selector_timer <= kSelectorPauseSeconds || panel->IsAnswerUnderWay()) continue;
    selector_timer = 0;
    panel->SetVisible(should);
    if (should) panel->Show(AbilityData::Get(game.selector_ability_id), game.GetCard(game.selector_caster_uid));
  }
}

void GameUI::OnNewTurn(int player_id) {
  CardSelector::Get()->Hide();
  SelectTargetUI::Get()->Hide();
}

void GameUI::OnClickNextTurn() {
  MatchClient().EndTurn();
  end_turn_timer = 0;
}

void GameUI::OnClickQuit() {
  GameClient& client = MatchClient();
  const GameSettings& settings = GameClient::game_settings;
  const Game* game = client.GetGameData();
  // The server takes no resignation before the start, so whoever is still waiting just leaves; nor from a window whose
  // match is lost to it, or played from another window.
  const bool resigning =
      settings.IsOnlinePlayer() && game && game->HasStarted() && !game->HasEnded() && !LoadPanel::Get()->lost;
  if (leaving_ || (resigning && resigned_)) return;

  // A player may leave between the last blow and the end panel, which would have reported the result.
  EndGamePanel::Get()->ReportSoloResult(client.HasEnded() ? game->current_player : client.GetOpponentPlayerID());
  MatchmakingResult::ClearStoreData();
  if (resigning) {
    resigned_ = true;
    client.Resign();
  } else {
    leaving_ = true;
    Start(QuitRoutine("Menu"));
  }
  menu_panel->Hide();
  CachReward::ClearCach();
}

Task<> GameUI::QuitRoutine(std::string scene) {
  BlackPanel::Get()->Show();
  AudioTool::Get()->FadeOutMusic("music");
  AudioTool::Get()->FadeOutSFX("ambience");
  AudioTool::Get()->FadeOutSFX("ending_sfx");
  co_await WaitSeconds(kQuitFadeSeconds);
  MatchClient().Disconnect();
  SceneNav::GoTo(scene);
}

// The connection outlives the scene, and the next game client would wait on the old one for ever.
void GameUI::OnClickRestart() {
  MatchClient().Disconnect();
  SceneNav::GoTo(Loop::Get().SceneName());
}

void GameUI::OnClickSwapObserve() { MatchClient().SetObserverMode(MatchClient().GetOpponentPlayerID()); }

bool GameUI::IsUIOpened() {
  const auto open = [](const UIPanel* panel) { return panel && panel->IsVisible(); };
  return open(CardSelector::Get()) || open(EndGamePanel::Get());
}

bool GameUI::IsOverUILayer(int sorting_layer) {
  constexpr std::string_view kLayers[] = {"World", "Hand", "UI"};
  return sorting_layer >= 0 && sorting_layer < std::ssize(kLayers) && IsOverUILayer(kLayers[sorting_layer]);
}

bool GameUI::IsOverRectTransform(const Node& canvas, const Node& rect) {
  return canvas.Item().isAncestorOf(&rect.Item()) && Pointer::IsOver(rect);
}

std::string GameUI::FormatNumber(int value) {
  QLocale locale;
  locale.setNumberOptions(QLocale::DefaultNumberOptions);  // The "C" locale would leave the separators out.
  return locale.toString(value).toStdString();
}

}  // namespace DravikEngine::UI
