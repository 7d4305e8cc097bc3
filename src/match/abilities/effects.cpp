/*
 * Carries out the effects that change stats, mana and piles, play or repeat things, and look up
 * the attacker for attack effects. Each method receives an AbilityCast, which gives access to the
 * game, the caster and the caster's player, and usually a target to change. Plain numbers and pile
 * moves are written straight into the card or player, while playing a card and triggering an
 * ability go through the cast's logic. Uids kept on the game, such as last_summoned, let one
 * effect or ability find a card that another one handled.
 */
#include "match/abilities/effects.h"

#include "match/data/gameplay_data.h"

namespace DravikEngine {
namespace {

// Stops at zero but has no upper limit, not even the player's mana_max: 3 mana with an amount of
// -5 gives 0.
void RaiseMana(Player& player, int amount) { player.mana = std::max(player.mana + amount, 0); }

void RaiseManaMax(Player& player, int amount) {
  // The cap is applied before the floor. With a game-wide limit of 10, 9 plus 3 is cut to 10, and
  // 2 minus 5 ends at 0.
  player.mana_max = std::max(std::min(player.mana_max + amount, GameplayData::Get()->mana_max), 0);
}

// The piles that an effect may simply put a card into. The others take a card by its being played.
Pile* OpenPile(Player& player, PileType type) {
  using enum PileType;
  return type == Deck || type == Hand || type == Discard || type == Temp ? player.GetPile(type) : nullptr;
}

}  // namespace

int* StatEffect::Choose(int& attack, int& hp, int& mana) const {
  switch (type) {
    case EffectStatType::Attack: return &attack;
    case EffectStatType::HP: return &hp;
    case EffectStatType::Mana: return &mana;
    default: return nullptr;
  }
}

Card* AttackerEffect::GetAttacker(const AbilityCast& cast) const {
  const Game& game = cast.game();
  switch (attacker_type) {
    case EffectAttackerType::Self: return &cast.caster;
    case EffectAttackerType::AbilityTriggerer: return game.GetCard(game.ability_triggerer);
    case EffectAttackerType::LastPlayed: return game.GetCard(game.last_played);
    case EffectAttackerType::LastTargeted: return game.GetCard(game.last_target);
  }
  // Reached when attacker_type holds zero, its default, which no enumerator names.
  return nullptr;
}

void EffectAddStat::DoEffect(const AbilityCast& cast, Card& target) const {
  if (int* stat = Choose(target.attack, target.hp, target.mana)) *stat += GetAmount(cast);
}

void EffectAddStat::DoEffect(const AbilityCast& cast, Player& target) const {
  const int amount = GetAmount(cast);
  if (type == EffectStatType::HP) {
    // Both move by the same amount, so the gap between current and maximum HP stays as it was.
    target.hp += amount;
    target.hp_max += amount;
  } else if (type == EffectStatType::Mana) {
    RaiseMana(target, amount);
    RaiseManaMax(target, amount);
  }
}

void EffectAddStat::DoOngoingEffect(const AbilityCast& cast, Card& target) const {
  if (int* stat = Choose(target.attack_ongoing, target.hp_ongoing, target.mana_ongoing)) *stat += GetAmount(cast);
}

void EffectCreate::DoEffect(const AbilityCast& cast, const CardData& target) const {
  Player& owner = cast.player(create_opponent);
  Card* card = Card::Create(&target, cast.caster.Variant(), &owner);
  // Recorded whatever the pile, so a card that OpenPile places nowhere can still be targeted as
  // LastSummoned.
  cast.game().last_summoned = card->uid;
  if (Pile* pile = OpenPile(owner, create_pile)) pile->push_back(card);
}

void EffectMana::DoEffect(const AbilityCast& cast, Player& target) const {
  if (increase_max) RaiseManaMax(target, cast.ability.value);
  if (increase_value) RaiseMana(target, cast.ability.value);
}

void EffectPlay::DoEffect(const AbilityCast& cast, Card& target) const {
  Player& player = cast.player();
  if (target.player_id != player.player_id) return;
  const Slot slot = player.GetRandomEmptySlot();
  // The card passes through the hand even when a slot was found, so PlayCard always starts from
  // there.
  player.MoveCardTo(player.cards_hand, &target);
  if (slot != Slot::None) cast.logic.PlayCard(&target, slot, /*skip_cost=*/true);
}

void EffectRepeat::DoEffect(const AbilityCast& cast) const {
  Card* triggerer = cast.game().GetCard(cast.game().ability_triggerer);
  // The count is read once, before the first trigger; zero or less triggers nothing.
  for (int left = GetRepeatCount(cast); left > 0; --left) {
    cast.logic.TriggerAbilityDelayed(ability, &cast.caster, triggerer);
  }
}

int EffectRepeat::GetRepeatCount(const AbilityCast& cast) const {
  switch (type) {
    case EffectRepeatType::FixedValue: return cast.ability.value;
    case EffectRepeatType::SelectedValue: return cast.game().selected_value;
  }
  return 0;
}

void EffectSendPile::DoEffect(const AbilityCast& cast, Card& target) const {
  Player& owner = *cast.game().GetPlayer(target.player_id);
  if (Pile* destination = OpenPile(owner, pile)) {
    owner.MoveCardTo(*destination, &target);
    target.Clear();
  }
}

void EffectSetStat::DoEffect(const AbilityCast& cast, Card& target) const {
  DoOngoingEffect(cast, target);
  // Setting HP also wipes the damage taken, which the ongoing form leaves alone.
  if (type == EffectStatType::HP) target.damage = 0;
}

void EffectSetStat::DoEffect(const AbilityCast& cast, Player& target) const {
  // Leaves hp_max as it is, unlike EffectAddStat, and has no floor, unlike mana below.
  if (type == EffectStatType::HP) target.hp = cast.ability.value;
  if (type == EffectStatType::Mana) target.mana = std::max(cast.ability.value, 0);
}

void EffectSetStat::DoOngoingEffect(const AbilityCast& cast, Card& target) const {
  if (int* stat = Choose(target.attack, target.hp, target.mana)) *stat = cast.ability.value;
}

}  // namespace DravikEngine
