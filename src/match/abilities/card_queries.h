// Questions about cards that conditions, filters and effects share.
#pragma once

#include <optional>

#include "match/model/player.h"

namespace DravikEngine {

DRAVIK_ENUM(ConditionStatType, None = 0, Attack = 10, HP = 20, Mana = 30);

// The current value; nothing for a stat that the target does not have.
inline std::optional<int> GetStat(const Card& card, ConditionStatType type) {
  switch (type) {
    case ConditionStatType::Attack: return card.GetAttack();
    case ConditionStatType::HP: return card.GetHP();
    case ConditionStatType::Mana: return card.GetMana();
    default: return std::nullopt;
  }
}

inline std::optional<int> GetStat(const Player& player, ConditionStatType type) {
  switch (type) {
    case ConditionStatType::HP: return player.hp;
    case ConditionStatType::Mana: return player.mana;
    default: return std::nullopt;
  }
}

// A kind of card. What is left unset matches every card.
struct CardKind {
  CardType has_type = CardType::None;
  const TeamData* has_team = nullptr;
  const TraitData* has_trait = nullptr;

  bool Matches(const Card& card) const { return HasTypeAndTeam(*card.Data()) && IsTrait(card); }
  bool Matches(const CardData& card) const { return HasTypeAndTeam(card) && IsTrait(card); }

  int CountPile(const Player& player, PileType pile) const {
    const Pile* cards = player.GetPile(pile);
    if (!cards) return 0;
    return static_cast<int>(std::ranges::count_if(*cards, [this](const Card* card) { return Matches(*card); }));
  }

 private:
  bool IsTrait(const auto& card) const { return !has_trait || card.HasTrait(has_trait); }
  bool HasTypeAndTeam(const CardData& card) const {
    return (has_type == CardType::None || card.type == has_type) && (!has_team || card.team == has_team);
  }
};

}  // namespace DravikEngine
