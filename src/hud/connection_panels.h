// The two covers of the match screen: while the match is being set up, and while the connection is lost.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class LoadPanel : public UIPanel, public Singleton<LoadPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, load_txt)
  // For looks: nothing is awaited any more.
  DRAVIK_VALUE(bool, lost, false)

  // Only an online match shows it.
  void SetLoadText(std::string_view text);
  static bool IsOnline();

 private:
  void OnCreate() override;
  void OnBegin() override;

  void OnConnect() { SetLoadText("Sending player data..."); }
  void OnReady(int player_id);
  void OnStart() { SetLoadText(""); }
  void OnMatchLost();
  void OnTakenOver(const std::string& why);
  void ShowLost(std::string_view why);
};

class ConnectionPanel : public UIPanel, public Singleton<ConnectionPanel> {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickQuit();

 private:
  void OnCreate() override;
};

}  // namespace DravikEngine::UI
