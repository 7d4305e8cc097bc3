// The rules engine: how abilities and secrets are set off, and how they resolve when their turn in the queue comes.
#include "match/rules/game_logic.h"

namespace DravikEngine::Gameplay {

// The conditions are tested now, but the effects wait for their turn in the queue.
// ResolveCardAbility reads the triggerer's uid, so a missing triggerer is replaced by the caster.
void GameLogic::TriggerCardAbility(const AbilityData* ability, Card* caster, Card* triggerer) {
  if (!triggerer) triggerer = caster;
  if (caster->CanDoAbilities() && ability->AreTriggerConditionsMet(*game_data, caster, triggerer)) {
    resolve_queue.AddAbility(ability, caster, triggerer, Stage<&GameLogic::ResolveCardAbility>());
  }
}

void GameLogic::TriggerCardAbility(const AbilityData* ability, Card* caster, Player* triggerer) {
  if (caster->CanDoAbilities() && ability->AreTriggerConditionsMet(*game_data, caster, triggerer)) {
    // The player counts for the conditions only. A queue element holds a card as its triggerer, so
    // the caster takes that place.
    resolve_queue.AddAbility(ability, caster, caster, Stage<&GameLogic::ResolveCardAbility>());
  }
}

void GameLogic::TriggerAbilityDelayed(const AbilityData* ability, Card* caster, Card* triggerer) {
  // Goes through the queue twice. The first turn only calls TriggerCardAbility, which tests the
  // conditions at that moment and, if they hold, queues the ability again behind the others
  // waiting.
  resolve_queue.AddAbility(ability, caster, triggerer ? triggerer : caster,
                           [this](auto... arguments) { TriggerCardAbility(arguments...); });
}

void GameLogic::TriggerWithEquipment(AbilityTrigger type, Card* caster, auto* triggerer) {
  // Callers pass player.hero unchecked, and a player may have no hero.
  if (!caster) return;
  const auto trigger = [&](Card* card) {
    if (!card->MayHaveAbility(type)) return;
    // The abilities are queued here and not run, so none of their effects can change the list
    // during this loop.
    for (const AbilityData* ability : card->GetAbilities()) {
      if (ability->trigger == type) TriggerCardAbility(ability, card, triggerer);
    }
  };
  trigger(caster);
  if (caster->equipped_uid.empty()) return;
  // Equipment acts as the caster of its own abilities, with the same triggerer as its bearer.
  if (Card* equipment = game_data->GetEquipCard(caster->equipped_uid)) trigger(equipment);
}

void GameLogic::TriggerCardAbilityType(AbilityTrigger type, Card* caster, Card* triggerer) {
  TriggerWithEquipment(type, caster, triggerer);
}

void GameLogic::TriggerCardAbilityType(AbilityTrigger type, Card* caster, Player* triggerer) {
  TriggerWithEquipment(type, caster, triggerer);
}

// Asks the hero and the board of each player. The triggerer is not left out, so if it stands on
// the board its own abilities of this type are triggered as well.
void GameLogic::TriggerOtherCardsAbilityType(AbilityTrigger type, Card* triggerer) {
  for (const Player& player : game_data->players) {
    TriggerCardAbilityType(type, player.hero, triggerer);
    for (Card* card : player.cards_board) TriggerCardAbilityType(type, card, triggerer);
  }
}

void GameLogic::TriggerPlayerCardsAbilityType(Player* player, AbilityTrigger type) {
  // Each card is its own triggerer here, as there is no outside card that caused the event.
  TriggerCardAbilityType(type, player->hero, player->hero);
  for (Card* card : player->cards_board) TriggerCardAbilityType(type, card, card);
}

bool GameLogic::TriggerSecrets(AbilityTrigger trigger, Card* trigger_card) {
  if (trigger_card && trigger_card->HasStatus(StatusType::SpellImmunity)) return false;
  // The search ends at the first secret that reacts, so one event sets off at most one, and the
  // player whose turn it is never has a secret set off this way.
  return std::ranges::any_of(game_data->players, [&](const Player& player) {
    return player.player_id != game_data->current_player && TriggerFirstSecret(player, trigger, trigger_card);
  });
}

// Asks this player's secrets even during their own turn, unlike TriggerSecrets, and with no card
// as the cause.
bool GameLogic::TriggerPlayerSecrets(Player* player, AbilityTrigger trigger) {
  return TriggerFirstSecret(*player, trigger, nullptr);
}

// The secret that was laid last is asked first.
bool GameLogic::TriggerFirstSecret(const Player& player, AbilityTrigger trigger, Card* trigger_card) {
  for (std::size_t i = player.cards_secret.size(); i-- > 0;) {
    Card* secret = player.cards_secret[i];
    // Without a card that caused the event, the secret stands in as its own triggerer, for the
    // conditions and for the queue.
    Card* triggerer = trigger_card ? trigger_card : secret;
    if (secret->exhausted || !secret->Data()->IsSecret()) continue;
    if (!secret->AreAbilityConditionsMet(trigger, *game_data, secret, triggerer)) continue;

    resolve_queue.AddSecret(trigger, secret, triggerer, Stage<&GameLogic::ResolveSecret>());
    // Holds the queue back so that clients can show the secret before ResolveSecret runs. With
    // pauses switched off this does nothing.
    resolve_queue.SetDelay(kAbilityPause);
    secret->exhausted = true;  // So that it cannot react twice.
    onSecretTrigger(secret, triggerer);
    return true;
  }
  return false;
}

void GameLogic::ResolveSecret(AbilityTrigger trigger, Card* secret_card, Card* triggerer) {
  if (!secret_card->Data()->IsSecret()) return;
  AddHistory(triggerer, GameAction::SecretTriggered, secret_card, triggerer);
  // This only queues the secret's abilities. The secret is discarded within this step, so they
  // resolve after it has left play, though still ahead of other waiting secrets and attacks.
  TriggerCardAbilityType(trigger, secret_card, triggerer);
  DiscardCard(secret_card);
  onSecretResolve(secret_card, triggerer);
}

void GameLogic::ResolveCardAbility(const AbilityData* ability, Card* caster, Card* triggerer) {
  // Tested again, because earlier steps may have changed the caster since the ability was queued.
  if (!caster->CanDoAbilities()) return;
  onAbilityStart(ability, caster);
  game_data->ability_triggerer = triggerer->uid;
  game_data->ability_played.insert(ability->key);
  // When a question is opened, the ability stops halfway. Cost, chain and onAbilityEnd are not
  // handled here but by AfterAbilityResolved, once an answer arrives through ResolveSelection or
  // SelectChoice.
  if (ResolveCardAbilitySelector(ability, caster)) return;

  // An ability has one kind of target, so only one of these finds any.
  ResolveCardAbilityPlayTarget(ability, caster);
  ResolveCardAbilityPlayers(ability, caster);
  ResolveCardAbilityCards(ability, caster);
  ResolveCardAbilitySlots(ability, caster);
  ResolveCardAbilityCardData(ability, caster);
  ResolveCardAbilityNoTarget(ability, caster);
  AfterAbilityResolved(ability, caster);
}

bool GameLogic::ResolveCardAbilitySelector(const AbilityData* ability, Card* caster) {
  switch (ability->target) {
    case AbilityTarget::SelectTarget: GoToSelectTarget(ability, caster); return true;
    case AbilityTarget::CardSelector: GoToSelectorCard(ability, caster); return true;
    case AbilityTarget::ChoiceSelector: GoToSelectorChoice(ability, caster); return true;
    default: return false;
  }
}

// The target is read from the caster's own slot, where the play put it: a player's slot means that
// player, a slot with a card means the card, and an empty board slot means the slot itself. If
// CanTarget refuses, there is no effect, but ResolveCardAbility still finishes the ability.
void GameLogic::ResolveCardAbilityPlayTarget(const AbilityData* ability, Card* caster) {
  if (ability->target != AbilityTarget::PlayTarget) return;
  Game& game = *game_data;
  const Slot slot = caster->slot;
  if (slot.IsPlayerSlot()) {
    Player* player = game.GetPlayer(slot.p);
    if (ability->CanTarget(game, caster, player)) ResolveEffectTarget(ability, caster, player);
  } else if (Card* card = game.GetSlotCard(slot)) {
    if (!ability->CanTarget(game, caster, card)) return;
    // Set before the effects run, so that they can already refer to this card.
    game.last_target = card->uid;
    ResolveEffectTarget(ability, caster, card);
  } else if (game.IsBoardSlot(slot) && ability->CanTarget(game, caster, slot)) {
    ResolveEffectTarget(ability, caster, slot);
  }
}

// These run inside a step of the queue, where no other ability can resolve and reuse the list that they walk.
void GameLogic::ResolveCardAbilityPlayers(const AbilityData* ability, Card* caster) {
  for (Player* target : ability->GetPlayerTargets(*game_data, caster, player_array)) {
    ResolveEffectTarget(ability, caster, target);
  }
}

void GameLogic::ResolveCardAbilityCards(const AbilityData* ability, Card* caster) {
  for (Card* target : ability->GetCardTargets(*game_data, caster, card_array)) {
    ResolveEffectTarget(ability, caster, target);
  }
}

void GameLogic::ResolveCardAbilitySlots(const AbilityData* ability, Card* caster) {
  for (const Slot target : ability->GetSlotTargets(*game_data, caster, slot_array)) {
    ResolveEffectTarget(ability, caster, target);
  }
}

void GameLogic::ResolveCardAbilityCardData(const AbilityData* ability, Card* caster) {
  for (const CardData* target : ability->GetCardDataTargets(*game_data, caster, card_data_array)) {
    ResolveEffectTarget(ability, caster, target);
  }
}

void GameLogic::ResolveCardAbilityNoTarget(const AbilityData* ability, Card* caster) {
  if (ability->target == AbilityTarget::None) ability->DoEffects(*this, caster);
}

void GameLogic::ResolveEffectTarget(const AbilityData* ability, Card* caster, Player* target) {
  // In these overloads the effects come first and the event second, so listeners see the state
  // after the change.
  ability->DoEffects(*this, caster, target);
  onAbilityTargetPlayer(ability, caster, target);
}

void GameLogic::ResolveEffectTarget(const AbilityData* ability, Card* caster, Card* target) {
  ability->DoEffects(*this, caster, target);
  onAbilityTargetCard(ability, caster, target);
}

void GameLogic::ResolveEffectTarget(const AbilityData* ability, Card* caster, Slot target) {
  ability->DoEffects(*this, caster, target);
  onAbilityTargetSlot(ability, caster, target);
}

void GameLogic::ResolveEffectTarget(const AbilityData* ability, Card* caster, const CardData* target) {
  // Card data is no card in play, and no event is raised for it.
  ability->DoEffects(*this, caster, target);
}

// Closes each ability, whether it resolved at once or after an answer. The order matters: cost,
// then ongoing bonuses and deaths, then the check for a winner, and only then the chain, which
// must not start in a game that is over.
void GameLogic::AfterAbilityResolved(const AbilityData* ability, Card* caster) {
  // Only activated abilities and those without a trigger cost mana. With 5 mana and a mana_cost of
  // 2, such an ability leaves 3; one set off by an event leaves 5.
  if (ability->trigger == AbilityTrigger::Activate || ability->trigger == AbilityTrigger::None) {
    OwnerOf(caster).mana -= ability->mana_cost;
    // Or-ed in, so an ability that does not exhaust cannot make a tired caster ready again.
    caster->exhausted |= ability->exhaust;
  }
  UpdateOngoing();
  CheckForWinner();

  // For ChoiceSelector the chain holds the options, not what follows. SelectChoice runs the chosen
  // one; chaining here would trigger them all.
  if (ability->target != AbilityTarget::ChoiceSelector && !IsGameEnded()) {
    for (const AbilityData* next : ability->chain_abilities) {
      // The conditions of each following ability are tested now, with the effects, deaths and
      // bonuses of this one already counted.
      if (next) TriggerCardAbility(next, caster);
    }
  }
  onAbilityEnd(ability, caster);
  // Inside a step this only sets the pause, and the chain queued above waits until it has passed.
  resolve_queue.ResolveAll(kAbilityPause);
  RefreshData();
}

}  // namespace DravikEngine::Gameplay
