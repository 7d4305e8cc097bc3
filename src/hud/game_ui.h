// The frame of the match screen: turn counter and timer, the end of the turn, the menu and the way out. It also opens
// and closes the choice dialogs to follow the match. In QML it is the root of MatchHud.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine {
class Game;
class InternetConnectionTest;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class GameUI : public Behaviour, public Singleton<GameUI> {
  Q_OBJECT

 public:
  // From the bottom: frames and buttons, what lies over the cards, and what covers everything.
  DRAVIK_LINK(Node, game_canvas)
  DRAVIK_LINK(Node, panel_canvas)
  DRAVIK_LINK(Node, top_canvas)
  DRAVIK_LINK(UIPanel, menu_panel)
  DRAVIK_LINK(Label, quit_btn)
  DRAVIK_LINK(Label, turn_count)
  DRAVIK_LINK(Label, turn_timer)
  DRAVIK_LINK(Button, end_turn_button)
  DRAVIK_OPTIONAL_LINK(TriggerAnimator, timeout_animator)
  DRAVIK_VALUE(std::string, timeout_audio)
  DRAVIK_LINK(InternetConnectionTest, _connectionTest)

  // For the scene to follow.
  DRAVIK_VALUE(bool, hurry, false)
  DRAVIK_VALUE(bool, observing, false)
  DRAVIK_VALUE(bool, web_account, false)
  // No back end keeps a record of this match.
  DRAVIK_VALUE(bool, restartable, false)

  Q_INVOKABLE void OnClickNextTurn();
  // However often it is called, it reports, resigns and leaves once.
  Q_INVOKABLE void OnClickQuit();
  Q_INVOKABLE void OnClickMenu() { menu_panel->Show(); }
  Q_INVOKABLE void OnClickBack() { menu_panel->Hide(); }
  Q_INVOKABLE void OnClickRestart();
  Q_INVOKABLE void OnClickSwapObserve();

  // These work in any scene.

  // The card dialog or the end panel is up: the board and the hand stand still.
  static bool IsUIOpened();
  static bool IsOverUI() { return Pointer::IsOverUI(); }
  static bool IsOverUILayer(std::string_view sorting_layer) { return Pointer::IsOverLayer(sorting_layer); }
  // 0 is "World", 1 "Hand" and 2 "UI".
  static bool IsOverUILayer(int sorting_layer);
  static bool IsOverRectTransform(const Node& canvas, const Node& rect);
  static Vec2 MouseToRectPos(const Node& rect, Vec2 screen_pos) { return rect.ScreenToLocal(screen_pos); }
  // Every scene's camera sees the same flat world, so neither the camera nor a distance matters.
  static Vec2 MouseToWorld(Vec2 mouse_pos) { return Camera::ScreenToWorld(mouse_pos); }
  // 1,234,567, with the locale's separator.
  static std::string FormatNumber(int value);

 private:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

  void OnNewTurn(int player_id);
  void RefreshTimer(Game& game);
  void PulseFX();
  void ReconcileSelectors(const Game& game);
  Task<> QuitRoutine(std::string scene);

  float selector_timer = 0;
  float end_turn_timer = 0;
  int prev_time_val = 0;
  bool resigned_ = false;
  bool leaving_ = false;
};

}  // namespace DravikEngine::UI
