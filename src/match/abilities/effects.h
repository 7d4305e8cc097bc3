// The effects: what an ability does to each of its targets. "The value" is the ability's.
// A kind of target that an effect says nothing about is left alone. One that lacks its asset does nothing.
#pragma once

#include "match/abilities/card_queries.h"
#include "match/rules/game_logic.h"

namespace DravikEngine {

// None matches no case in Choose, so a stat effect left at its default type changes nothing on a
// card.
DRAVIK_ENUM(EffectStatType, None = 0, Attack = 10, HP = 20, Mana = 30);
// No enumerator is zero, so a value-initialized field of this type names no attacker.
DRAVIK_ENUM(EffectAttackerType, Self = 1, AbilityTriggerer = 25, LastPlayed = 70, LastTargeted = 72);
DRAVIK_ENUM(EffectRepeatType, FixedValue = 0, SelectedValue = 1);

// The base of those that change one stat.
struct StatEffect : EffectData {
  EffectStatType type = EffectStatType::None;
  DRAVIK_FIELDS(type)

  // The one of the three that `type` names, or null.
  int* Choose(int& attack, int& hp, int& mana) const;
};

// The base of those that change one trait.
struct TraitEffect : EffectData {
  // Effects pass key() to the trait operations and never read this pointer directly, so a null
  // needs no check of its own in them.
  const TraitData* trait = nullptr;
  DRAVIK_FIELDS(trait)

  // Without an asset this is empty, and the trait operations ignore it.
  Id key() const { return trait ? trait->key : Id(); }
};

// The base of those about a card's attack.
struct AttackerEffect : EffectData {
  EffectAttackerType attacker_type{};
  DRAVIK_FIELDS(attacker_type)

  Card* GetAttacker(const AbilityCast& cast) const;
};

// The plain form and the ongoing form use separate card operations, which keeps a lasting gain
// apart from one that depends on an ongoing ability.
struct EffectAddAbility : EffectData {
  const AbilityData* gain_ability = nullptr;
  DRAVIK_FIELDS(gain_ability)

  void DoEffect(const AbilityCast& cast, Card& target) const override { target.AddAbility(gain_ability); }
  void DoOngoingEffect(const AbilityCast& cast, Card& target) const override { target.AddOngoingAbility(gain_ability); }
};

// Plain effects write the base stats and ongoing ones the separate _ongoing fields, so the two
// kinds of bonus never mix. Only cards have an ongoing form here.
struct EffectAddStat : StatEffect {
  void DoEffect(const AbilityCast& cast, Card& target) const override;
  void DoEffect(const AbilityCast& cast, Player& target) const override;
  void DoOngoingEffect(const AbilityCast& cast, Card& target) const override;

  // The single point that derived effects replace to change how much is added; the choice of stat
  // and field stays in the methods above.
  virtual int GetAmount(const AbilityCast& cast) const { return cast.ability.value; }
};

// Adds the value once for each card of a kind in one of the caster's piles.
struct EffectAddStatCount : EffectAddStat, CardKind {
  PileType pile = PileType::None;
  DRAVIK_FIELDS(type, pile, has_type, has_team, has_trait)

