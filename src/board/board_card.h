// The view of a card on the board. It keeps only the card's uid, and reads the card anew in every frame.
#pragma once

#include "engine/view/behaviour.h"
#include "match/model/card.h"

namespace DravikEngine {
class Game;
}
namespace DravikEngine::FX {
class BoardCardFX;
}
namespace DravikEngine::UI {
class AbilityButton;
class CardUI;
}  // namespace DravikEngine::UI

namespace DravikEngine::Client {

// The badge of the equipment that a board card bears.
class BoardCardEquip : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Picture, equip_sprite)
  DRAVIK_LINK(Picture, equip_glow)
  DRAVIK_LINK(Label, equip_hp)
  DRAVIK_VALUE(Color, glow_ally)
  DRAVIK_VALUE(Color, glow_enemy)

  // Null hides it.
  void SetEquip(const Card* card);
  void Hide();

  Card* GetCard() const;
  bool IsFocus() const { return !equip.empty() && focus; }

 private:
  void OnFrame() override;
  void OnPointerEnter() override { focus = true; }
  void OnPointerExit() override { focus = false; }
  void OnDeactivate() override { focus = false; }

  Uid equip;
  bool focus = false;
};

class BoardCard : public Behaviour, public Listed<BoardCard> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Picture, card_sprite)
  DRAVIK_LINK(Picture, card_glow)
  DRAVIK_LINK(Node, card_shadow)
  DRAVIK_LINK(Node, armor_icon)
  DRAVIK_LINK(Label, armor)
  DRAVIK_LINK(Node, status_group)
  DRAVIK_LINK(Label, status_text)
  DRAVIK_OPTIONAL_LINK(BoardCardEquip, equipment)
  DRAVIK_LINKS(UI::AbilityButton, buttons)
  DRAVIK_VALUE(Color, glow_ally)
  DRAVIK_VALUE(Color, glow_enemy)
  DRAVIK_LINK(UI::CardUI, card_ui)
  DRAVIK_LINK(FX::BoardCardFX, card_fx)
  // The frame and the numbers.
  DRAVIK_LINK(Node, canvas)

  // For looks: it has used its action; the shown player can attack with it now; he could use an ability of it now.
  DRAVIK_VALUE(bool, spent, false)
  DRAVIK_VALUE(bool, can_attack, false)
  DRAVIK_VALUE(bool, can_cast, false)

  // Dying views are found too.
  static BoardCard* Get(const Uid& uid);
  static BoardCard* GetFocus();
  static void UnfocusAll();

  void SetCard(const Card& card);
  // Starts dying, and is gone a little later.
  void Kill();
  // Keeps showing the old hit points while a projectile is on its way.
  void DelayDamage(int damage, float duration);
  bool IsDamageDelayed() const { return delayed_damage_timer > 0; }

  void ShowStatusBar();
  std::string GetStatusText() const;
  std::string GetTraitText() const;

  // In whatever pile it is by now.
  Card* GetCard() const;
  const CardData* GetCardData() const;
  Card* GetEquipCard() const;
  // The equipment while its badge is pointed at, else the card.
  Card* GetFocusCard() const { return IsEquipFocus() ? GetEquipCard() : GetCard(); }
  Slot GetSlot() const;
  const Uid& GetCardUID() const { return card_uid; }
  FX::BoardCardFX* GetCardFX() const;
  bool IsDead() const { return destroyed; }
  bool IsFocus() const { return focus; }
  bool IsEquipFocus() const { return equipment && equipment->IsFocus(); }

  Event<> onKill;

 private:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnPointerEnter() override;
  void OnPointerExit() override { Unfocus(); }
  void OnPointerDown() override;

  void Unfocus();
  bool IsSelected() const;
  Vec2 GetTargetPos() const;
  void RefreshFace(const Card& card);
  void RefreshGlow(const Card& card);
  void RefreshActions(const Game& game, const Card& card);

  Uid card_uid;
  bool destroyed = false;
  bool focus = false;
  float timer = 0;  // Since it appeared, or since it began to die.
  float status_alpha_target = 0;
  float delayed_damage_timer = 0;
  int delayed_damage = 0;
  int prev_hp = 0;
  bool back_to_hand = false;
  Vec2 back_to_hand_target;
};

}  // namespace DravikEngine::Client
