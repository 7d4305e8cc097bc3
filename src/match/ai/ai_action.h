// One move of the computer opponent. It names cards by uid, so it means the same in every copy of the match.
#pragma once

#include <cstdint>
#include <string>

#include "match/data/game_action.h"
#include "match/data/id.h"
#include "match/model/slot.h"

namespace DravikEngine {
class Game;
namespace Gameplay {
class GameLogic;
}
}  // namespace DravikEngine

namespace DravikEngine::AI {

struct AIAction {
  static AIAction None() { return {}; }

  std::uint16_t type = GameAction::None;
  Uid card_uid;  // The acting card; in the answer to a selector, the caster.
  Uid target_uid;
  int target_player_id = -1;
  Id ability_id;
  Slot slot;
  int value = -1;  // A choice's index, or a cost.

  int score = 0;  // How promising it looks.
  int sort = 0;   // Its place in the one order in which a turn's moves are tried.
  bool valid = false;

  void Clear() { *this = {}; }

  // For the log: "attack card cinder_hound target pearl_crab".
  std::string GetText(const Game& data) const;

  // Gives the engine this command, which it ignores when the move is not legal. Resigning is left to the seat.
  void Perform(Gameplay::GameLogic& logic) const;
};

}  // namespace DravikEngine::AI
