// The conditions: yes-or-no questions about the match, the caster or one candidate target.
// A kind of target that a condition says nothing about passes. One that lacks its asset fails.
#pragma once

#include "match/abilities/card_queries.h"
#include "match/model/game.h"

namespace DravikEngine {

// Whose piles ConditionCount counts, seen from the caster's owner.
DRAVIK_ENUM(ConditionPlayerType, Self = 0, Opponent = 1, Both = 2);
DRAVIK_ENUM(ConditionTargetType, None = 0, Card = 10, Player = 20, Slot = 30);

// The base of those that `oper` can turn round.
struct BoolCondition : ConditionData {
  ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
  DRAVIK_FIELDS(oper)

  bool Bool(bool fact) const { return CompareBool(fact, oper); }
};

// The base of those that compare a number with `value`.
struct IntCondition : ConditionData {
  ConditionOperatorInt oper = ConditionOperatorInt::Equal;
  // The right-hand side of the comparison: with GreaterEqual and 3, the number 4 passes and 2
  // fails. Int fails when there is no number, whatever the operator, so NotEqual does not pass for
  // a stat that the target lacks.
  int value = 0;
  DRAVIK_FIELDS(oper, value)

  bool Int(std::optional<int> number) const { return number && CompareInt(*number, oper, value); }
};

// The base of those that only a card can meet.
struct CardCondition : BoolCondition {
  // A plain false that does not go through Bool, so IsFalse cannot make a player or a slot pass. A
  // card definition still gets the default of ConditionData and passes.
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override { return false; }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override { return false; }
};

// The base of those about a position. A card is judged by its slot.
struct SlotCondition : ConditionData {
  using ConditionData::IsTargetConditionMet;
  // Hands over to the slot overload, which the derived conditions override, so that each writes
  // its test once. Players and card definitions keep the default and pass.
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return IsTargetConditionMet(query, target.slot);
  }
};

struct ConditionCardData : CardCondition {
  const CardData* card_type = nullptr;
  DRAVIK_FIELDS(card_type, oper)

  using CardCondition::IsTargetConditionMet;
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    // The asset is tested outside Bool: when it is unset the condition fails under IsFalse too.
    return card_type && Bool(target.card_id == card_type->key);
  }
};

struct ConditionCardPile : CardCondition {
  PileType type = PileType::None;
  DRAVIK_FIELDS(type, oper)

  using CardCondition::IsTargetConditionMet;
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Bool(query.data.IsInPile(&target, type));
  }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    // A slot can only stand for the board, so it passes for that pile alone, and Slot::None never
    // does.
    return type == PileType::Board && target != Slot::None;
  }
};

// Unset fields of CardKind match every card. With all three unset, IsTrue lets every card pass and
// IsFalse none.
struct ConditionCardType : CardCondition, CardKind {
  DRAVIK_FIELDS(has_type, has_team, has_trait, oper)

  using CardCondition::IsTargetConditionMet;
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Bool(Matches(target));
  }
  bool IsTargetConditionMet(const AbilityQuery& query, const CardData& target) const override {
    return Matches(target);
  }
};

// A trigger condition on the size of one or two piles, narrowed by CardKind. With Both, 2 matching
// cards of the caster's owner and 1 of the opponent make 3, which meets GreaterEqual 3. A pile
// that the player does not have counts as 0.
struct ConditionCount : IntCondition, CardKind {
  ConditionPlayerType target = ConditionPlayerType::Self;
  PileType pile = PileType::None;
  DRAVIK_FIELDS(target, pile, oper, value, has_type, has_team, has_trait)

  bool IsTriggerConditionMet(const AbilityQuery& query) const override {
    using enum ConditionPlayerType;
    const int seat = query.caster.player_id;
    int count = 0;
    if (target == Self || target == Both) count += CountPile(*query.data.GetPlayer(seat), pile);
    if (target == Opponent || target == Both) count += CountPile(*query.data.GetOpponentPlayer(seat), pile);
    return Int(count);
  }
};

struct ConditionDamaged : BoolCondition {
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Bool(target.damage > 0);
  }
  // A player is judged by hit points below the maximum: 18 of 20 is damaged, 20 of 20 is not.
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override {
    return Bool(target.hp < target.hp_max);
  }
  // Fails under either operator, unlike an undamaged card, which passes under IsFalse.
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override { return false; }
};

