// The drop zones: the places of the board that stand for a slot, for a packed row of slots, or for a player. Each maps
// board points to slots as the shown player sees them, and lights up when what he holds may go there.
#pragma once

#include "engine/view/behaviour.h"
#include "match/model/slot.h"

namespace DravikEngine {
class Card;
class Game;
class Player;
struct AbilityData;
}  // namespace DravikEngine

namespace DravikEngine::Client {

class BSlot : public Behaviour, public Listed<BSlot> {
  Q_OBJECT

 public:
  enum BoardSlotType { Fixed = 0, PlayerSelf = 5, PlayerOpponent = 7, FlipX = 10, FlipY = 11 };
  Q_ENUM(BoardSlotType);

  // The highlight. The opacity that it has in the scene is that of its full light.
  DRAVIK_LINK(Node, render)

  // Both null when there is none.
  static BSlot* Get(Slot slot);
  static BSlot* GetNearest(Vec2 wpos);

  virtual Slot GetSlot() const { return Slot::None; }
  virtual Slot GetSlot(Vec2 wpos) const { return GetSlot(); }
  virtual Slot GetEmptySlot(Vec2 wpos) const { return GetSlot(); }
  virtual Card* GetSlotCard(Vec2 wpos) const;
  virtual Vec2 GetPosition(Slot slot) const { return WorldPosition(); }
  virtual Player* GetPlayer() const { return nullptr; }
  virtual bool HasSlot(Slot slot) const { return GetSlot() == slot; }
  bool IsPlayer() const { return GetSlot().IsPlayerSlot(); }
  bool IsInside(Vec2 wpos) const { return ContainsWorldPoint(wpos); }
  bool IsLit() const { return target_alpha > 0; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

  // Once in each frame in which there is a match to show. Returns whether the zone is to be lit.
  virtual bool Refresh(const Game& game) { return false; }

  static Slot MapSlot(BoardSlotType type, int x, int y);
  static void CheckBounds(int min_x, int max_x, int y);

 private:
  float start_alpha = 1;
  float current_alpha = 0;
  float target_alpha = 0;
};

class BoardSlot : public BSlot {
  Q_OBJECT

 public:
  DRAVIK_VALUE(BoardSlotType, type, Fixed)
  DRAVIK_VALUE_AS(int, x, 1, slot_x)
  DRAVIK_VALUE_AS(int, y, 1, slot_y)

  using BSlot::GetSlot;
  Slot GetSlot() const override { return MapSlot(type, x, y); }

 private:
  void OnBegin() override { CheckBounds(x, x, y); }
  bool Refresh(const Game& game) override;
  void OnPointerDown() override;

  bool TakesHandCard(const Game& game) const;
  bool TakesAbility(const Game& game) const;
  bool TakesBoardCard(const Game& game) const;
};

struct GroupSlot {
  Slot slot;
  Vec2 pos;
  float timer = 0;  // Rises to 1 while a card stands here, and falls after it has left.

  bool IsOccupied() const { return timer > 0.01f; }
};

// A row whose cards stand side by side in its middle. Drops find it by its bounds; it takes no presses.
class BoardSlotGroup : public BSlot {
  Q_OBJECT

 public:
  DRAVIK_VALUE(BoardSlotType, type, Fixed)
  DRAVIK_VALUE(int, min_x, 1)
  DRAVIK_VALUE(int, max_x, 5)
  DRAVIK_VALUE_AS(int, y, 1, slot_y)
  DRAVIK_VALUE(float, spacing, 2.5f)
  DRAVIK_VALUE(float, reduce_delay, 1)

  using BSlot::GetSlot;
  Slot GetSlot(int slot_x, int slot_y) const { return MapSlot(type, slot_x, slot_y); }
  Slot GetSlotMin() const { return GetSlot(min_x, y); }
  Slot GetSlotMax() const { return GetSlot(max_x, y); }
  bool IsInGroup(Slot slot) const { return IsInGroup(slot.x, slot.y, slot.p); }
  bool IsInGroup(int slot_x, int slot_y) const;
  bool IsInGroup(int slot_x, int slot_y, int p) const;

  Slot GetSlot(Vec2 wpos) const override { return FindNearest(wpos, false); }
  Slot GetSlotOccupied(Vec2 wpos) const { return FindNearest(wpos, true); }
  Slot GetEmptySlot(Vec2 wpos) const override;
  Card* GetSlotCard(Vec2 wpos) const override;
  Vec2 GetPosition(Slot slot) const override;
  bool HasSlot(Slot slot) const override;

 private:
  void OnBegin() override;
  bool Refresh(const Game& game) override;

  void OnConnect();
  void Pack();
  Slot FindNearest(Vec2 wpos, bool occupied_only) const;

  int nb_occupied = 0;
  std::vector<GroupSlot> group_slots;
  int seat_ = 0;  // The shown seat for which the slots were listed.
};

// A player as a target, and as the source of his spells.
class BoardSlotPlayer : public BSlot {
  Q_OBJECT

 public:
  DRAVIK_VALUE(bool, opponent, false)

  static BoardSlotPlayer* Get(bool opponent) { return opponent ? instance_other : instance_self; }
  static BoardSlotPlayer* Get(int player_id);
  // Where a caster's projectiles start: at its view on the board, or else at its owner. May be null.
  static Node* GetFXSource(const Card& caster);

  int GetPlayerID() const;
  Player* GetPlayer() const override;
  using BSlot::GetSlot;
  Slot GetSlot() const override { return Slot(GetPlayerID()); }

 private:
  void OnCreate() override;
  void OnBegin() override;
  bool Refresh(const Game& game) override;
  void OnPointerDown() override;

  void OnAbilityStart(const AbilityData* ability, Card* caster);
  void OnAbilityEffect(const AbilityData* ability, Card* caster, Player* target);

  static inline Ref<BoardSlotPlayer> instance_self;
  static inline Ref<BoardSlotPlayer> instance_other;
};

}  // namespace DravikEngine::Client
