// A player that needs no thought, for load runs and tests.
#pragma once

#include "base/bytes.h"
#include "match/model/game.h"

namespace DravikEngine::Bot {

// The payload of an "action" that the rules allow now: an answer to the open selector, or else a random card, attack
// or ability, and the end of the turn when none is left. It must be the player's turn.
Bytes ChooseCommand(Game& game, Player* player);

}  // namespace DravikEngine::Bot
