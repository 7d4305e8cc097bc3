// The search: which moves of a position are tried, and in what order.
#include "match/ai/ai_logic.h"

namespace DravikEngine::AI {
namespace {

// All targets of one card score alike, so those that are a card or a player go before the empty slots.
std::pair<int, bool> Rank(const AIAction* action) {
  // At an equal score of 160, (160, true) ranks above (160, false).
  return {action->score, !action->target_uid.empty() || action->target_player_id >= 0};
}

// Stable, so that a seeded match repeats itself; std::stable_sort would allocate.
void SortByScore(std::vector<AIAction*>& actions) {
  const auto higher = [](const AIAction* a, const AIAction* b) { return Rank(a) > Rank(b); };
  for (auto next = actions.begin(); next != actions.end(); ++next) {
    // An insertion sort: everything before `next` is in order already, and the rotation drops the
    // element in behind its equals. Scores 200, 310, 200 become 310, 200, 200, with the two 200s
    // still in their first order.
    std::rotate(std::upper_bound(actions.begin(), next, *next, higher), next, next + 1);
  }
}

}  // namespace

// Fills the list with at least one valid move. With the default limits, a wide turn tries moves at
// `taction` 0, 1 and 2, and later turns at 0 and 1; after that, ending the turn is all that is
// offered.
void AILogic::ListActions(ActionList& actions, const Game& data, const NodeState& node) {
  if (node.taction < (IsWide(node) ? actions_per_turn_wide : actions_per_turn)) {
    if (data.selector == SelectorType::None) {
      AddTurnActions(actions, data, *data.GetActivePlayer());
    } else {
      AddSelectActions(actions, data);
    }
    FilterActions(data, node, actions);
  }
  // Also when the order of moves has ruled out all there were: a position without a child would count as 0.
  if (std::ranges::none_of(actions, &AIAction::valid)) CreateAction(actions, GameAction::EndTurn);
}

void AILogic::AddTurnActions(ActionList& actions, const Game& data, const Player& player) {
  for (const Card* card : player.cards_hand) AddActions(actions, data, GameAction::PlayCard, card);
  for (const Card* card : player.cards_board) {
    AddActions(actions, data, GameAction::Attack, card);
    AddActions(actions, data, GameAction::AttackPlayer, card);
    AddActions(actions, data, GameAction::CastAbility, card);
  }
  if (player.hero) AddActions(actions, data, GameAction::CastAbility, player.hero);

  // Passing up a blow at the opponent, or a whole turn's mana, is not worth searching.
  const bool wastes_mana = player.mana >= player.mana_max && HasAction(actions, GameAction::PlayCard);
  // Both tests read the list built so far, so this must come after the plays and attacks are
  // added. With 5 of 5 mana and a playable card the turn's end is left out; with 3 of 5 it is
  // offered, unless a player can be attacked. ListActions still adds it if no valid move remains.
  if (!wastes_mana && !HasAction(actions, GameAction::AttackPlayer)) CreateAction(actions, GameAction::EndTurn);
}

void AILogic::AddActions(ActionList& actions, const Game& data, std::uint16_t type, const Card* card) {
  // A paralysed card contributes nothing, whichever type of move is asked for.
  if (card->HasStatus(StatusType::Paralysed)) return;
  switch (type) {
    case GameAction::PlayCard: return AddPlays(actions, data, card);
    case GameAction::Attack: return AddAttacks(actions, data, card);
    case GameAction::AttackPlayer: return AddPlayerAttacks(actions, data, card);
    case GameAction::Move: return AddMoves(actions, data, card);
    case GameAction::CastAbility: return AddCasts(actions, data, card);
  }
}

void AILogic::AddPlays(ActionList& actions, const Game& data, const Card* card) {
  const Player& player = *data.GetPlayer(card->player_id);
  if (!player.CanPayMana(card)) return;
  // Adds the play only if the rules allow it, so the branches below may propose slots freely.
  const auto offer = [&](Slot slot, int target_player_id = -1, const Card* target = nullptr) {
    if (!data.CanPlayCard(card, slot)) return;
    AIAction& action = CreateAction(actions, GameAction::PlayCard, card);
    action.slot = slot;
    action.target_player_id = target_player_id;
    // The uid feeds the sort key, which gives plays of one card on different targets their own
    // places in the order, up to equal hashes.
    if (target) action.target_uid = target->uid;
  };

  const CardData& definition = *card->Data();
  if (definition.IsBoardCard()) {
    // One slot stands for all: with five free, this yields one move and not five that differ only
    // in place.
    offer(player.GetRandomEmptySlot());
  } else if (definition.IsEquipment()) {
    // Equipment is aimed at its bearer through the bearer's slot.
    for (const Card* bearer : player.cards_board) offer(bearer->slot, player.player_id);
  } else if (definition.IsRequireTargetSpell()) {
    // A slot built from a player's id stands for that player. Empty board slots are offered too,
    // with neither a target card nor a player, which is what Rank puts last among equals.
    for (const Player& target : data.players) offer(Slot(target.player_id), target.player_id);
    for (const Slot slot : Slot::GetAll()) offer(slot, -1, data.GetSlotCard(slot));
  } else {
    offer(Slot::None);
  }
}

void AILogic::AddAttacks(ActionList& actions, const Game& data, const Card* card) {
  // Spares a card that cannot attack the check against each enemy card.
  if (!card->CanAttack()) return;
  for (const Player& player : data.players) {
    if (player.player_id == card->player_id) continue;
    for (const Card* target : player.cards_board) {
      if (data.CanAttackTarget(card, target)) CreateAction(actions, GameAction::Attack, card).target_uid = target->uid;
    }
  }
}

void AILogic::AddPlayerAttacks(ActionList& actions, const Game& data, const Card* card) {
  for (const Player& target : data.players) {
    // No test for the card's own side is made here, so CanAttackTarget has to rule it out.
    if (!data.CanAttackTarget(card, &target)) continue;
    CreateAction(actions, GameAction::AttackPlayer, card).target_player_id = target.player_id;
  }
}

void AILogic::AddMoves(ActionList& actions, const Game& data, const Card* card) {
  for (const Slot slot : Slot::GetAll(card->player_id)) {
    if (data.CanMoveCard(card, slot)) CreateAction(actions, GameAction::Move, card).slot = slot;
  }
}

void AILogic::AddCasts(ActionList& actions, const Game& data, const Card* card) {
  for (const AbilityData* ability : card->GetAbilities()) {
    // An ability that needs a target but has none would only open a selector without an answer.
    if (!data.CanCastAbility(card, ability) || !ability->HasValidSelectTarget(data, card)) continue;
    // The sort key ignores the ability, so two abilities of one card share a key and may follow
    // each other in either order.
    CreateAction(actions, GameAction::CastAbility, card).ability_id = ability->key;
  }
}

void AILogic::AddSelectActions(ActionList& actions, const Game& data) {
  const Player* player = data.GetPlayer(data.selector_player_id);
  const Card* caster = data.GetCard(data.selector_caster_uid);
  // The list stays empty here, and ListActions falls back on ending the turn.
  if (!player || !caster) return;

  if (data.selector == SelectorType::SelectorCost) {
    // A cost that the engine refuses would leave the question open, and be chosen again and again.
    const int most = std::min(player->mana, Gameplay::GameLogic::kMaxSelectedCost);
    // With 3 mana, and a maximum no lower, the answers are 1, 2 and 3. With no mana there are
    // none, and the selector is cancelled below.
    for (int cost = 1; cost <= most; ++cost) CreateAction(actions, GameAction::SelectCost, caster).value = cost;
  } else if (const AbilityData* ability = AbilityData::Get(data.selector_ability_id)) {
    if (data.selector == SelectorType::SelectTarget) AddTargetAnswers(actions, data, caster, *ability);
    if (data.selector == SelectorType::SelectorCard) AddCardAnswers(actions, data, caster, *ability);
    if (data.selector == SelectorType::SelectorChoice) AddChoiceAnswers(actions, data, caster, *ability);
  }
  // Cancelling is a last resort: while any answer exists, it is not searched.
  if (actions.empty()) CreateAction(actions, GameAction::CancelSelect, caster);
}

// Offers players first, then one answer for each slot: the card that stands there or, if it is
// empty, the slot itself. An occupied slot whose card is no legal target gives nothing, even if
// the slot as such would pass.
void AILogic::AddTargetAnswers(ActionList& actions, const Game& data, const Card* caster, const AbilityData& ability) {
  for (const Player& target : data.players) {
    if (!ability.CanTarget(data, caster, &target)) continue;
    CreateAction(actions, GameAction::SelectPlayer, caster).target_player_id = target.player_id;
  }
  for (const Slot slot : Slot::GetAll()) {
    const Card* target = data.GetSlotCard(slot);
    if (target && ability.CanTarget(data, caster, target)) {
      CreateAction(actions, GameAction::SelectCard, caster).target_uid = target->uid;
    } else if (!target && ability.CanTarget(data, caster, slot)) {
      CreateAction(actions, GameAction::SelectSlot, caster).slot = slot;
    }
  }
}

void AILogic::AddCardAnswers(ActionList& actions, const Game& data, const Card* caster, const AbilityData& ability) {
  // `card_array` is working room shared by all nodes, so the result should be used up before the
  // next lookup, as it is here.
  for (const Card* target : ability.GetCardTargets(data, caster, card_array)) {
    CreateAction(actions, GameAction::SelectCard, caster).target_uid = target->uid;
  }
}

void AILogic::AddChoiceAnswers(ActionList& actions, const Game& data, const Card* caster, const AbilityData& ability) {
  for (int choice = 0; choice < std::ssize(ability.chain_abilities); ++choice) {
    if (!data.CanSelectAbility(caster, ability.chain_abilities[choice])) continue;
    // The value is the index in the full chain, with refused choices counted: if choice 0 is
    // refused, the first answer is 1.
    CreateAction(actions, GameAction::SelectChoice, caster).value = choice;
  }
}

void AILogic::FilterActions(const Game& data, const NodeState& node, ActionList& actions) const {
  for (AIAction* action : actions) {
    action->sort = AIHeuristic::CalculateActionSort(data, *action);
    // After a move with key 43706, one with key 23701 is out, since the same pair is tried in the
    // opposite order. An equal key passes, so one card may act twice in a row.
    action->valid = action->sort <= 0 || action->sort >= node.sort_min;
  }

  const int count = IsWide(node) ? nodes_per_action_wide : nodes_per_action;
  // By default a later turn keeps 4 moves: up to 6 valid ones are all tried unranked, and 7 or
  // more are cut to 4. In a wide turn 9 are still tried, and 10 are cut to 7.
  if (std::ranges::count_if(actions, &AIAction::valid) <= count + kRankingSlack) return;
  for (AIAction* action : actions) {
    if (action->valid) action->score = heuristic.CalculateActionScore(data, *action);
  }
  SortByScore(actions);
  // Shortens only the list of pointers; the moves dropped stay in the pool until ClearMemory.
  actions.resize(count);
}

bool AILogic::HasAction(const ActionList& actions, std::uint16_t type) {
  return std::ranges::find(actions, type, &AIAction::type) != actions.end();
}

AIAction& AILogic::CreateAction(ActionList& actions, std::uint16_t type, const Card* card) {
  AIAction& action = *actions.emplace_back(action_pool.Create());
  // Pooled moves may hold values from earlier use. Clearing also resets `sort` to 0 and `valid` to
  // false, so the flag is raised again below; the turn end that ListActions adds after filtering
  // depends on both.
  action.Clear();
  action.type = type;
  action.valid = true;
  if (card) action.card_uid = card->uid;
  return action;
}

}  // namespace DravikEngine::AI
