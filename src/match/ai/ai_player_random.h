// The seat that tries moves at random, legal or not. No setting selects it; it is the search's yardstick.
#pragma once

#include "match/ai/ai_player.h"

namespace DravikEngine {
class Player;
}

namespace DravikEngine::AI {

class AIPlayerRandom : public AIPlayer {
 public:
  AIPlayerRandom(Gameplay::GameLogic& gameplay, int id, int level) : AIPlayer(gameplay, id, level) {}
  ~AIPlayerRandom() override;

  void Update() override;

 private:
  Task<> AiTurn();
  Task<> AiSelect(SelectorType selector);

  // Null unless it may make an ordinary move now.
  Player* ActingPlayer() const;
  void PlayCard();
  void Attack();
  void AttackPlayer();

  void AiSelectTarget();
  void AiSelectCard();
  void AiSelectChoice();
  void AiSelectCost();

  bool is_playing() const { return turn_.IsRunning(); }
  bool is_selecting() const { return selection_.IsRunning(); }

  Routine turn_;
  Routine selection_;
};

}  // namespace DravikEngine::AI
