// AbilityData: when an ability fires, what it reaches, what it does and what follows. One serves every match at once.
#pragma once

#include <algorithm>
#include <memory>

#include "base/pool.h"
#include "match/abilities/ability_parts.h"
#include "match/data/card_data.h"

namespace DravikEngine {

struct AbilityData : Asset, Registry<AbilityData> {
  AbilityTrigger trigger = AbilityTrigger::None;
  std::vector<std::unique_ptr<ConditionData>> conditions_trigger;  // The loader leaves no null among these parts.
  AbilityTarget target = AbilityTarget::None;
  std::vector<std::unique_ptr<ConditionData>> conditions_target;
  std::vector<std::unique_ptr<FilterData>> filters_target;
  std::vector<std::unique_ptr<EffectData>> effects;
  std::vector<const StatusData*> status;  // Given to each target, with `value` and `duration`.
  int value = 0;
  int duration = 0;
  std::vector<const AbilityData*> chain_abilities;  // What follows; for a ChoiceSelector, the options.
  int mana_cost = 0;
  bool exhaust = false;
  std::string board_fx, caster_fx, target_fx, projectile_fx;
  std::string cast_audio, target_audio;
  bool charge_target = false;
  std::string title;
  std::string desc;
  DRAVIK_FIELDS(id, trigger, conditions_trigger, target, conditions_target, filters_target, effects, status, value,
                duration, chain_abilities, mana_cost, exhaust, board_fx, caster_fx, target_fx, projectile_fx,
                cast_audio, target_audio, charge_target, title, desc)

  const std::string& GetTitle() const { return title; }
  const std::string& GetDesc() const { return desc; }
  // With its placeholders filled in.
  std::string GetDesc(const CardData* card) const;

  bool Is(AbilityTrigger when, AbilityTarget what) const { return trigger == when && target == what; }
  bool IsSelector() const;
  bool HasStatus(StatusType type) const;
  int GetDamage() const;

  // The classes are in match/abilities/effects.h.
  template <class Effect>
  bool HasEffect() const {
    return std::ranges::any_of(effects, [](const auto& effect) { return dynamic_cast<const Effect*>(effect.get()); });
  }

  // Each trigger condition is asked about the match, and about what caused the trigger (the caster, if nothing did).
  bool AreTriggerConditionsMet(const Game& game, const Card* caster, const Card* trigger_card = nullptr) const;
  bool AreTriggerConditionsMet(const Game& game, const Card* caster, const Player* trigger_player) const;

  bool AreTargetConditionsMet(const Game& game, const Card* caster, const Card* card) const;
  bool AreTargetConditionsMet(const Game& game, const Card* caster, const Player* player) const;
  bool AreTargetConditionsMet(const Game& game, const Card* caster, Slot slot) const;
  bool AreTargetConditionsMet(const Game& game, const Card* caster, const CardData* definition) const;

  // Whether a player may pick this target. Stealth and spell immunity protect from being picked, and from nothing else.
  bool CanTarget(const Game& game, const Card* caster, const Card* card) const;
  bool CanTarget(const Game& game, const Card* caster, const Player* player) const;
  bool CanTarget(const Game& game, const Card* caster, Slot slot) const;
  bool IsCardSelectionValid(const Game& game, const Card* caster, const Card* card, ListSwap<Card*>& memory) const;

  // The list belongs to `memory`, and lasts until that is used again.
  std::vector<Card*>& GetCardTargets(const Game& game, const Card* caster, ListSwap<Card*>& memory) const;
  std::vector<Player*>& GetPlayerTargets(Game& game, const Card* caster, ListSwap<Player*>& memory) const;
  std::vector<Slot>& GetSlotTargets(const Game& game, const Card* caster, ListSwap<Slot>& memory) const;
  std::vector<const CardData*>& GetCardDataTargets(const Game& game, const Card* caster,
                                                   ListSwap<const CardData*>& memory) const;
  std::vector<Card*> GetCardTargets(const Game& game, const Card* caster) const;
  void AddValidCards(const Game& game, const Card* caster, const std::vector<Card*>& source,
                     std::vector<Card*>& targets) const;

  // Whether its selector, if it has one, would have an answer.
  bool HasValidSelectTarget(const Game& game, const Card* caster) const;
  bool HasValidBoardCardTarget(const Game& game, const Card* caster) const;
  bool HasValidPlayerTarget(const Game& game, const Card* caster) const;
  bool HasValidSlotTarget(const Game& game, const Card* caster) const;
  bool HasValidCardTarget(const Game& game, const Card* caster) const;
  bool HasValidCardTarget(const Game& game, const Card* caster, const std::vector<Card*>& list) const;

  void DoEffects(Gameplay::GameLogic& logic, Card* caster) const;
  void DoEffects(Gameplay::GameLogic& logic, Card* caster, Card* card) const;
  void DoEffects(Gameplay::GameLogic& logic, Card* caster, Player* player) const;
  void DoEffects(Gameplay::GameLogic& logic, Card* caster, Slot slot) const;
  void DoEffects(Gameplay::GameLogic& logic, Card* caster, const CardData* definition) const;
  void DoOngoingEffects(Gameplay::GameLogic& logic, Card* caster, Card* card) const;
  void DoOngoingEffects(Gameplay::GameLogic& logic, Card* caster, Player* player) const;

  // For tools that exchange abilities as JSON. Applying changes a loaded asset, so no match may be running.
  struct AbilityDataSave;
  std::string SaveToJson() const;
  static const AbilityData* LoadFromJson(std::string_view json, bool applyToExisting);
};

}  // namespace DravikEngine