// Judges a card by its definition, so a card in the match and its bare definition get the same
// verdict. Players and slots pass by default.
struct ConditionDeckbuilding : BoolCondition {
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Bool(target.Data()->deckbuilding);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, const CardData& target) const override {
    return Bool(target.deckbuilding);
  }
};

struct ConditionEquipped : CardCondition {
  using CardCondition::IsTargetConditionMet;
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    // Goes by the uid alone; the equipped card itself is not looked up.
    return Bool(!target.equipped_uid.empty());
  }
};

struct ConditionExhaust : BoolCondition {
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Bool(target.exhausted);
  }
  // Players and slots count as not exhausted, so they fail under IsTrue and pass under IsFalse.
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override { return Bool(false); }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override { return Bool(false); }
};

// Once a turn for the ability, however many cards have it.
struct ConditionOnce : ConditionData {
  bool IsTriggerConditionMet(const AbilityQuery& query) const override {
    // The set belongs to the match and is searched by the ability's key, so neither the caster nor
    // its seat makes a difference.
    return !query.data.ability_played.contains(query.ability.key);
  }
};

struct ConditionOwner : BoolCondition {
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Judge(query, target.player_id == query.caster.player_id);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override {
    return Judge(query, target.player_id == query.caster.player_id);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    // Slots carry a p value and not a player id, so the caster's id goes through GetP before the
    // two are compared.
    return Judge(query, target.p == Slot::GetP(query.caster.player_id));
  }

  // The overloads above reduce a card, a player or a slot to own or not own, and leave the verdict
  // to this. A derived condition can change the verdict for all three here.
  virtual bool Judge(const AbilityQuery& query, bool own) const { return Bool(own); }
};

// Binds only the computer opponent, to keep it from trying targets that no one would choose.
struct ConditionOwnerAI : ConditionOwner {
  static bool IsAIPlayer(const Game& data, const Card& caster) { return data.GetPlayer(caster.player_id)->is_ai; }

  bool Judge(const AbilityQuery& query, bool own) const override {
    // For a caster whose player is not an AI everything passes, whatever the operator. For an AI,
    // IsTrue leaves its own targets and IsFalse those of the other side.
    return !IsAIPlayer(query.data, query.caster) || Bool(own);
  }
};

// Compares a current stat of a card or player. Type None, or Attack asked of a player, gives no
// number and so fails under each operator. Slots and card definitions pass by default.
struct ConditionStat : IntCondition {
  ConditionStatType type = ConditionStatType::None;
  DRAVIK_FIELDS(type, oper, value)

  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Int(GetStat(target, type));
  }
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override {
    return Int(GetStat(target, type));
  }
};

// A card is judged by its owner.
struct ConditionPlayerStat : ConditionStat {
  // Replaces only the test for cards; a player target is still judged by ConditionStat. Attack
  // fails here for cards as well, since the stat is read from the owner.
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Int(GetStat(*query.data.GetPlayer(target.player_id), type));
  }
};

// The target plays no part: the match has one rolled value, so cards, players and slots all pass
// or all fail together. It works both as a trigger condition and as a target condition.
struct ConditionRolled : IntCondition {
  bool IsTriggerConditionMet(const AbilityQuery& query) const override { return Int(query.data.rolled_value); }
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return IsTriggerConditionMet(query);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override {
    return IsTriggerConditionMet(query);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    return IsTriggerConditionMet(query);
  }
};

// Asks only when the ability triggers. Used as a target condition it lets everything pass.
struct ConditionSelectedValue : IntCondition {
  bool IsTriggerConditionMet(const AbilityQuery& query) const override { return Int(query.data.selected_value); }
};

struct ConditionSelf : BoolCondition {
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    // Compares addresses, so the target and the caster must come from the same copy of the match;
    // a copied card with the same uid is not itself.
    return Bool(&target == &query.caster);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override {
    // For a player, self means the caster's owner; for a slot, the one where the caster is.
    return Bool(target.player_id == query.caster.player_id);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    return Bool(target == query.caster.slot);
  }
};

