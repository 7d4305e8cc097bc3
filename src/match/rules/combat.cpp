// The rules engine: attacks, damage and healing.
//
// An attack is declared, begins and hits in three steps, so that what each one triggers resolves before the next.
#include "match/rules/game_logic.h"

namespace DravikEngine::Gameplay {

using enum AbilityTrigger;

void GameLogic::AttackTarget(Card* attacker, Card* target, bool skip_cost) {
  if (!game_data->CanAttackTarget(attacker, target, skip_cost)) return;
  AddHistory(attacker, GameAction::Attack, attacker, target);
  game_data->last_target = target->uid;

  TriggerCardAbilityType(OnBeforeAttack, attacker, target);
  TriggerCardAbilityType(OnBeforeDefend, target, attacker);
  TriggerSecrets(OnBeforeAttack, attacker);
  TriggerSecrets(OnBeforeDefend, target);
  // The attack is queued along with the abilities and secrets triggered above, instead of being
  // carried out in this call.
  resolve_queue.AddAttack(attacker, target, Stage<&GameLogic::ResolveAttack>(), skip_cost);
  resolve_queue.ResolveAll();
}

void GameLogic::ResolveAttack(Card* attacker, Card* target, bool skip_cost) {
  // What resolved since the declaration may have removed either card. The attack then lapses, and
  // the attacker is not exhausted by it.
  if (!game_data->IsOnBoard(attacker) || !game_data->IsOnBoard(target)) return;
  onAttackStart(attacker, target);
  attacker->RemoveStatus(StatusType::Stealth);
  // Brings the ongoing values up to date before the hit reads both attack values.
  UpdateOngoing();
  resolve_queue.AddAttack(attacker, target, Stage<&GameLogic::ResolveAttackHit>(), skip_cost);
  resolve_queue.ResolveAll(kPlayPause);
}

void GameLogic::ResolveAttackHit(Card* attacker, Card* target, bool skip_cost) {
  // The blows are simultaneous: a target that dies of the first still strikes back.
  const int blow = attacker->GetAttack();
  const int counter_blow = target->GetAttack();
  DamageCard(attacker, target, blow);
  // The roles are swapped, so the defender's own LifeSteal and Deathtouch work on the
  // counter-blow. Trample also asks that its bearer's owner be the current player.
  if (!attacker->HasStatus(StatusType::Intimidate)) DamageCard(target, attacker, counter_blow);
  if (!skip_cost) ExhaustBattle(attacker);
  UpdateOngoing();

  // Read after UpdateOngoing, which can discard cards too, and kept for both the abilities and the
  // secrets below.
  const bool attacker_stands = game_data->IsOnBoard(attacker);
  const bool target_stands = game_data->IsOnBoard(target);
  if (attacker_stands) TriggerCardAbilityType(OnAfterAttack, attacker, target);
  if (target_stands) TriggerCardAbilityType(OnAfterDefend, target, attacker);
  if (attacker_stands) TriggerSecrets(OnAfterAttack, attacker);
  if (target_stands) TriggerSecrets(OnAfterDefend, target);

  onAttackEnd(attacker, target);
  RefreshData();
  // Comes before the queue runs on. If the match is decided, EndGame clears the queue, and the
  // triggers just queued are dropped.
  CheckForWinner();
  resolve_queue.ResolveAll(kStepPause);
}

void GameLogic::AttackPlayer(Card* attacker, Player* target, bool skip_cost) {
  if (!game_data->CanAttackTarget(attacker, target, skip_cost)) return;
  AddHistory(attacker, GameAction::AttackPlayer, attacker, target);

  TriggerSecrets(OnBeforeAttack, attacker);
  TriggerCardAbilityType(OnBeforeAttack, attacker, target);
  resolve_queue.AddAttack(attacker, target, Stage<&GameLogic::ResolveAttackPlayer>(), skip_cost);
  resolve_queue.ResolveAll();
}

void GameLogic::ResolveAttackPlayer(Card* attacker, Player* target, bool skip_cost) {
  // Only the attacker can be missing here, as a player does not leave the board.
  if (!game_data->IsOnBoard(attacker)) return;
  onAttackPlayerStart(attacker, target);
  attacker->RemoveStatus(StatusType::Stealth);
  UpdateOngoing();
  resolve_queue.AddAttack(attacker, target, Stage<&GameLogic::ResolveAttackPlayerHit>(), skip_cost);
  resolve_queue.ResolveAll(kPlayPause);
}

void GameLogic::ResolveAttackPlayerHit(Card* attacker, Player* target, bool skip_cost) {
  // The attack value is read at the hit, so it includes changes made since the declaration.
  DamagePlayer(attacker, target, attacker->GetAttack());
  if (!skip_cost) ExhaustBattle(attacker);
  UpdateOngoing();

  if (game_data->IsOnBoard(attacker)) TriggerCardAbilityType(OnAfterAttack, attacker, target);
  TriggerSecrets(OnAfterAttack, attacker);

  onAttackPlayerEnd(attacker, target);
  RefreshData();
  CheckForWinner();
  resolve_queue.ResolveAll(kStepPause);
}

void GameLogic::ExhaustBattle(Card* attacker) {
  // With Fury, the first attack finds no uid in cards_attacked and leaves the card ready; the
  // second finds it and exhausts the card. The test must therefore precede the insert below.
  // Without Fury, one attack is enough. ClearTurnData empties the set each turn.
  attacker->exhausted = !attacker->HasStatus(StatusType::Fury) || game_data->cards_attacked.contains(attacker->uid);
  game_data->cards_attacked.insert(attacker->uid);
}

// A redirected attack begins again.
void GameLogic::RedirectAttack(Card* attacker, Card* new_target) {
  for (AttackQueueElement& attack : resolve_queue.GetAttackQueue()) {
    if (attack.attacker != attacker) continue;
    // The element is overwritten where it stands and keeps its skip_cost. An attack already
    // waiting for its hit goes back to ResolveAttack, which checks the board again with the new
    // target. The OnBefore triggers belong to AttackTarget and are not repeated.
    attack = {attacker, new_target, nullptr, attack.skip_cost, Stage<&GameLogic::ResolveAttack>(), {}};
  }
}

void GameLogic::RedirectAttack(Card* attacker, Player* new_target) {
  for (AttackQueueElement& attack : resolve_queue.GetAttackQueue()) {
    if (attack.attacker != attacker) continue;
    // The attack changes kind as well: the card target and its callback are emptied, and the
    // player's are filled in.
    attack = {attacker, nullptr, new_target, attack.skip_cost, {}, Stage<&GameLogic::ResolveAttackPlayer>()};
  }
}

void GameLogic::DamagePlayer(Card* attacker, Player* target, int value) {
  // Damage is negative healing, so it shares the clamp: 5 damage to a player with 3 hp leaves 0,
  // not -2.
  HealPlayer(target, -value);
  if (attacker && attacker->HasStatus(StatusType::LifeSteal)) OwnerOf(attacker).hp += value;
}

void GameLogic::HealPlayer(Player* target, int value) {
  if (target) target->hp = std::max(std::min(target->hp + value, target->hp_max), 0);
}

void GameLogic::HealCard(Card* target, int value) {
  // Healing takes back damage already suffered and stops at none: a card with 2 damage healed by 5
  // ends at 0.
  if (target && !target->HasStatus(StatusType::Invincibility)) target->damage = std::max(target->damage - value, 0);
}

// Damage without a source, such as poison in ReadyCards. Shell and Armor do not help against it,
// and a death goes straight to DiscardCard, with no kill counted and no OnKill.
void GameLogic::DamageCard(Card* target, int value) {
  if (!target || target->HasStatus(StatusType::Invincibility) || target->HasStatus(StatusType::SpellImmunity)) return;
  target->damage += value;
  if (target->GetHP() <= 0) DiscardCard(target);
}

void GameLogic::DamageCard(Card* attacker, Card* target, int value, bool spell_damage) {
  if (!attacker || !target || target->HasStatus(StatusType::Invincibility)) return;
  // Immunity depends on what deals the damage, not on spell_damage: only characters get through.
  if (target->HasStatus(StatusType::SpellImmunity) && !attacker->Data()->IsCharacter()) return;
  // Shell takes one whole hit and is used up, before Trample, LifeSteal or Deathtouch can act. A
  // hit of 0 does not use it up.
  if (value > 0 && target->HasStatus(StatusType::Shell)) return target->RemoveStatus(StatusType::Shell);

  if (!spell_damage) {
    if (target->HasStatus(StatusType::Armor)) value = std::max(value - target->GetStatusValue(StatusType::Armor), 0);
    // Must be worked out before the damage is added, while GetHP still shows what was left. A blow
    // of 5 against Armor 2 becomes 3; if the target has 2 HP, it absorbs 2. Trample then passes 1
    // to its owner, and LifeSteal gains 2.
    const int absorbed = std::min(value, target->GetHP());
    if (attacker->HasStatus(StatusType::Trample) && attacker->player_id == game_data->current_player) {
      OwnerOf(target).hp -= value - absorbed;
    }
    if (attacker->HasStatus(StatusType::LifeSteal)) OwnerOf(attacker).hp += absorbed;
  }
  target->damage += value;
  target->RemoveStatus(StatusType::Sleep);

  // In combat, value has already been reduced by Armor, so a blow that Armor stops entirely is not
  // deadly.
  const bool deadly = value > 0 && attacker->HasStatus(StatusType::Deathtouch) && target->Data()->IsCharacter();
  if (deadly || target->GetHP() <= 0) KillCard(attacker, target);
}

void GameLogic::KillCard(Card* attacker, Card* target) {
  // A card that has already left play is not killed again, so it adds nothing to kill_count and
  // sets off no second OnKill.
  if (!attacker || !game_data->IsInPlay(target) || target->HasStatus(StatusType::Invincibility)) return;
  if (attacker->player_id != target->player_id) ++OwnerOf(attacker).kill_count;
  DiscardCard(target);
  // Triggered after DiscardCard, so the target's own death triggers are requested before the
  // killer's.
  TriggerCardAbilityType(OnKill, attacker, target);
}

}  // namespace DravikEngine::Gameplay
