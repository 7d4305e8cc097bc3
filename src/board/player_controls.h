// The board card that the player holds, and what letting go of it means: an attack, a move or an ability.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {
class Card;
}

namespace DravikEngine::Client {

class BoardCard;

class PlayerControls : public Behaviour, public Singleton<PlayerControls> {
  Q_OBJECT

 public:
  // How near to an ability button's centre a release counts as its use.
  static constexpr float kButtonReach = 1;

  BoardCard* GetSelected() const;
  // A press on a board card: the answer to a request for a target, or else the choice of an own card to act with.
  void SelectCard(BoardCard& view);
  void ReleaseClick();
  void UnselectAll() { selected_card = nullptr; }

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnFrame() override;

  void Act(const Card& card, Vec2 board_pos);

  Ref<Node> selected_card;
};

}  // namespace DravikEngine::Client
