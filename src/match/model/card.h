// Card: one card of one match, with all that can happen to it there. Its owner's `cards_all` owns the object.
#pragma once

#include <algorithm>
#include <memory>

#include "match/data/ability_data.h"
#include "match/model/slot.h"
#include "match/model/traits_and_statuses.h"

namespace DravikEngine {

// The part of a card that is copied as one block.
struct CardValues {
  Id card_id;
  Uid uid;
  int player_id = 0;
  Id variant_id;
  Slot slot;  // For a spell, what it was played on.
  bool exhausted = false;
  int damage = 0;
  int mana = 0;
  int attack = 0;
  int hp = 0;
  int mana_ongoing = 0;
  int attack_ongoing = 0;
  int hp_ongoing = 0;
  Uid equipped_uid;

  bool operator==(const CardValues&) const = default;
};

class Card : public CardValues, public TraitsAndStatuses {
 public:
  // Change these through the operations below, which keep GetAbilities in step.
  std::vector<Id> abilities;
  std::vector<Id> abilities_ongoing;

  Card() = default;
  Card(Id card_id, Uid uid, int player_id) : CardValues{card_id, uid, player_id} {}

  // The new card is in the player's `cards_all`, in place of any with its uid, and in no pile.
  static Card* Create(const CardData* icard, const VariantData* ivariant, Player* player);
  static Card* Create(const CardData* icard, const VariantData* ivariant, Player* player, Uid uid);

  // Allocates only where `dest` lacks room.
  static void Clone(const Card& source, Card& dest) {
    static_cast<CardValues&>(dest) = source;
    dest.triggers_ = source.triggers_;
    TraitsAndStatuses::Clone(source, dest);
    GameTool::CloneList(source.abilities, dest.abilities);
    GameTool::CloneList(source.abilities_ongoing, dest.abilities_ongoing);
    GameTool::CloneList(source.abilities_data, dest.abilities_data);
  }
  static std::unique_ptr<Card> CloneNew(const Card& source) { return std::make_unique<Card>(source); }

  // Never null for a card of a match, whether made by the rules or read from a snapshot.
  const CardData* Data() const { return CardData::Get(card_id); }
  const VariantData* Variant() const { return VariantData::Get(variant_id); }
  int Hash() const { return uid.Hash(); }

  // Takes the definition's stats, traits and abilities. Damage, statuses, slot and equipment stay.
  void SetCard(const CardData* icard, const VariantData* cvariant);
  void SetTraits(const CardData* icard);
  void SetAbilities(const CardData* icard);

  void Refresh() { exhausted = false; }
  // Inline, since the rules engine clears every card in play after each change.
  void ClearOngoing() {
    TraitsAndStatuses::ClearOngoing();
    ClearOngoingAbility();
    mana_ongoing = attack_ongoing = hp_ongoing = 0;
  }
  // Back to its definition. Only its slot stays.
  void Clear();

  int GetAttack() const { return std::max(attack + attack_ongoing, 0); }
  int GetHP(int offset = 0) const { return std::max(hp + hp_ongoing - damage + offset, 0); }
  int GetHPMax() const { return std::max(hp + hp_ongoing, 0); }
  int GetMana() const { return std::max(mana + mana_ongoing, 0); }

  bool HasTrait(Id id) const { return GetTrait(id) || GetOngoingTrait(id); }
  bool HasTrait(const TraitData* trait) const { return trait && HasTrait(trait->key); }

  // A stat is a trait by another name.
  void SetStat(Id id, int value) { SetTrait(id, value); }
  void AddStat(Id id, int value) { AddTrait(id, value); }
  void AddOngoingStat(Id id, int value) { AddOngoingTrait(id, value); }
  void RemoveStat(Id id) { RemoveTrait(id); }
  int GetStatValue(const auto& trait) const { return GetTraitValue(trait); }
  bool HasStat(const auto& trait) const { return HasTrait(trait); }
  std::vector<CardTrait> GetAllStats() const { return GetAllTraits(); }

  // These ignore a null ability.
  void AddAbility(const AbilityData* ability);
  void AddOngoingAbility(const AbilityData* ability);
  void RemoveAbility(const AbilityData* ability);
  void ClearOngoingAbility() {
    if (abilities_ongoing.empty()) return;
    abilities_ongoing.clear();
    LookUpAbilities();
  }

  // Its own, then the ongoing ones. No entry is null.
  const std::vector<const AbilityData*>& GetAbilities() const { return abilities_data; }
  // False only when none of its abilities has this trigger: the rules ask this of every card in play after every
  // change, and the answer costs no walk over the abilities. Two triggers whose numbers are 64 apart share a bit.
  bool MayHaveAbility(AbilityTrigger trigger) const { return triggers_ & TriggerBit(trigger); }
  static constexpr std::uint64_t TriggerBit(AbilityTrigger trigger) {
    return std::uint64_t{1} << (static_cast<unsigned>(trigger) % 64);
  }
  const AbilityData* GetAbility(AbilityTrigger trigger) const;
  bool HasAbility(const AbilityData* ability) const;
  bool HasAbility(AbilityTrigger trigger) const { return GetAbility(trigger); }
  bool HasAbility(AbilityTrigger trigger, AbilityTarget target) const;
  // Whether its first ability with this trigger would fire now.
  bool HasActiveAbility(const Game& game, AbilityTrigger trigger) const;
  bool AreAbilityConditionsMet(AbilityTrigger trigger, const Game& game, const Card* caster,
                               const Card* triggerer) const;

  bool CanAttack(bool skip_cost = false) const {
    return (skip_cost || !exhausted) && !HasStatus(StatusType::Paralysed);
  }
  bool CanMove(bool skip_cost = false) const { return true; }
  bool CanDoAbilities() const { return !HasStatus(StatusType::Silenced); }
  bool CanDoActivatedAbilities() const { return CanDoAbilities() && !HasStatus(StatusType::Paralysed); }
  bool CanDoAnyAction() const { return CanAttack() || CanMove() || CanDoActivatedAbilities(); }

 private:
  friend class CardMap;
  friend class SnapshotReader;

  void LookUpAbilities();

  std::vector<const AbilityData*> abilities_data;
  std::uint64_t triggers_ = 0;  // The bits of the triggers of `abilities_data`.
  std::size_t place_ = 0;       // In its owner's `cards_all`.
};

}  // namespace DravikEngine
