// The adventure levels: a button for each, and the page that lists them.
#pragma once

#include "match_decks/deck_display.h"
#include "ui/ui_panel.h"

namespace DravikEngine {
struct LevelData;
}

namespace DravikEngine::UI {

class LevelUI : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Button, button)
  DRAVIK_LINK(Label, title)
  DRAVIK_LINK(Label, subtitle)
  DRAVIK_LINK(DeckDisplay, deck)
  DRAVIK_LINK(Node, completed)
  // Shows the opponent's dearest character, of its hero's team if there is one.
  DRAVIK_LINK(Picture, portrait)

  void SetLevel(const LevelData* data);
  void RefreshLevel();
  void Hide() { SetActive(false); }
  void OnClick();

 private:
  void OnBegin() override;

  const LevelData* level = nullptr;
};

class CampaignPanel : public UIPanel {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, level_row)
  DRAVIK_TEMPLATE(LevelUI, level_button)
  // It closes with the page that it covers.
  DRAVIK_LINK(UIPanel, _playPanel)

  void Show(bool instant = false) override;

 private:
  void OnBegin() override;
};

}  // namespace DravikEngine::UI
