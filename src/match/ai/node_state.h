// One position in the search's tree. Nodes and their actions belong to the search's pools.
#pragma once

#include <limits>
#include <vector>

#include "match/ai/ai_action.h"

namespace DravikEngine::AI {

struct NodeState {
  NodeState() = default;
  NodeState(NodeState* parent, int player_id, int turn_depth, int turn_action, int turn_sort)
      : tdepth(turn_depth), taction(turn_action), sort_min(turn_sort), current_player(player_id), parent(parent) {}

  int tdepth = 0;    // Turns ended on the way from the root.
  int taction = 0;   // Moves made in the turn that is under way.
  int sort_min = 0;  // The lowest `sort` that a move from here may have.
  int hvalue = 0;    // To the computer: the heuristic's at a leaf, else the best child's.
  int alpha = std::numeric_limits<int>::min();
  int beta = std::numeric_limits<int>::max();

  AIAction* last_action = nullptr;  // The move that led here,
  int current_player = 0;           // and the seat that made it.

  NodeState* parent = nullptr;
  NodeState* best_child = nullptr;
  std::vector<NodeState*> childs;

  void Clear() {
    last_action = nullptr;
    parent = best_child = nullptr;
    childs.clear();
  }
};

}  // namespace DravikEngine::AI
