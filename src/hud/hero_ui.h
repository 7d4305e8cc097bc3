// A seat's hero power, with its cost. A click on one's own casts it.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {
class Card;
class Player;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class HeroUI : public Behaviour, public Listed<HeroUI> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(bool, opponent, false)
  // A hoverable that holds the rest.
  DRAVIK_LINK(Behaviour, power_area)
  DRAVIK_OPTIONAL_LINK(Button, power_button)
  DRAVIK_LINK(Picture, power_image)
  DRAVIK_OPTIONAL_LINK(Node, power_mana_slot)
  DRAVIK_LINK(Label, power_mana)
  DRAVIK_VALUE(Material, active_mat, Material::Normal)
  DRAVIK_VALUE(Material, inactive_mat, Material::Grey)
  // For looks: a click would cast it now.
  DRAVIK_VALUE(bool, castable, false)

  static HeroUI* Get(bool opponent);
  static HeroUI* Get(int player_id);
  static HeroUI* GetFocus();

  void OnClickPower();
  Q_INVOKABLE void OnEnterMouse() { focus = true; }
  Q_INVOKABLE void OnExitMouse() { focus = false; }

  bool IsFocus() const { return focus; }
  int GetPlayerID() const;
  Player* GetPlayer() const;
  Card* GetCard() const;

 private:
  void OnCreate() override { Enlist(); }
  void OnBegin() override;
  void OnFrame() override;
  void OnDeactivate() override { focus = false; }

  bool focus = false;
};

}  // namespace DravikEngine::UI
