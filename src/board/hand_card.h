// The shown player's hand: a fan of cards that rise at a tap and are played by dragging them onto the board.
#pragma once

#include "engine/view/behaviour.h"
#include "match/model/card.h"

namespace DravikEngine {
class Player;
}
namespace DravikEngine::UI {
class CardUI;
}

namespace DravikEngine::Client {

class HandCard : public Behaviour, public Listed<HandCard> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, card_glow)
  DRAVIK_LINK(UI::CardUI, card_ui)
  DRAVIK_VALUE(float, move_speed, 10)
  DRAVIK_VALUE(float, move_rotate_speed, 4)
  DRAVIK_VALUE(float, move_max_rotate, 10)
  // For looks: its owner may act, and has the mana for it.
  DRAVIK_VALUE(bool, affordable, false)

  static HandCard* GetDrag();
  static HandCard* GetFocus();
  static HandCard* Get(const Uid& uid);
  static void UnselectAll();

  void SetCard(const Card& card);
  void SetCardExtraData(bool ismine);
  void ShowMyCardLevel(bool shown, int level);
  void Kill();

  // Shows a warning, or does nothing, when the card cannot be played there.
  void TryPlayCard(Vec2 board_pos);
  void PlayCard(Slot slot);

  Card* GetCard() const;
  const CardData* GetCardData() const;
  const Uid& GetCardUID() const { return card_uid; }
  bool IsDrag() const { return drag; }
  bool IsFocus() const;

  Q_INVOKABLE void OnMouseEnterCard();
  Q_INVOKABLE void OnMouseExitCard();
  Q_INVOKABLE void OnMouseDownCard();
  Q_INVOKABLE void OnMouseUpCard();

  // Its place in the fan.
  Vec2 deck_position;
  float deck_angle = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;

  static HandCard* FindFirst(const std::function<bool(const HandCard&)>& matches);
  Vec2 GetTargetPosition() const;
  void Glide();
  void Lean();
  // Whether the held card has left the place where it was pressed: only then is it a drag that plays it.
  void NoteTravel();

  Uid card_uid;
  float start_scale = 1;
  Vec2 current_rotate;  // The tilt of a dragged card.
  Vec2 target_rotate;
  Vec2 prev_pos;
  bool destroyed = false;
  float focus_timer = 0;
  bool focus = false;
  bool drag = false;
  bool travelled = false;
  Vec2 press_pos;
  bool selected = false;
  bool _ismine = false;
  Vec2 shown_tilt_;
};

class HandCardArea : public Behaviour, public Singleton<HandCardArea> {
  Q_OBJECT

 public:
  DRAVIK_TEMPLATE(HandCard, card_prefab)
  DRAVIK_LINK(Node, card_area)
  DRAVIK_VALUE(float, card_spacing, 100)
  DRAVIK_VALUE(float, card_angle, 10)
  DRAVIK_VALUE(float, card_offset_y, 10)
  // For a scene that closes the fan as it grows.
  DRAVIK_VALUE(int, card_count, 0)

  // Puts the fan into the order in which the cards lie, from left to right.
  void SortCards();
  bool HasCard(const Uid& uid) const;
  bool IsDragging() const { return is_dragging; }
  // Whether the signed-in user owns that card.
  bool IsMine(std::string_view card_id) const;
  void CollectAllMyCardsMytharID();

  // The card last played. States that the server sent before it heard of that must not bring the card back.
  Uid last_destroyed;
  float last_destroyed_timer = 0;

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnFrame() override;

  void SpawnNewCard(const Card& card);
  void RemoveCards(const Player& player);
  void LayOut();

  std::vector<Ref<HandCard>> cards;
  bool is_dragging = false;
  std::vector<std::string> _myCardsMytharsList;
};

}  // namespace DravikEngine::Client