  int GetCount(const AbilityCast& cast) const { return CountPile(cast.player(), pile); }
  // Counted afresh for every target, so an earlier change to the pile counts. With a value of 2
  // and three matching cards, each target gains 6.
  int GetAmount(const AbilityCast& cast) const override { return cast.ability.value * GetCount(cast); }
};

// Adds the game's rolled_value and ignores the ability's own value. The roll has to happen before
// this effect runs, for instance through an EffectRoll placed earlier in the same ability.
struct EffectAddStatRoll : EffectAddStat {
  // Left empty on purpose of the override: without it the inherited version would add the roll to
  // the ongoing stats.
  void DoOngoingEffect(const AbilityCast& cast, Card& target) const override {}
  int GetAmount(const AbilityCast& cast) const override { return cast.game().rolled_value; }
};

// Adds to whatever the target has, whereas EffectSetTrait replaces it. Cards and players are
// treated alike.
struct EffectAddTrait : TraitEffect {
  void DoEffect(const AbilityCast& cast, Card& target) const override { target.AddTrait(key(), cast.ability.value); }
  void DoEffect(const AbilityCast& cast, Player& target) const override { target.AddTrait(key(), cast.ability.value); }
  void DoOngoingEffect(const AbilityCast& cast, Card& target) const override {
    target.AddOngoingTrait(key(), cast.ability.value);
  }
  void DoOngoingEffect(const AbilityCast& cast, Player& target) const override {
    target.AddOngoingTrait(key(), cast.ability.value);
  }
};

// The ability's target is the one being attacked; the attacker comes from attacker_type. The
// attack skips its cost, so the ability itself is what pays for it.
struct EffectAttack : AttackerEffect {
  void DoEffect(const AbilityCast& cast, Card& target) const override {
    cast.logic.AttackTarget(GetAttacker(cast), &target, /*skip_cost=*/true);
  }
  void DoEffect(const AbilityCast& cast, Player& target) const override {
    cast.logic.AttackPlayer(GetAttacker(cast), &target, /*skip_cost=*/true);
  }
};

// Starts no new attack: it passes the chosen attacker and the ability's target to the logic as the
// attack's new destination.
struct EffectAttackRedirect : AttackerEffect {
  void DoEffect(const AbilityCast& cast, Card& target) const override {
    cast.logic.RedirectAttack(GetAttacker(cast), &target);
  }
  void DoEffect(const AbilityCast& cast, Player& target) const override {
    cast.logic.RedirectAttack(GetAttacker(cast), &target);
  }
};

// Leaves the card in no pile, for a later effect to place.
struct EffectChangeOwner : EffectData {
  // Relative to the caster, not to the card's present owner: false gives the card to the caster's
  // player, true to that player's opponent.
  bool owner_opponent = false;
  DRAVIK_FIELDS(owner_opponent)

  void DoEffect(const AbilityCast& cast, Card& target) const override {
    cast.logic.ChangeOwner(&target, &cast.player(owner_opponent));
  }
};

// Without a `status`, removes them all.
struct EffectClearStatus : EffectData {
  const StatusData* status = nullptr;
  DRAVIK_FIELDS(status)

  void DoEffect(const AbilityCast& cast, Card& target) const override { Clear(target); }
  void DoEffect(const AbilityCast& cast, Player& target) const override { Clear(target); }

  // A given status is removed by its effect type rather than by its asset. Cards and players share
  // this because both are TraitsAndStatuses.
  void Clear(TraitsAndStatuses& target) const { status ? target.RemoveStatus(status->effect) : target.status.clear(); }
};

// Empties the temporary pile of the caster's player, whoever owns the target. With several targets
// the later calls find the pile already empty and change nothing.
struct EffectClearTemp : EffectData {
  void DoEffect(const AbilityCast& cast) const override { cast.player().cards_temp.clear(); }
  void DoEffect(const AbilityCast& cast, Card& target) const override { DoEffect(cast); }
};

struct EffectCreate : EffectData {
  PileType create_pile = PileType::None;
  // Chooses whose card it becomes, seen from the caster.
  bool create_opponent = false;
  DRAVIK_FIELDS(create_pile, create_opponent)

  void DoEffect(const AbilityCast& cast, const CardData& target) const override;
  // Takes only the target's definition. Stat changes, statuses and damage on the target are not
  // passed to the new card, and its variant comes from the caster.
  void DoEffect(const AbilityCast& cast, Card& target) const override { DoEffect(cast, *target.Data()); }
};

struct EffectDamage : EffectData {
  // A trait that raises the damage, looked up on both the caster and the caster's player.
  const TraitData* bonus_damage = nullptr;
  DRAVIK_FIELDS(bonus_damage)

  void DoEffect(const AbilityCast& cast, Card& target) const override {
    cast.logic.DamageCard(&cast.caster, &target, GetDamage(cast), /*spell_damage=*/true);
  }
  void DoEffect(const AbilityCast& cast, Player& target) const override {
    cast.logic.DamagePlayer(&cast.caster, &target, GetDamage(cast));
  }

