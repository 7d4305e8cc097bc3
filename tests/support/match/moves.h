// A player's commands as values: listing the legal ones, and giving one to an engine.
// Needs no test framework, so benchmarks and bots compile it too.
#pragma once

#include <vector>

#include "match/rules/game_logic.h"

namespace DravikEngine::Testing {

struct Move {
  std::uint16_t type = GameAction::None;
  Uid card;    // That is played, moves, attacks or casts.
  Uid target;  // That is attacked or selected.
  Slot slot;
  int value = 0;  // A seat, an option or a cost.
  const AbilityData* ability = nullptr;

  bool operator==(const Move&) const = default;
};

namespace Moves {

inline Move Play(const Card* card, Slot slot = Slot::None) { return {GameAction::PlayCard, card->uid, {}, slot}; }
inline Move MoveTo(const Card* card, Slot slot) { return {GameAction::Move, card->uid, {}, slot}; }
inline Move Attack(const Card* card, const Card* target) { return {GameAction::Attack, card->uid, target->uid}; }
inline Move Attack(const Card* card, const Player& target) {
  return {.type = GameAction::AttackPlayer, .card = card->uid, .value = target.player_id};
}
inline Move Cast(const Card* card, const AbilityData* ability) {
  return {.type = GameAction::CastAbility, .card = card->uid, .ability = ability};
}
inline Move Select(const Card* target) { return {.type = GameAction::SelectCard, .target = target->uid}; }
inline Move Select(const Player& target) { return {.type = GameAction::SelectPlayer, .value = target.player_id}; }
inline Move Select(Slot slot) { return {.type = GameAction::SelectSlot, .slot = slot}; }
inline Move Choose(int option) { return {.type = GameAction::SelectChoice, .value = option}; }
inline Move Pay(int cost) { return {.type = GameAction::SelectCost, .value = cost}; }
inline Move Cancel() { return {GameAction::CancelSelect}; }
inline Move EndTurn() { return {GameAction::EndTurn}; }

}  // namespace Moves

// Replaces `moves` by all that the seat who must act may do; there are none once the match has ended.
// A card that takes no slot is listed once, with Slot::None.
void ListLegalMoves(const Game& game, std::vector<Move>& moves);

// As the match server would, but without asking whose turn it is.
void Apply(Gameplay::GameLogic& logic, const Move& move);

// "play fire_lance on 2,1,1"
std::string Describe(const Game& game, const Move& move);

}  // namespace DravikEngine::Testing
