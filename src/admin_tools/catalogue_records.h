// The content as the account back end keeps it, and how each record is made from its asset.
// Making one throws DataError when the asset refers to something that does not exist.
#pragma once

#include "match/data/content_data.h"
#include "match/data/user_deck.h"

namespace DravikEngine {

struct PackAddProbability {
  std::string tid;
  int value = 0;
  DRAVIK_FIELDS(tid, value)
};

struct PackAddRequest {
  std::string tid;
  int cards = 0;
  int cost = 0;
  bool random = false;
  std::vector<PackAddProbability> rarities_1st, rarities, variants;
  DRAVIK_FIELDS(tid, cards, cost, random, rarities_1st, rarities, variants)
};

struct CardAddRequest {
  std::string tid, type, team, rarity;
  int mana = 0, attack = 0, hp = 0, cost = 0;
  std::vector<std::string> packs;
  std::string mytharId;
  int level = 0;
  DRAVIK_FIELDS(tid, type, team, rarity, mana, attack, hp, cost, packs, mytharId, level)
};

struct VariantAddRequest {
  std::string tid;
  int cost_factor = 0;
  bool is_default = false;
  DRAVIK_FIELDS(tid, cost_factor, is_default)
};

struct RewardAddRequest {
  std::string tid, group;
  int coins = 0, xp = 0;
  std::vector<std::string> packs, cards, decks;
  bool repeat = false;
  DRAVIK_FIELDS(tid, group, coins, xp, packs, cards, decks, repeat)
};

PackAddRequest RecordOf(const PackData& pack);
CardAddRequest RecordOf(const CardData& card);
VariantAddRequest RecordOf(const VariantData& variant);
UserDeckData RecordOf(const DeckData& deck);
RewardAddRequest RecordOf(const LevelData& level);
RewardAddRequest RecordOf(const RewardData& reward);

// The reward by which a new player gets the deck.
RewardAddRequest StarterRewardOf(const DeckData& deck);

}  // namespace DravikEngine
