// The fan of unopened packs, with one HandPack for each kind owned. A pack that is dropped on the table is opened.
#pragma once

#include "engine/view/behaviour.h"
#include "match/data/content_data.h"
#include "match/data/user_deck.h"

namespace DravikEngine::UI {

class HandPack : public Behaviour, public Listed<HandPack> {
  Q_OBJECT

 public:
  HandPack() { set_collider(true); }

  DRAVIK_LINK(Picture, pack_sprite)
  DRAVIK_LINK(Node, pack_glow)
  DRAVIK_LINK(Label, pack_quantity)
  DRAVIK_VALUE(float, move_speed, 10)
  DRAVIK_VALUE(float, move_rotate_speed, 4)
  DRAVIK_VALUE(float, move_max_rotate, 10)
  DRAVIK_VALUE(std::string, pack_open_fx)
  DRAVIK_VALUE(std::string, pack_open_audio)

  void SetPack(const UserCardData& pack);
  void OpenPack();
  // One copy fewer; with the last it ends.
  void Remove();
  void Kill();

  Q_INVOKABLE void OnMouseEnterCard();
  Q_INVOKABLE void OnMouseExitCard();
  Q_INVOKABLE void OnMouseDownCard();
  Q_INVOKABLE void OnMouseUpCard();

  bool IsFocus() const { return focus && !drag; }
  bool IsDrag() const { return drag; }
  const PackData* GetPackData() const { return PackData::Get(pack_tid); }
  const std::string& GetPackTid() const { return pack_tid; }
  // As the user record has it now.
  int GetPackQuantity() const;
  // The pointer, in the fan's own space.
  Vec2 GetTargetPosition() const { return Parent()->ScreenToLocal(Pointer::Position()); }

  // The first that fits, or null.
  static HandPack* GetDrag();
  static HandPack* GetFocus();
  static HandPack* Get(const std::string& tid);

  // Its place in the fan.
  Vec2 deck_position;
  float deck_angle = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Lean();
  static HandPack* FindFirst(const std::function<bool(const HandPack&)>& matches);

  std::string pack_tid;
  // As it was when the pack was placed.
  int quantity = 0;
  float start_scale = 1;
  float current_alpha = 0;
  // While it is dragged it leans the way it goes. Each of the three follows the one before.
  Vec2 target_rotate;
  Vec2 current_rotate;
  Vec2 tilt_;
  Vec2 prev_pos;
  bool destroyed = false;
  float focus_timer = 0;
  bool focus = false;
  bool drag = false;
};

class HandPackArea : public Behaviour, public Singleton<HandPackArea> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, hand_area)
  DRAVIK_TEMPLATE(HandPack, pack_template)
  DRAVIK_VALUE(float, card_spacing, 100)
  DRAVIK_VALUE(float, card_angle, 10)
  DRAVIK_VALUE(float, card_offset_y, 10)

  DRAVIK_VALUE(bool, is_dragging, false)
  // For looks.
  DRAVIK_VALUE(bool, loading, true)
  DRAVIK_VALUE(bool, load_failed, false)
  DRAVIK_VALUE(bool, has_packs, false)

  // Returns at once. When the user record has come, the fan shows its packs.
  Q_INVOKABLE void LoadPacks() { Start(Load()); }
  void RefreshPacks();
  // By where they are now, from left to right.
  void SortCards();

  // A locked fan sinks out of the way, and takes no presses.
  void Lock(bool locked) { is_locked = locked; }
  bool IsLocked() const { return is_locked; }
  bool IsDragging() const { return is_dragging; }
  bool HasPack(const std::string& pack_tid) const { return HandPack::Get(pack_tid); }

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnBegin() override;
  void OnFrame() override;

  Task<> RefreshLogin();
  Task<> Load();
  void SpawnNewPack(const UserCardData& pack);

  // One that was opened keeps its place, empty, until the next refresh.
  std::vector<Ref<HandPack>> packs;
  Vec2 start_pos;
  bool is_locked = false;
};

}  // namespace DravikEngine::UI
