/*
 * Names the codes of a player's moves through a single switch without state. The codes are plain
 * integers, not an enum, so no compiler warning tells when a new one has no case here.
 */
#include "match/data/game_action.h"

namespace DravikEngine::GameAction {

std::string GetString(std::uint16_t type) {
  switch (type) {
    case PlayCard: return "play";
    case Attack: return "attack";
    case AttackPlayer: return "attack_player";
    case Move: return "move";
    case CastAbility: return "cast_ability";
    case SelectCard: return "select_card";
    case SelectPlayer: return "select_player";
    case SelectSlot: return "select_slot";
    case SelectChoice: return "select_choice";
    case SelectCost: return "select_cost";
    case CancelSelect: return "cancel_select";
    case EndTurn: return "end_turn";
    case Resign: return "resign";
    case ChatMessage: return "chat";
    // Setup codes and those from the server end here too: NewTurn gives "2015".
    default: return std::to_string(type);
  }
}

}  // namespace DravikEngine::GameAction