  // The two bonuses add up: a value of 2, with 1 on the caster and 3 on its player, deals 6. The
  // target's own traits play no part here.
  int GetDamage(const AbilityCast& cast) const {
    return cast.ability.value + cast.caster.GetTraitValue(bonus_damage) + cast.player().GetTraitValue(bonus_damage);
  }
};

// A card on the board is killed with the caster as its killer. A card anywhere else is discarded,
// with no killer named.
struct EffectDestroy : EffectData {
  void DoEffect(const AbilityCast& cast, Card& target) const override {
    cast.game().IsOnBoard(&target) ? cast.logic.KillCard(&cast.caster, &target) : cast.logic.DiscardCard(&target);
  }
};

// Accepts either the equipment itself or the card that carries it; for a carrier, equipped_uid
// leads to the equipment, and the carrier is not discarded.
struct EffectDestroyEquip : EffectData {
  void DoEffect(const AbilityCast& cast, Card& target) const override {
    cast.logic.DiscardCard(target.Data()->IsEquipment() ? &target : cast.game().GetCard(target.equipped_uid));
  }
};

// A card target is itself discarded, and the value is not used. For a player target the value is
// the number passed on.
struct EffectDiscard : EffectData {
  void DoEffect(const AbilityCast& cast, Card& target) const override { cast.logic.DiscardCard(&target); }
  void DoEffect(const AbilityCast& cast, Player& target) const override {
    cast.logic.DrawDiscardCard(&target, cast.ability.value);
  }
};

// A card target stands for its player, who need not be the caster's. Two targets of one player
// therefore make that player draw twice.
struct EffectDraw : EffectData {
  void DoEffect(const AbilityCast& cast, Card& target) const override {
    DoEffect(cast, *cast.game().GetPlayer(target.player_id));
  }
  void DoEffect(const AbilityCast& cast, Player& target) const override {
    cast.logic.DrawCard(&target, cast.ability.value);
  }
};

struct EffectExhaust : EffectData {
  // Works in both directions: true exhausts the target, and the default false readies it.
  bool exhausted = false;
  DRAVIK_FIELDS(exhausted)

  void DoEffect(const AbilityCast& cast, Card& target) const override { target.exhausted = exhausted; }
};

struct EffectHeal : EffectData {
  void DoEffect(const AbilityCast& cast, Card& target) const override {
    cast.logic.HealCard(&target, cast.ability.value);
  }
  void DoEffect(const AbilityCast& cast, Player& target) const override {
    cast.logic.HealPlayer(&target, cast.ability.value);
  }
};

// The flags are independent. With both set, current and maximum mana rise by the same value; with
// neither, nothing happens. Card targets are ignored.
struct EffectMana : EffectData {
  bool increase_value = false;
  bool increase_max = false;
  DRAVIK_FIELDS(increase_value, increase_max)

  void DoEffect(const AbilityCast& cast, Player& target) const override;
};

// Plays one of the caster's player's cards for free, on a random empty slot. With no room it goes to the hand.
struct EffectPlay : EffectData {
  void DoEffect(const AbilityCast& cast, Card& target) const override;
};

struct EffectRemoveAbility : EffectData {
  const AbilityData* remove_ability = nullptr;
  DRAVIK_FIELDS(remove_ability)

  void DoEffect(const AbilityCast& cast, Card& target) const override { target.RemoveAbility(remove_ability); }
};

struct EffectRemoveTrait : TraitEffect {
  void DoEffect(const AbilityCast& cast, Card& target) const override { target.RemoveTrait(key()); }
  void DoEffect(const AbilityCast& cast, Player& target) const override { target.RemoveTrait(key()); }
};

struct EffectRepeat : EffectData {
  // The ability to trigger, not the one that carries this effect. A fixed count comes from the
  // value of the carrying ability.
  const AbilityData* ability = nullptr;
  EffectRepeatType type = EffectRepeatType::FixedValue;
  DRAVIK_FIELDS(ability, type)

  void DoEffect(const AbilityCast& cast) const override;
  // The target is ignored but the work is done once per target: a count of 3 on two targets
  // triggers the ability six times.
  void DoEffect(const AbilityCast& cast, Card& target) const override { DoEffect(cast); }
  void DoEffect(const AbilityCast& cast, Player& target) const override { DoEffect(cast); }

  int GetRepeatCount(const AbilityCast& cast) const;
};

// Hands the card its own definition and variant again through SetCard instead of undoing changes
// one by one.
struct EffectResetStat : EffectData {
  void DoEffect(const AbilityCast& cast, Card& target) const override {
    target.SetCard(target.Data(), target.Variant());
  }
};

// Needs a target, which it ignores.
struct EffectRoll : EffectData {
  // Passed to the logic for every target, so three targets cause three rolls.
  int dice = 6;
  DRAVIK_FIELDS(dice)