struct ConditionSlotDist : SlotCondition {
  int distance = 1;
  // Chooses which of Slot's two distance tests is used. Both measure from the slot that the caster
  // has when the question is asked.
  bool diagonals = false;
  DRAVIK_FIELDS(distance, diagonals)

  using SlotCondition::IsTargetConditionMet;
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    const Slot from = query.caster.slot;
    return diagonals ? from.IsInDistance(target, distance) : from.IsInDistanceStraight(target, distance);
  }
};

struct ConditionSlotEmpty : BoolCondition {
  // Cards and players are never an empty slot, so they fail under IsTrue and pass under IsFalse.
  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override { return Bool(false); }
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override { return Bool(false); }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    return Bool(!query.data.IsCardOnSlot(target));
  }
};

// Tests x, y and p each against a range of its own, from the caster's slot, and all three must
// hold.
struct ConditionSlotRange : SlotCondition {
  int range_x = 1;
  int range_y = 1;
  int range_p = 0;
  DRAVIK_FIELDS(range_x, range_y, range_p)

  using SlotCondition::IsTargetConditionMet;
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    const Slot from = query.caster.slot;
    return from.IsInRangeX(target, range_x) && from.IsInRangeY(target, range_y) && from.IsInRangeP(target, range_p);
  }
};

// Judges the slot's own coordinates, wherever the caster is; p is not looked at. Equal 2 for x
// with GreaterEqual 1 for y lets x 2, y 3 pass and refuses x 3, y 3. An axis left at its defaults
// is still tested and must be 0.
struct ConditionSlotValue : SlotCondition {
  ConditionOperatorInt oper_x = ConditionOperatorInt::Equal;
  int value_x = 0;
  ConditionOperatorInt oper_y = ConditionOperatorInt::Equal;
  int value_y = 0;
  DRAVIK_FIELDS(oper_x, value_x, oper_y, value_y)

  using SlotCondition::IsTargetConditionMet;
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    return CompareInt(target.x, oper_x, value_x) && CompareInt(target.y, oper_y, value_y);
  }
};

struct ConditionStatus : BoolCondition {
  StatusType has_status = StatusType::None;
  // The least status value that counts. With 2, a status at 3 passes and one at 1 fails; under
  // IsFalse, the one at 1 passes, as does a target without the status.
  int value = 0;
  DRAVIK_FIELDS(has_status, value, oper)

  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override { return Judge(target); }
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override { return Judge(target); }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    const Card* card = query.data.GetSlotCard(target);
    // A slot is judged by the card on it. An empty one fails under either operator, though it has
    // no status.
    return card && Judge(*card);
  }

  bool Judge(const TraitsAndStatuses& target) const {
    return Bool(target.HasStatus(has_status) && target.GetStatusValue(has_status) >= value);
  }
};

// Asks what kind of target it is given, not which one. With type None, IsTrue refuses cards,
// players and slots, and IsFalse lets all three pass.
struct ConditionTarget : BoolCondition {
  ConditionTargetType type = ConditionTargetType::None;
  DRAVIK_FIELDS(type, oper)

  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    return Bool(type == ConditionTargetType::Card);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override {
    return Bool(type == ConditionTargetType::Player);
  }
  bool IsTargetConditionMet(const AbilityQuery& query, Slot target) const override {
    return Bool(type == ConditionTargetType::Slot);
  }
};

struct ConditionTrait : IntCondition {
  const TraitData* trait = nullptr;
  DRAVIK_FIELDS(trait, oper, value)

  bool IsTargetConditionMet(const AbilityQuery& query, const Card& target) const override {
    // An unset trait fails before anything is compared, so not even NotEqual passes.
    return trait && Int(target.GetTraitValue(trait));
  }
  bool IsTargetConditionMet(const AbilityQuery& query, const Player& target) const override {
    return trait && Int(target.GetTraitValue(trait));
  }
};

// A type of its own with the fields and verdicts of ConditionTrait.
struct ConditionStatCustom : ConditionTrait {};

// IsTrue holds during the turn of the caster's owner, IsFalse during the other player's. It is a
// trigger condition; as a target condition it lets everything pass.
struct ConditionTurn : BoolCondition {
  bool IsTriggerConditionMet(const AbilityQuery& query) const override {
    return Bool(query.caster.player_id == query.data.current_player);
  }
};

}  // namespace DravikEngine
