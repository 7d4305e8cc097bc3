// A card of an opened pack, and the points of the table to which such cards fly.
#pragma once

#include "ui/card_ui.h"

namespace DravikEngine {

struct PackData;

enum class BoardRefType { None = 0, PackCard = 4 };

class BoardRef : public Behaviour, public Listed<BoardRef> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(BoardRefType, type, BoardRefType::None)
  DRAVIK_VALUE(int, index, 0)
  DRAVIK_VALUE(bool, opponent, false)

  // The first that fits, or null.
  static BoardRef* Get(BoardRefType type, bool opponent);
  static BoardRef* Get(BoardRefType type, int index);

 private:
  void OnCreate() override { Enlist(); }
};

}  // namespace DravikEngine

namespace DravikEngine::UI {

class PackCard : public Behaviour, public Listed<PackCard> {
  Q_OBJECT

 public:
  PackCard() { set_collider(true); }

  // World units a second.
  DRAVIK_VALUE(float, move_speed, 5)
  DRAVIK_VALUE(float, flip_speed, 10)
  DRAVIK_LINK(Picture, cardback)
  DRAVIK_LINK(CardUI, card_ui)
  DRAVIK_LINK(Node, new_card)
  DRAVIK_VALUE(std::string, card_flip_fx)
  DRAVIK_VALUE(std::string, card_rare_flip_fx)
  DRAVIK_VALUE(std::string, card_flip_audio)
  DRAVIK_VALUE(std::string, card_rare_flip_audio)

  // For looks.
  DRAVIK_VALUE(bool, rare, false)
  DRAVIK_VALUE(bool, revealed, false)

  void SetCard(const PackData& pack, const CardData& card, const VariantData& variant);
  // It flies there face down.
  void SetTarget(Vec2 world);
  void Reveal();
  // It flies off the table, and ends later.
  void Remove();
  // Face up for long enough to have been seen.
  bool IsRevealed() const;

 private:
  void OnCreate() override { Enlist(); }
  void OnFrame() override;
  void OnPointerDown() override;
  void Turn(float degrees);

  Vec2 target;
  // About the upright axis: 0 is face up.
  float turn_ = 0;
  bool removed = false;
  bool is_new = false;
  float timer = 0;
};

}  // namespace DravikEngine::UI
