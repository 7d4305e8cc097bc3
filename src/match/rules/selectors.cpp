// The rules engine: questions to a player, during which the queue stands still, and their answers.
#include "match/rules/game_logic.h"

namespace DravikEngine::Gameplay {

// Stores the question in the game data as ids, from which GetPending later finds the ability and
// caster again. Setting `selector` is what stops the queue. The caster must not be null, and
// RefreshData comes last so that it sees the complete question.
void GameLogic::OpenSelector(SelectorType selector, Id ability_id, Card* caster) {
  game_data->selector = selector;
  game_data->selector_player_id = caster->player_id;
  game_data->selector_ability_id = ability_id;
  game_data->selector_caster_uid = caster->uid;
  RefreshData();
}

void GameLogic::GoToSelectTarget(const AbilityData* ability, Card* caster) {
  OpenSelector(SelectorType::SelectTarget, ability->key, caster);
}

void GameLogic::GoToSelectorCard(const AbilityData* ability, Card* caster) {
  OpenSelector(SelectorType::SelectorCard, ability->key, caster);
}

void GameLogic::GoToSelectorChoice(const AbilityData* ability, Card* caster) {
  OpenSelector(SelectorType::SelectorChoice, ability->key, caster);
}

void GameLogic::GoToSelectorCost(Card* caster) {
  // CancelPlayCard gives selected_value back as mana, so an amount left from an earlier card must
  // not survive into this question.
  game_data->selected_value = 0;
  OpenSelector(SelectorType::SelectorCost, {}, caster);
}

// Nothing, unless that selector is the one that is open.
GameLogic::Pending GameLogic::GetPending(SelectorType selector) const {
  if (game_data->selector != selector) return {};
  return {AbilityData::Get(game_data->selector_ability_id), game_data->GetCard(game_data->selector_caster_uid)};
}

// An answer resumes an ability, so it runs as a step of the queue: what it sets off waits until it is done.
void GameLogic::ResolveSelection(Pending pending, auto target) {
  // Closed before the step runs: an open selector would keep the queue from going on, and closing
  // it afterwards would erase a new question asked by the effects.
  game_data->selector = SelectorType::None;
  // Only a card has a uid to remember. For a player or a slot this line is not compiled, and
  // last_target keeps its value.
  if constexpr (std::is_same_v<decltype(target), Card*>) game_data->last_target = target->uid;
  resolve_queue.ResolveFirst([&] {
    ResolveEffectTarget(pending.ability, pending.caster, target);
    AfterAbilityResolved(pending.ability, pending.caster);
  });
}

void GameLogic::SelectOnBoard(auto target) {
  const Pending pending = GetPending(SelectorType::SelectTarget);
  // A refused answer changes nothing: the selector stays open and the player can try another
  // target.
  if (!pending || !pending.ability->CanTarget(*game_data, pending.caster, target)) return;
  AddHistory(pending.caster, GameAction::CastAbility, pending.caster, pending.ability, target);
  ResolveSelection(pending, target);
}

void GameLogic::SelectCard(Card* target) {
  // A card can answer two kinds of question. For SelectorCard it is checked against card_array;
  // otherwise a card in play counts as a target on the board, and SelectOnBoard ignores it unless
  // SelectTarget is open.
  if (const Pending pending = GetPending(SelectorType::SelectorCard)) {
    if (pending.ability->IsCardSelectionValid(*game_data, pending.caster, target, card_array)) {
      ResolveSelection(pending, target);
    }
  } else if (game_data->IsInPlay(target)) {
    SelectOnBoard(target);
  }
}

void GameLogic::SelectPlayer(Player* target) { SelectOnBoard(target); }

void GameLogic::SelectSlot(Slot target) {
  if (game_data->IsBoardSlot(target)) SelectOnBoard(target);
}

void GameLogic::SelectChoice(int choice) {
  const Pending pending = GetPending(SelectorType::SelectorChoice);
  if (!pending || pending.ability->target != AbilityTarget::ChoiceSelector) return;
  // `choice` is an index into chain_abilities: with three of them, 0 to 2 pass, while -1 and 3 are
  // ignored and leave the question open.
  if (choice < 0 || choice >= std::ssize(pending.ability->chain_abilities)) return;
  const AbilityData* chosen = pending.ability->chain_abilities[choice];
  if (!game_data->CanSelectAbility(pending.caster, chosen)) return;

  game_data->selector = SelectorType::None;
  resolve_queue.ResolveFirst([&] {
    // The asking ability is finished first, with its cost and its check for a winner, and may end
    // the game. The chosen one then runs directly within the same step, ahead of all that is
    // queued.
    AfterAbilityResolved(pending.ability, pending.caster);
    if (!IsGameEnded()) ResolveCardAbility(chosen, pending.caster, pending.caster);
  });
}

void GameLogic::SelectCost(int select_cost) {
  // Only the caster is used, since GoToSelectorCost opens this selector with an empty ability id.
  Card* card = GetPending(SelectorType::SelectorCost).caster;
  Player* player = game_data->GetPlayer(game_data->selector_player_id);
  // With 3 mana, an answer of 4 is refused whatever the cap is, so the payment below cannot take
  // mana under zero.
  if (!card || select_cost < 0 || select_cost > std::min(player->mana, kMaxSelectedCost)) return;

  game_data->selector = SelectorType::None;
  game_data->selected_value = select_cost;
  player->mana -= select_cost;
  RefreshData();
  // The amount is stored and paid before the play abilities are triggered, so their conditions
  // already see both.
  TriggerPlayAbilities(card);
  resolve_queue.ResolveAll();
}

void GameLogic::CancelSelection() {
  if (game_data->selector == SelectorType::None) return;
  CloseSelector();
  // An attack or a change of phase may be waiting behind the question.
  resolve_queue.ResolveAll();
}

// Unlike CancelSelection, this does not set the queue going again; that is left to the caller.
void GameLogic::CloseSelector() {
  if (game_data->selector == SelectorType::None) return;
  // Must come before the selector is reset: a card whose cost was never chosen goes back to its
  // owner's hand, while other questions are simply dropped.
  if (game_data->selector == SelectorType::SelectorCost) CancelPlayCard();
  game_data->selector = SelectorType::None;
  RefreshData();
}

void GameLogic::CancelPlayCard() {
  Card* card = game_data->GetCard(game_data->selector_caster_uid);
  if (!card) return;
  Player& player = OwnerOf(card);
  player.mana += game_data->selected_value;
  player.MoveCardTo(player.cards_hand, card);
  card->Clear();
}

}  // namespace DravikEngine::Gameplay
