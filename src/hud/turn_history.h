// What a seat has done in its current turn: a small picture for each action, with a tooltip and a preview.
#pragma once

#include "hud/passing_line.h"
#include "match/data/id.h"

namespace DravikEngine {
struct ActionHistory;
class Card;
struct CardData;
struct VariantData;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class HoverTargetUI;

class TurnHistoryLine : public PassingLine, public Listed<TurnHistoryLine> {
  Q_OBJECT

 public:
  DRAVIK_LINK(HoverTargetUI, hover)
  DRAVIK_LINK(Picture, card_img)

  static Card* GetHoverCard();

  // An action that it has no words for leaves it as it was.
  void SetLine(const ActionHistory& history);
  void SetLine(const CardData& icard, const VariantData* variant, std::string text);
  void Hide();

 private:
  void OnCreate() override { Enlist(); }
  void OnPointerEnter() override { SetHover(true); }
  void OnPointerExit() override { SetHover(false); }
  void OnDeactivate() override { is_hover = false; }
  void SetHover(bool now);

  Uid card;
  bool is_hover = false;
};

class TurnHistoryBar : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(bool, is_opponent, false)
  DRAVIK_LINKS(TurnHistoryLine, history_lines)

 private:
  void OnFrame() override;
};

}  // namespace DravikEngine::UI
