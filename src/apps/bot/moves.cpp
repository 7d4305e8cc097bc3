/*
 * Picks a random command for a bot from those the rules allow at the moment. ChooseCommand
 * collects candidates as encoded messages: answers if the game waits for a selection, otherwise
 * plays, attacks and abilities. The Add functions put the possible moves to the game's own rule
 * checks and append what passes, so an empty list means that nothing is possible.
 */
#include "apps/bot/moves.h"

#include "apps/bot/wire_client.h"
#include "base/random.h"
#include "match/data/ability_data.h"
#include "match/data/game_action.h"
#include "match/rules/game_logic.h"
#include "net/messages.h"

namespace DravikEngine::Bot {
namespace {

using Commands = std::vector<Bytes>;

void AddAnswers(Game& game, Player* player, Commands& commands) {
  if (game.selector == SelectorType::SelectorCost) {
    // The only candidate is the player's whole mana, capped at the limit.
    return commands.push_back(
        Encode(GameAction::SelectCost, MsgInt{std::min(player->mana, Gameplay::GameLogic::kMaxSelectedCost)}));
  }

  const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
  Card* caster = game.GetCard(game.selector_caster_uid);
  if (game.selector == SelectorType::SelectorChoice) {
    for (int i = 0; i < std::ssize(ability->chain_abilities); ++i) {
      if (game.CanSelectAbility(caster, ability->chain_abilities[i])) {
        // The position in the full list is sent, so options that are ruled out leave gaps: with
        // only the first and third open, the candidates are 0 and 2.
        commands.push_back(Encode(GameAction::SelectChoice, MsgInt{i}));
      }
    }
  } else if (game.selector == SelectorType::SelectorCard) {
    for (Card* card : ability->GetCardTargets(game, caster)) {
      commands.push_back(Encode(GameAction::SelectCard, MsgCard{card->uid}));
    }
  } else {
    // The remaining selectors may aim at players or at cards on either side's board.
    for (const Player& each : game.players) {
      if (ability->CanTarget(game, caster, &each)) {
        commands.push_back(Encode(GameAction::SelectPlayer, MsgPlayer{each.player_id}));
      }
      for (Card* card : each.cards_board) {
        if (ability->CanTarget(game, caster, card))
          commands.push_back(Encode(GameAction::SelectCard, MsgCard{card->uid}));
      }
    }
  }
}

void AddPlays(Game& game, Card* card, Commands& commands) {
  std::vector<Slot> slots(Slot::GetAll().begin(), Slot::GetAll().end());
  slots.insert(slots.end(), {Slot(0), Slot(1)});
  std::erase_if(slots, [&](Slot slot) { return !game.CanPlayCard(card, slot, false); });
  // One command per card, whatever the number of slots: a card with five open slots weighs as much
  // as a card with one. AddAttacks, in contrast, adds a command for each target.
  if (!slots.empty()) commands.push_back(Encode(GameAction::PlayCard, MsgPlayCard{card->uid, Random::Pick(slots)}));
}

void AddAttacks(Game& game, Card* card, Commands& commands) {
  Player* opponent = game.GetOpponentPlayer(card->player_id);
  if (game.CanAttackTarget(card, opponent, false)) {
    commands.push_back(Encode(GameAction::AttackPlayer, MsgAttackPlayer{card->uid, opponent->player_id}));
  }
  for (Card* target : opponent->cards_board) {
    if (game.CanAttackTarget(card, target, false)) {
      commands.push_back(Encode(GameAction::Attack, MsgAttack{card->uid, target->uid}));
    }
  }
}

void AddAbilities(Game& game, Card* card, Commands& commands) {
  for (const AbilityData* ability : card->GetAbilities()) {
    if (game.CanCastAbility(card, ability) && ability->HasValidSelectTarget(game, card)) {
      commands.push_back(Encode(GameAction::CastAbility, MsgCastAbility{ability->id, card->uid}));
    }
  }
}

}  // namespace

Bytes ChooseCommand(Game& game, Player* player) {
  Commands commands;
  if (game.selector != SelectorType::None) {
    AddAnswers(game, player, commands);
    // Cancelling is the way out when no answer is possible.
    return commands.empty() ? Encode(GameAction::CancelSelect) : Random::Pick(commands);
  }

  for (Card* card : player->cards_hand) AddPlays(game, card, commands);
  for (Card* card : player->cards_board) {
    AddAttacks(game, card, commands);
    AddAbilities(game, card, commands);
  }
  if (player->hero) AddAbilities(game, player->hero, commands);
  // The turn ends only when no move is left, since EndTurn is never among the candidates.
  return commands.empty() ? Encode(GameAction::EndTurn) : Random::Pick(commands);
}

}  // namespace DravikEngine::Bot
