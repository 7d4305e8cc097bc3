// The button for one activated ability of the board card that the player holds. In QML: AbilityButtonView {}.
#pragma once

#include "engine/view/behaviour.h"
#include "match/data/id.h"

namespace DravikEngine {
struct AbilityData;
class Card;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class AbilityButton : public Behaviour, public Listed<AbilityButton> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, text)
  DRAVIK_OPTIONAL_LINK(Node, focus_highlight)
  // Whether the ability can be cast now.
  DRAVIK_VALUE(bool, interactable, false)

  // The nearest to a world point, closer than `range`: of those pointed at and visible, and of all.
  static AbilityButton* GetFocus(Vec2 position, float range);
  static AbilityButton* GetNearest(Vec2 position, float range);

  void SetAbility(const Card* caster, const AbilityData* ability);
  void SetInteractable(bool can) { set_interactable(can); }
  void Hide();

  Q_INVOKABLE void OnClick();
  Q_INVOKABLE void MouseEnter() { focus = nextfocus = true; }
  // It keeps the focus for one more frame, in which the release is handled.
  Q_INVOKABLE void MouseExit() { nextfocus = false; }

  bool IsVisible() const { return Alpha() > 0.5f; }
  bool IsInteractable() const { return interactable && IsVisible(); }
  const AbilityData* GetAbility() const { return iability; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  static AbilityButton* FindNearest(Vec2 position, float range, bool focused_only);

  Uid card;
  const AbilityData* iability = nullptr;
  float target_alpha = 0;
  bool focus = false;
  bool nextfocus = false;
};

}  // namespace DravikEngine::UI
