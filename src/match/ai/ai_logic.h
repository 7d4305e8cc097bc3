// AILogic: chooses one move by a bounded minimax search with alpha-beta pruning, on a worker thread.
//
// The tree spans three turns: this one, the reply, and the next. The worker plays on copies of the match with an
// engine of its own, and shares nothing with the main thread but the assets and two flags. Everything public is for
// the main thread. Its operations are in ai_logic.cpp (the thread and the tree) and ai_moves.cpp (the candidates).
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "match/ai/ai_heuristic.h"
#include "match/rules/game_logic.h"

namespace DravikEngine::AI {

class AILogic {
 public:
  // The limits. Change them only between searches.
  int ai_depth = 3;       // Turn ends after which a position is scored.
  int ai_depth_wide = 1;  // Turns that get the wide limits.
  int actions_per_turn = 2;
  int actions_per_turn_wide = 3;
  int nodes_per_action = 4;  // Moves kept in a position that has too many.
  int nodes_per_action_wide = 7;

  static std::unique_ptr<AILogic> Create(int player_id, int level);
  AILogic(int player_id, int level);
  ~AILogic() { Stop(); }

  // Copies the match and starts to search it, unless a search is running. The worker's random numbers are seeded
  // from the caller's, so a seeded match repeats itself.
  void RunAI(const Game& data);
  // Blocks until the search has ended.
  void Wait();
  // Ends the search at its next node, and forgets it.
  void Stop();
  // Gives the tree back to the pools. A search that still runs is stopped first.
  void ClearMemory();

  bool IsRunning() const { return running.load(std::memory_order_acquire); }
  // In the whole program. A simulated clock stands still while this holds, or the turn would time out on the search.
  static bool IsAnyRunning() { return running_count_ > 0; }

  // The result, until ClearMemory. Null, or 0, while the search runs.
  bool IsBestFound() const { return GetBest(); }
  const NodeState* GetBest() const { return IsRunning() ? nullptr : best_move; }
  const AIAction* GetBestAction() const { return IsBestFound() ? best_move->last_action : nullptr; }
  const NodeState* GetFirst() const { return IsRunning() ? nullptr : first_node; }
  int GetNbNodesCalculated() const { return IsRunning() ? 0 : nb_calculated; }
  int GetDepthReached() const { return IsRunning() ? 0 : reached_depth; }

  // The line of play that the search expects, for the log.
  std::string GetNodePath() const { return GetNodePath(GetFirst()); }
  std::string GetNodePath(const NodeState* node) const;

 private:
  using ActionList = std::vector<AIAction*>;

  // Ranking is skipped unless it would save more moves than this.
  static constexpr int kRankingSlack = 2;

  void Execute(std::uint64_t seed);
  NodeState& CreateNode(NodeState* parent, AIAction* action, int player_id, int turn_depth, int turn_action);
  void CalculateNode(const Game& data, NodeState& node);
  void CalculateChildNode(const Game& data, NodeState& parent, AIAction& action);
  void DoAIAction(Game& copy, const AIAction& action);
  void BackUp(NodeState& child) const;
  bool IsWide(const NodeState& node) const { return node.tdepth < ai_depth_wide; }

  void ListActions(ActionList& actions, const Game& data, const NodeState& node);
  void AddTurnActions(ActionList& actions, const Game& data, const Player& player);
  void AddActions(ActionList& actions, const Game& data, std::uint16_t type, const Card* card);
  void AddPlays(ActionList& actions, const Game& data, const Card* card);
  void AddAttacks(ActionList& actions, const Game& data, const Card* card);
  void AddPlayerAttacks(ActionList& actions, const Game& data, const Card* card);
  void AddMoves(ActionList& actions, const Game& data, const Card* card);
  void AddCasts(ActionList& actions, const Game& data, const Card* card);
  void AddSelectActions(ActionList& actions, const Game& data);
  void AddTargetAnswers(ActionList& actions, const Game& data, const Card* caster, const AbilityData& ability);
  void AddCardAnswers(ActionList& actions, const Game& data, const Card* caster, const AbilityData& ability);
  void AddChoiceAnswers(ActionList& actions, const Game& data, const Card* caster, const AbilityData& ability);
  void FilterActions(const Game& data, const NodeState& node, ActionList& actions) const;
  static bool HasAction(const ActionList& actions, std::uint16_t type);
  // Appends it to `actions`.
  AIAction& CreateAction(ActionList& actions, std::uint16_t type, const Card* card = nullptr);

  static inline std::atomic<int> running_count_ = 0;

  const int ai_player_id;
  const AIHeuristic heuristic;
  Gameplay::GameLogic game_logic{true};
  Game* original_data = nullptr;

  std::thread ai_thread;
  std::atomic<bool> running = false;  // While it is set, the tree, the counts and the pools are the worker's.
  std::atomic<bool> stop_requested_ = false;

  NodeState* first_node = nullptr;
  NodeState* best_move = nullptr;
  int nb_calculated = 0;
  int reached_depth = 0;

  Pool<NodeState> node_pool;
  Pool<Game> data_pool;
  Pool<AIAction> action_pool;
  Pool<ActionList> list_pool;
  ListSwap<Card*> card_array;
};

}  // namespace DravikEngine::AI