  void DoEffect(const AbilityCast& cast, Card& target) const override { cast.logic.RollRandomValue(dice); }
  void DoEffect(const AbilityCast& cast, Player& target) const override { cast.logic.RollRandomValue(dice); }
  void DoEffect(const AbilityCast& cast, Slot target) const override { cast.logic.RollRandomValue(dice); }
};

// Changes the number that EffectRepeat reads for SelectedValue, so it must run before the repeat
// that depends on it. The operand is the field below, not the ability's value.
struct EffectSelectedValue : EffectData {
  EffectOperatorInt oper = EffectOperatorInt::Add;
  int value = 0;
  DRAVIK_FIELDS(oper, value)

  void DoEffect(const AbilityCast& cast, Card& target) const override { Change(cast.game()); }
  void DoEffect(const AbilityCast& cast, Player& target) const override { Change(cast.game()); }

  // Runs once per target: adding 1 with two targets raises the selected value by 2.
  void Change(Game& game) const { game.selected_value = AddOrSet(game.selected_value, oper, value); }
};

struct EffectSendPile : EffectData {
  // A pile within the target's own player, not the caster's. Types that OpenPile refuses, None
  // among them, leave the card where it is and uncleared.
  PileType pile = PileType::None;
  DRAVIK_FIELDS(pile)

  void DoEffect(const AbilityCast& cast, Card& target) const override;
};

// The ongoing forms of this and the next write base values, which stay when the ability ends.
struct EffectSetStat : StatEffect {
  void DoEffect(const AbilityCast& cast, Card& target) const override;
  void DoEffect(const AbilityCast& cast, Player& target) const override;
  void DoOngoingEffect(const AbilityCast& cast, Card& target) const override;
};

struct EffectSetTrait : TraitEffect {
  void DoEffect(const AbilityCast& cast, Card& target) const override { target.SetTrait(key(), cast.ability.value); }
  void DoEffect(const AbilityCast& cast, Player& target) const override { target.SetTrait(key(), cast.ability.value); }
  // Setting can be repeated without growth: applying a value of 3 twice still leaves 3, where
  // adding would leave 6.
  void DoOngoingEffect(const AbilityCast& cast, Card& target) const override { DoEffect(cast, target); }
  void DoOngoingEffect(const AbilityCast& cast, Player& target) const override { DoEffect(cast, target); }
};

// Behaves exactly like EffectSetTrait: it sets a trait, not one of the stats in EffectStatType.
struct EffectSetStatCustom : EffectSetTrait {};

// Shuffles the target player's deck, which may be the opponent's.
struct EffectShuffle : EffectData {
  void DoEffect(const AbilityCast& cast, Player& target) const override { cast.logic.ShuffleDeck(target.cards_deck); }
};

// The new card has the caster's look.
struct EffectSummon : EffectData {
  // Used for card, player and slot targets. When the target is a definition, that definition is
  // summoned instead and this field is not read.
  const CardData* summon = nullptr;
  DRAVIK_FIELDS(summon)

  void DoEffect(const AbilityCast& cast, Card& target) const override { DoEffect(cast, target.slot); }
  // The card goes to the targeted player's hand, whereas the slot form always summons for the
  // caster's player.
  void DoEffect(const AbilityCast& cast, Player& target) const override {
    cast.logic.SummonCardHand(&target, summon, cast.caster.Variant());
  }
  void DoEffect(const AbilityCast& cast, Slot target) const override {
    cast.logic.SummonCard(&cast.player(), summon, cast.caster.Variant(), target);
  }
  void DoEffect(const AbilityCast& cast, const CardData& target) const override {
    cast.logic.SummonCardHand(&cast.player(), &target, cast.caster.Variant());
  }
};

// The target card itself is handed on with its new definition, so no second card is created here.
struct EffectTransform : EffectData {
  const CardData* transform_to = nullptr;
  DRAVIK_FIELDS(transform_to)

  void DoEffect(const AbilityCast& cast, Card& target) const override {
    cast.logic.TransformCard(&target, transform_to);
  }
};

}  // namespace DravikEngine
