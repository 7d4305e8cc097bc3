// Pairs two players who type the same code.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class JoinCodePanel : public UIPanel, public Singleton<JoinCodePanel> {
  Q_OBJECT

 public:
  // A code's matchmaking group is this, followed by the code.
  static constexpr std::string_view kGroupPrefix = "code_";

  DRAVIK_LINK(Input, code_field)
  // For looks: whether what is typed is long enough.
  DRAVIK_VALUE(bool, can_join, false)

  void Show(bool instant = false) override;
  Q_INVOKABLE void OnClickRandomize();
  Q_INVOKABLE void OnClickJoinCode();
  const std::string& GetCode() const { return game_code; }

 private:
  void OnCreate() override;

  std::string game_code;
};

}  // namespace DravikEngine::UI
