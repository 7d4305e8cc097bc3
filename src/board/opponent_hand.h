// The other player's hand: as many backs as he holds cards.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {
struct CardbackData;
}

namespace DravikEngine::Client {

class HandCardBack : public Behaviour, public Listed<HandCardBack> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Picture, card_sprite)

  // Null leaves it as it was.
  void SetCardback(const CardbackData* back);
  Node& GetRect() { return *this; }

 private:
  void OnCreate() override { Enlist(); }
};

class OpponentHand : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_TEMPLATE(HandCardBack, card_prefab)
  DRAVIK_LINK(Node, card_area)
  DRAVIK_VALUE(float, card_spacing, 100)
  DRAVIK_VALUE(float, card_angle, 10)
  DRAVIK_VALUE(float, card_offset_y, 10)

 private:
  void OnFrame() override;

  std::vector<HandCardBack*> cards;
};

}  // namespace DravikEngine::Client
