// Shows the search for an opponent, and ends it when it has taken too long.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class MatchmakingPanel : public UIPanel, public Singleton<MatchmakingPanel> {
  Q_OBJECT

 public:
  // Takes the name of the group.
  using Fallback = std::function<void(const std::string&)>;

  DRAVIK_LINK(Label, text)
  DRAVIK_OPTIONAL_LINK(Label, players_txt)
  DRAVIK_LINK(Label, code_txt)

  void Show(bool instant = false) override;
  Q_INVOKABLE void OnClickCancel();
  void SetCount(int players);
  // What to do, if anything, when the time is up.
  void SetAIPlay(Fallback fallback, std::string groupName);

 private:
  void OnCreate() override;
  void OnBegin() override { code_txt->SetText(""); }
  void OnFrame() override;
  void OnTimeUp();

  float SearchingTime = 0;  // Seconds, without those spent on connecting.
  float MaxSearchingTime = 0;
  Fallback MaxSerachingTimeReached;
  std::string _groupName;
};

}  // namespace DravikEngine::UI
