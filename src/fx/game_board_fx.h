// The effects and sounds that belong to the whole board: a new turn, a spell or secret played, a die rolled.
#pragma once

#include "engine/view/behaviour.h"
#include "match/model/slot.h"

namespace DravikEngine {
class Card;
struct AbilityData;
}  // namespace DravikEngine

namespace DravikEngine::FX {

class GameBoardFX : public Behaviour {
  Q_OBJECT

 private:
  void OnBegin() override;

  void OnNewTurn(int player_id);
  void OnPlayCard(Card* card, Slot slot);
  void OnAbility(const AbilityData* ability, Card* caster);
  void OnSecret(Card* secret, Card* triggerer);
  void OnRoll(int value);
};

}  // namespace DravikEngine::FX
