// The definition of a card, and the vocabulary that it draws on: looks, teams, rarities, traits and statuses.
#pragma once

#include "match/data/asset.h"

namespace DravikEngine {

struct AbilityData;
struct PackData;

// A card's look.
struct VariantData : Asset, Registry<VariantData> {
  std::string title;
  std::string frame;
  std::string frame_board;
  Rgba color;
  int cost_factor = 1;
  bool is_default = false;
  DRAVIK_FIELDS(id, title, frame, frame_board, color, cost_factor, is_default)

  // The default variant when none has this id.
  template <TextLike T>
  static const VariantData* Get(const T& id) {
    const VariantData* variant = Registry::Get(id);
    return variant ? variant : GetDefault();
  }
  static const VariantData* GetDefault();
  static const VariantData* GetSpecial();

  std::string GetSuffix() const { return "_" + id; }
};

struct TeamData : Asset, Registry<TeamData> {
  std::string title;
  std::string icon;
  Rgba color;
  DRAVIK_FIELDS(id, title, icon, color)
};

struct RarityData : Asset, Registry<RarityData> {
  std::string title;
  std::string icon;
  int rank = 0;
  DRAVIK_FIELDS(id, title, icon, rank)

  // The one of lowest rank.
  static const RarityData* GetFirst();
};

// A named number, or a plain tag, of a card or a player.
struct TraitData : Asset, Registry<TraitData> {
  std::string title;
  std::string icon;
  DRAVIK_FIELDS(id, title, icon)

  const std::string& GetTitle() const { return title; }
};

// How a status is shown. It is known by its `effect`, and has no id.
struct StatusData : Asset, Registry<StatusData> {
  StatusType effect = StatusType::None;
  std::string title;
  std::string icon;
  std::string desc;
  std::string status_fx;
  int hvalue = 0;  // What the computer opponent thinks it is worth.
  DRAVIK_FIELDS(effect, title, icon, desc, status_fx, hvalue)

  static const StatusData* Get(StatusType effect);

  const std::string& GetTitle() const { return title; }
  std::string GetDesc(int value = 1) const;
};

struct TraitStat {
  const TraitData* trait = nullptr;
  int value = 0;
  DRAVIK_FIELDS(trait, value)
};

struct CardData : Asset, Registry<CardData> {
  // From this cost upward, the player chooses what to pay.
  static constexpr int kDynamicManaCost = 100;

  std::string mytharid;  // Its number in the card services' catalogue.
  std::string title;
  std::string art_full;
  std::string art_board;
  CardType type = CardType::None;
  const TeamData* team = nullptr;
  const RarityData* rarity = nullptr;
  int mana = 0;
  int attack = 0;
  int hp = 0;
  int CardLevel = 0;
  std::vector<const TraitData*> traits;
  std::vector<TraitStat> stats;
  std::vector<const AbilityData*> abilities;
  std::string text;
  std::string desc;
  std::string spawn_fx, death_fx, attack_fx, damage_fx, idle_fx;
  std::string spawn_audio, death_audio, attack_audio, damage_audio;
  bool deckbuilding = false;  // Can be collected, traded and put into decks.
  int cost = 100;
  std::vector<const PackData*> packs;
  DRAVIK_FIELDS(id, mytharid, title, art_full, art_board, type, team, rarity, mana, attack, hp, CardLevel, traits,
                stats, abilities, text, desc, spawn_fx, death_fx, attack_fx, damage_fx, idle_fx, spawn_audio,
                death_audio, attack_audio, damage_audio, deckbuilding, cost, packs)

  using Registry::GetAll;
  static std::vector<const CardData*> GetAll(const PackData* pack);
  static std::vector<const CardData*> GetAllDeckbuilding();

  // All but its catalogue number and level.
  static CardData Copy(const CardData& card);

  const std::string& GetTitle() const { return title; }
  const std::string& GetText() const { return text; }
  const std::string& GetDesc() const { return desc; }
  const std::string& GetFullArt(const VariantData* variant = nullptr) const { return art_full; }
  const std::string& GetBoardArt(const VariantData* variant = nullptr) const { return art_board; }
  std::string GetTypeId() const;
  // A line of markup for each ability that has a description.
  std::string GetAbilitiesDesc() const;

  bool IsCharacter() const { return type == CardType::Character; }
  bool IsSecret() const { return type == CardType::Secret; }
  bool IsEquipment() const { return type == CardType::Equipment; }
  bool IsBoardCard() const { return IsCharacter() || type == CardType::Artifact; }
  bool IsRequireTargetSpell() const {
    return type == CardType::Spell && HasAbility(AbilityTrigger::OnPlay, AbilityTarget::PlayTarget);
  }
  bool IsRequireTarget() const { return IsEquipment() || IsRequireTargetSpell(); }
  bool IsDynamicManaCost() const { return mana >= kDynamicManaCost; }

  const AbilityData* GetAbility(AbilityTrigger trigger) const;
  bool HasAbility(AbilityTrigger trigger) const { return GetAbility(trigger); }
  bool HasAbility(AbilityTrigger trigger, AbilityTarget target) const;
  bool HasAbility(const AbilityData* ability) const;

  bool HasTrait(std::string_view trait_id) const;
  bool HasTrait(const TraitData* trait) const { return trait && HasTrait(trait->id); }
  bool HasStat(std::string_view trait_id) const { return FindStat(trait_id); }
  bool HasStat(const TraitData* trait) const { return trait && HasStat(trait->id); }
  int GetStat(std::string_view trait_id) const;
  int GetStat(const TraitData* trait) const { return trait ? GetStat(trait->id) : 0; }

  bool HasPack(const PackData* pack) const;

 private:
  const TraitStat* FindStat(std::string_view trait_id) const;
};

}  // namespace DravikEngine
