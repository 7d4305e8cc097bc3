// The enlarged card under the pointer, with its rules and with what it has gained in this match.
#pragma once

#include "hud/passing_line.h"
#include "match/data/enums.h"

namespace DravikEngine {
struct AbilityData;
class Card;
struct CardData;
struct StatusData;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class CardUI;
class UIPanel;

// Nothing shows for an ability or a status that has no description.
class StatusLine : public PassingLine {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, title)
  DRAVIK_LINK(Label, desc)

  void SetLine(const CardData* icard, const AbilityData& ability);
  void SetLine(const StatusData& effect, int value);
  void SetLine(StatusType effect, int value);

 private:
  void Show(const std::string& heading, const std::string& text);
};

class CardPreviewUI : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(UIPanel, ui_panel)
  DRAVIK_LINK(CardUI, card_ui)
  DRAVIK_LINK(Label, desc)
  DRAVIK_VALUE(float, hover_delay_board, 0.7f)
  DRAVIK_VALUE(float, hover_delay_hand, 0.4f)
  DRAVIK_VALUE(float, hover_delay_mobile, 0.1f)
  DRAVIK_LINKS(Node, side_rows)
  DRAVIK_LINKS(StatusLine, status_lines)
  // For the scene to keep the preview out of the way: where on the screen what it shows lies.
  DRAVIK_VALUE(Vec2, source)

 private:
  void OnBegin() override;
  void OnFrame() override;

  float GetDelay() const;
  void ShowCard(const Card& card);
  void ShowGains(const Card& card);

  float preview_timer = 0;
  std::vector<Vec2> start_pos;
};

}  // namespace DravikEngine::UI
