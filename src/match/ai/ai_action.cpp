/*
 * Turns a move into a log line or into one engine command. Both look the uids up afresh in the
 * match they are given, so a move listed on one copy can be played on another. In Perform, `type`
 * decides which of the other fields are read.
 */
#include "match/ai/ai_action.h"

#include "match/rules/game_logic.h"

namespace DravikEngine::AI {

std::string AIAction::GetText(const Game& data) const {
  std::string text = GameAction::GetString(type);
  // A uid that finds no card simply leaves its part out of the text.
  if (const Card* card = data.GetCard(card_uid)) text += fmt::format(" card {}", card->card_id);
  if (const Card* target = data.GetCard(target_uid)) text += fmt::format(" target {}", target->card_id);
  if (slot != Slot::None) text += fmt::format(" slot {}-{}", slot.x, slot.p);
  if (!ability_id.empty()) text += fmt::format(" ability {}", ability_id);
  if (value > 0) text += fmt::format(" value {}", value);
  return text;
}

void AIAction::Perform(Gameplay::GameLogic& logic) const {
  // Cards and players are looked up in the engine's own match, because the commands take them by
  // pointer.
  Game& data = *logic.GetGameData();
  switch (type) {
    // The slot alone carries the target of a play; `target_uid` and `target_player_id` are not
    // passed on here.
    case GameAction::PlayCard: return logic.PlayCard(data.GetHandCard(card_uid), slot);
    case GameAction::Move: return logic.MoveCard(data.GetBoardCard(card_uid), slot);
    case GameAction::Attack: return logic.AttackTarget(data.GetBoardCard(card_uid), data.GetBoardCard(target_uid));
    case GameAction::AttackPlayer:
      return logic.AttackPlayer(data.GetBoardCard(card_uid), data.GetPlayer(target_player_id));
    case GameAction::CastAbility: return logic.CastAbility(data.GetCard(card_uid), AbilityData::Get(ability_id));
    case GameAction::SelectCard: return logic.SelectCard(data.GetCard(target_uid));
    case GameAction::SelectPlayer: return logic.SelectPlayer(data.GetPlayer(target_player_id));
    case GameAction::SelectSlot: return logic.SelectSlot(slot);
    case GameAction::SelectChoice: return logic.SelectChoice(value);
    case GameAction::SelectCost: return logic.SelectCost(value);
    case GameAction::CancelSelect: return logic.CancelSelection();
    case GameAction::EndTurn: return logic.EndTurn();
  }
}

}  // namespace DravikEngine::AI
