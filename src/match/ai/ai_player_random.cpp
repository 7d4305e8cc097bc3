/*
 * Plays a seat by random choice, through two routines that Update starts as the match allows. With
 * no selector open, AiTurn runs a fixed series of moves and ends the turn; with one open, AiSelect
 * answers it, then cancels the selection if the seat can still play. Time passes between the
 * steps, so the match is asked again before each one acts.
 */
#include "match/ai/ai_player_random.h"

#include "engine/runtime/time_tool.h"
#include "match/rules/game_logic.h"

namespace DravikEngine::AI {
namespace {

constexpr double kFirstPause = 1;
constexpr double kPause = 0.5;

}  // namespace

// Both routines run member coroutines that use this seat, so neither may resume once it is gone.
AIPlayerRandom::~AIPlayerRandom() {
  turn_.Stop();
  selection_.Stop();
}

void AIPlayerRandom::Update() {
  if (!CanPlay()) return;
  const SelectorType selector = gameplay.GetGameData()->selector;
  if (selector == SelectorType::None) {
    // The two routines are tracked apart, so a selector opened by a move can be answered while the
    // turn's series is still waiting.
    if (!is_playing()) turn_ = TimeTool::StartRoutine(AiTurn());
  } else if (!is_selecting()) {
    selection_ = TimeTool::StartRoutine(AiSelect(selector));
  }
}

Task<> AIPlayerRandom::AiTurn() {
  using Self = AIPlayerRandom;
  // Six moves, each followed by 0.5 seconds, after 1 second at the start: the turn ends after
  // about 4 seconds, even if no move did anything.
  static constexpr std::array kMoves = {&Self::PlayCard, &Self::PlayCard, &Self::PlayCard,
                                        &Self::Attack,   &Self::Attack,   &Self::AttackPlayer};
  co_await WaitSeconds(kFirstPause);
  for (const auto move : kMoves) {
    (this->*move)();
    co_await WaitSeconds(kPause);
  }
  if (CanPlay()) gameplay.EndTurn();
}

Task<> AIPlayerRandom::AiSelect(SelectorType selector) {
  co_await WaitSeconds(kPause);
  // The selector may have closed or changed during the pause, and an answer of the old kind would
  // not fit the new one.
  if (CanPlay() && gameplay.GetGameData()->selector == selector) {
    switch (selector) {
      case SelectorType::SelectTarget: AiSelectTarget(); break;
      case SelectorType::SelectorCard: AiSelectCard(); break;
      case SelectorType::SelectorChoice: AiSelectChoice(); break;
      case SelectorType::SelectorCost: AiSelectCost(); break;
      case SelectorType::None: break;
    }
  }
  co_await WaitSeconds(kPause);
  // An answer that did not fit has left the question open.
  if (CanPlay()) gameplay.CancelSelection();
}

Player* AIPlayerRandom::ActingPlayer() const {
  Game& game = *gameplay.GetGameData();
  Player* player = game.GetPlayer(player_id);
  return CanPlay() && game.IsPlayerActionTurn(player) ? player : nullptr;
}

void AIPlayerRandom::PlayCard() {
  const Player* player = ActingPlayer();
  Card* card = player ? Player::GetRandomCard(player->cards_hand) : nullptr;
  if (!card) return;
  Slot slot = player->GetRandomEmptySlot();
  // The later line wins: an equipment card goes to an occupied slot even if it also counts as a
  // target spell.
  if (card->Data()->IsRequireTargetSpell()) slot = gameplay.GetGameData()->GetRandomSlot();
  if (card->Data()->IsEquipment()) slot = player->GetRandomOccupiedSlot();
  gameplay.PlayCard(card, slot);
}

void AIPlayerRandom::Attack() {
  const Player* player = ActingPlayer();
  if (!player) return;
  Card* attacker = Player::GetRandomCard(player->cards_board);
  gameplay.AttackTarget(attacker, gameplay.GetGameData()->GetRandomBoardCard());
}

void AIPlayerRandom::AttackPlayer() {
  const Player* player = ActingPlayer();
  if (!player) return;
  Player* target = gameplay.GetGameData()->GetRandomPlayer();
  if (target != player) gameplay.AttackPlayer(Player::GetRandomCard(player->cards_board), target);
}

void AIPlayerRandom::AiSelectTarget() {
  Game& game = *gameplay.GetGameData();
  const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
  // SelectTarget picks from the opponent's board; other targets, and an ability that is not found,
  // pick from this seat's own.
  const bool at_opponent = ability && ability->target == AbilityTarget::SelectTarget;
  const Player* side = at_opponent ? game.GetOpponentPlayer(player_id) : game.GetPlayer(player_id);
  gameplay.SelectCard(Player::GetRandomCard(side->cards_board));
}

void AIPlayerRandom::AiSelectCard() {
  const Game& game = *gameplay.GetGameData();
  const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
  const Card* caster = game.GetCard(game.selector_caster_uid);
  if (ability && caster) gameplay.SelectCard(Player::GetRandomCard(ability->GetCardTargets(game, caster)));
}

void AIPlayerRandom::AiSelectChoice() {
  const AbilityData* ability = AbilityData::Get(gameplay.GetGameData()->selector_ability_id);
  if (ability) gameplay.SelectChoice(Random::Next(static_cast<int>(ability->chain_abilities.size())));
}

void AIPlayerRandom::AiSelectCost() {
  const int mana = gameplay.GetGameData()->GetPlayer(player_id)->mana;
  // Clamping first makes negative mana count as 0. With 3 mana, and a cap no lower, the bound
  // passed is 4.
  gameplay.SelectCost(Random::Next(std::clamp(mana, 0, Gameplay::GameLogic::kMaxSelectedCost) + 1));
}

}  // namespace DravikEngine::AI
