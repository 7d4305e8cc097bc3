// The search: its worker thread, and the walk over the tree.
#include "match/ai/ai_logic.h"

namespace DravikEngine::AI {
namespace {

// A selector may be put to the player whose turn it is not, by a secret for one.
int SeatToMove(const Game& data) {
  return data.selector == SelectorType::None ? data.current_player : data.selector_player_id;
}

}  // namespace

std::unique_ptr<AILogic> AILogic::Create(int player_id, int level) {
  return std::make_unique<AILogic>(player_id, level);
}

AILogic::AILogic(int player_id, int level) : ai_player_id(player_id), heuristic(player_id, level) {}

void AILogic::RunAI(const Game& data) {
  if (IsRunning()) return;
  // Also joins the thread of a finished search, without which assigning a new one to `ai_thread`
  // would terminate the program.
  ClearMemory();
  original_data = data_pool.Create();
  Game::Clone(data, *original_data);
  nb_calculated = reached_depth = 0;

  // Stop leaves this flag set, so it has to be lowered before the worker starts.
  stop_requested_ = false;
  // Set here and not in the worker, so that IsRunning holds as soon as this method returns.
  running = true;
  ++running_count_;
  ai_thread = std::thread(&AILogic::Execute, this, Random::Bits());
}

void AILogic::Wait() {
  if (ai_thread.joinable()) ai_thread.join();
}

void AILogic::Stop() {
  stop_requested_ = true;
  Wait();
  first_node = best_move = nullptr;
}

void AILogic::ClearMemory() {
  // Until the worker is joined the pools are in its hands, so nothing may be given back before
  // this.
  Stop();
  original_data = nullptr;
  for (NodeState* node : node_pool.GetAllActive()) node->Clear();
  node_pool.DisposeAll();
  data_pool.DisposeAll();
  action_pool.DisposeAll();
  list_pool.DisposeAll();
}

void AILogic::Execute(std::uint64_t seed) {
  Random::Seed(seed);
  first_node = &CreateNode(nullptr, nullptr, ai_player_id, 0, 0);
  first_node->hvalue = heuristic.CalculateHeuristic(*original_data, *first_node);
  CalculateNode(*original_data, *first_node);

  best_move = first_node->best_child;
  // The release store comes after the results are written and pairs with the acquire in IsRunning:
  // whoever sees false also sees the finished tree.
  running.store(false, std::memory_order_release);
  --running_count_;
}

NodeState& AILogic::CreateNode(NodeState* parent, AIAction* action, int player_id, int turn_depth, int turn_action) {
  NodeState& node = *node_pool.Create();
  // The list of children keeps its room, which is made once for the most that a node can have.
  auto childs = std::move(node.childs);
  childs.reserve(nodes_per_action_wide + kRankingSlack);
  // The move's sort key becomes the lower bound for the next move. Ending the turn or answering a
  // selector has key 0, which starts the order afresh.
  node = NodeState(parent, player_id, turn_depth, turn_action, action ? std::max(action->sort, 0) : 0);
  node.childs = std::move(childs);
  node.last_action = action;
  if (parent) {
    node.alpha = parent->alpha;
    node.beta = parent->beta;
    parent->childs.push_back(&node);
  }
  return node;
}

// Leaves `data` untouched, as each move is played on a copy. The recursion ends because
// ListActions offers only the end of the turn once a turn's moves are used up, and `tdepth` then
// climbs to `ai_depth`.
void AILogic::CalculateNode(const Game& data, NodeState& node) {
  ActionList& actions = *list_pool.Create();
  ListActions(actions, data, node);
  for (AIAction* action : actions) {
    // If the computer is already sure of 40 elsewhere (alpha) and a reply here holds it to 30
    // (beta), the other replies cannot matter.
    if (node.alpha >= node.beta || stop_requested_.load(std::memory_order_relaxed)) break;
    if (action->valid) CalculateChildNode(data, node, *action);
  }
  // Only the list is recycled; the moves stay in their pool, because the nodes' `last_action`
  // points to them.
  actions.clear();
  list_pool.Dispose(&actions);
}

void AILogic::CalculateChildNode(const Game& data, NodeState& parent, AIAction& action) {
  Game& copy = *data_pool.Create();
  Game::Clone(data, copy);
  DoAIAction(copy, action);

  const bool ends_turn = action.type == GameAction::EndTurn;
  // The seat is read from the position before the move, so a node's `current_player` is the one
  // who made the move leading to it.
  NodeState& child = CreateNode(&parent, &action, SeatToMove(data), parent.tdepth + (ends_turn ? 1 : 0),
                                ends_turn ? 0 : parent.taction + 1);
  if (copy.HasEnded() || child.tdepth >= ai_depth) {
    child.hvalue = heuristic.CalculateHeuristic(copy, child);
  } else {
    CalculateNode(copy, child);
  }
  BackUp(child);

  ++nb_calculated;
  reached_depth = std::max(reached_depth, child.tdepth);
  data_pool.Dispose(&copy);
}

// This engine never pauses, so all that follows from the move happens here, up to the next selector.
void AILogic::DoAIAction(Game& copy, const AIAction& action) {
  // One engine serves all nodes, so it is cleared before it is pointed at the next copy.
  game_logic.ClearResolve();
  game_logic.SetData(&copy);
  action.Perform(game_logic);
}

// Of equal children, the earlier stays.
void AILogic::BackUp(NodeState& child) const {
  NodeState& parent = *child.parent;
  const bool maximising = child.current_player == ai_player_id;
  const bool better = maximising ? child.hvalue > parent.hvalue : child.hvalue < parent.hvalue;
  // The first child is taken whatever its value, replacing the score that the root was given at
  // the start.
  if (parent.best_child && !better) return;

  parent.best_child = &child;
  parent.hvalue = child.hvalue;
  // Siblings created later copy the narrowed window from the parent.
  if (maximising) {
    parent.alpha = std::max(parent.alpha, child.hvalue);
  } else {
    parent.beta = std::min(parent.beta, child.hvalue);
  }
}

std::string AILogic::GetNodePath(const NodeState* node) const {
  if (!node) return {};
  std::string path = fmt::format("Prediction: HValue: {}\n", node->hvalue);
  for (; node; node = node->best_child) {
    // The root has no move of its own and is passed over.
    if (!node->last_action) continue;
    path += fmt::format("Player {}: {}\n", node->current_player, node->last_action->GetText(*original_data));
  }
  return path;
}

}  // namespace DravikEngine::AI
