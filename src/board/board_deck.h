// A player's deck and discard pile: how many cards each holds, and the way to look through them.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {
class Player;
}
namespace DravikEngine::UI {
class UIPanel;
}

namespace DravikEngine::Client {

class BoardDeck : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(bool, opponent, false)
  DRAVIK_LINK(UI::UIPanel, hover_panel)
  DRAVIK_LINK(Picture, deck_render)
  DRAVIK_LINK(Label, deck_value)
  DRAVIK_LINK(Label, discard_value)

  void Refresh();
  // The opponent's deck stays closed.
  Q_INVOKABLE void ShowDeckCards();
  Q_INVOKABLE void ShowDiscardCards();
  void ShowHover(bool shown);

 private:
  void OnBegin() override;
  void OnFrame() override;
  void OnDeactivate() override { ShowHover(false); }
  void OnPointerEnter() override { ShowHover(true); }
  void OnPointerExit() override { ShowHover(false); }

  const Player* GetPlayer() const;

  bool hover = false;
};

}  // namespace DravikEngine::Client
