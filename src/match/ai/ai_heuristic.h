// The search's judgement: what a position is worth, which moves look best, and in what order a turn's moves come.
#pragma once

#include "match/ai/node_state.h"

namespace DravikEngine {
class Card;
class Player;
}  // namespace DravikEngine

namespace DravikEngine::AI {

class AIHeuristic {
 public:
  int board_card_value = 20;
  int secret_card_value = 10;
  int hand_card_value = 5;
  int kill_value = 5;
  int player_hp_value = 4;
  int card_attack_value = 3;
  int card_hp_value = 2;
  int card_status_value = 15;  // Times the status's own `hvalue`.

  AIHeuristic(int player_id, int level);

  // Higher is better for the computer. Below level 10 it is blurred with the calling thread's random numbers.
  int CalculateHeuristic(const Game& data, const NodeState& node) const;
  int CalculateHeuristic(const Game& data, const NodeState& node, const Player& ai, const Player& opponent) const;

  // Ranks the moves of a position that has too many to try them all.
  int CalculateActionScore(const Game& data, const AIAction& action) const;

  // Moves within a turn are only tried in rising order of this, so each set of them is tried once. 0 fits anywhere.
  static int CalculateActionSort(const Game& data, const AIAction& action);

  // How far the blur may shift a value, either way.
  int GetHeuristicModifier() const;

  // Whether the match is decided, for either side.
  static bool IsWin(const NodeState& node);

 private:
  int SideValue(const Player& player) const;
  int BoardCardValue(const Card& card) const;
  int PlayScore(const Game& data, const Card& card) const;

  int ai_player_id;
  int ai_level;
  int heuristic_modifier;
};

}  // namespace DravikEngine::AI
