// A seat's frame: name, avatar, hit points, mana, and the row of its secrets.
#pragma once

#include "engine/view/behaviour.h"
#include "match/data/id.h"

namespace DravikEngine {
struct AvatarData;
class Card;
class Player;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class AvatarUI;
class IconBar;

class SecretIconUI : public Behaviour, public Listed<SecretIconUI> {
  Q_OBJECT

 public:
  // Only the shown player's own icons have a card.
  void SetCard(const Card* secret);
  Card* GetCard() const;
  static Card* GetHoverCard();

 private:
  void OnCreate() override { Enlist(); }
  void OnPointerEnter() override { is_hover = true; }
  void OnPointerExit() override { is_hover = false; }
  void OnDeactivate() override { is_hover = false; }

  Uid card;
  bool is_hover = false;
};

class PlayerUI : public Behaviour, public Listed<PlayerUI> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(bool, is_opponent, false)
  DRAVIK_LINK(Label, pname)
  DRAVIK_LINK(AvatarUI, avatar)
  DRAVIK_LINK(IconBar, mana_bar)
  DRAVIK_LINK(Label, hp_txt)
  DRAVIK_LINK(Label, hp_max_txt)
  // Each has the animations "appear", "reveal" and "reset", and holds a SecretIconUI.
  DRAVIK_LINKS(TriggerAnimator, secrets)
  DRAVIK_VALUE(std::string, dead_fx)
  DRAVIK_VALUE(std::string, dead_audio)
  DRAVIK_VALUE(std::string, avatar_dead)
  // For looks.
  DRAVIK_VALUE(bool, has_turn, false)

  static PlayerUI* Get(bool opponent);
  Player* GetPlayer() const;

  // Keeps showing the old hit points while a projectile is on its way.
  void DelayDamage(int damage, float duration);
  bool IsDamagedDelayed() const { return delayed_damage_timer > 0; }
  void Kill();

 private:
  void OnCreate() override { Enlist(); }
  void OnBegin() override;
  void OnFrame() override;

  void RefreshAvatar(const Player& player);
  void SlowUpdate(const Player& player);
  void OnSecretTrigger(Card* secret, Card* triggerer);
  void OnClickAvatar(const AvatarData* clicked);

  bool killed = false;
  float timer = 0;
  int prev_hp = 0;
  float delayed_damage_timer = 0;
};

}  // namespace DravikEngine::UI
