// The assets built around cards: ready-made decks, packs, adventure levels, rewards, avatars and card backs.
#pragma once

#include "match/data/card_data.h"
#include "match/model/slot.h"

namespace DravikEngine {

// The loader reports null entries in `cards` but does not remove them, so code that walks the list
// has to expect them.
struct DeckData : Asset, Registry<DeckData> {
  // Makes the type polymorphic, which DeckPuzzleData::Get needs for its dynamic_cast, as puzzle
  // decks are looked up in the same registry as plain ones.
  virtual ~DeckData() = default;

  std::string title;
  const CardData* hero = nullptr;
  std::vector<const CardData*> cards;  // One entry for each copy.
  DRAVIK_FIELDS(id, title, hero, cards)

  int GetQuantity() const { return static_cast<int>(cards.size()); }
  // A lower bound on the count alone: with a `deck_size` of 30, 29 cards fail while 30 and 31
  // pass. Null entries count as well.
  bool IsValid() const;
};

struct DeckCardSlot {
  const CardData* card = nullptr;
  SlotXY slot;
  DRAVIK_FIELDS(card, slot)
};

// A deck that also fixes its player's starting position.
struct DeckPuzzleData : DeckData {
  std::vector<DeckCardSlot> board_cards;
  int start_cards = 5;
  int start_mana = 2;
  int start_hp = 20;
  bool dont_shuffle_deck = false;
  // Names the four fields of DeckData again before its own, so a change to that list has to be
  // considered here too.
  DRAVIK_FIELDS(id, title, hero, cards, board_cards, start_cards, start_mana, start_hp, dont_shuffle_deck)

  // Passes over plain decks.
  static const DeckPuzzleData* Get(std::string_view id);
};

// One weight in a draw. Weights count relative to their sum, which need not be 100: with 3 and 1,
// the first entry takes three of the four rolls.
struct PackRarity {
  const RarityData* rarity = nullptr;
  int probability = 0;
  DRAVIK_FIELDS(rarity, probability)
};

struct PackVariant {
  const VariantData* variant = nullptr;
  int probability = 0;
  DRAVIK_FIELDS(variant, probability)
};

// Listed by `sort_order`, then by id, as avatars and card backs are.
struct PackData : Asset, Registry<PackData> {
  PackType type = PackType::Random;
  int cards = 5;
  // Used in place of `rarities` when DrawRarity is asked for the first card. If it is empty, that
  // draw gives the lowest rarity and does not turn to `rarities`.
  std::vector<PackRarity> rarities_1st;
  std::vector<PackRarity> rarities;
  std::vector<PackVariant> variants;
  std::string title;
  std::string pack_img;
  std::string cardback_img;
  std::string desc;
  int sort_order = 0;
  // GetAllAvailable filters on this; GetAll still lists the pack when it is false.
  bool available = true;
  int cost = 100;
  DRAVIK_FIELDS(id, type, cards, rarities_1st, rarities, variants, title, pack_img, cardback_img, desc, sort_order,
                available, cost)

  static std::vector<const PackData*> GetAllAvailable();

  const std::string& GetTitle() const { return title; }
  const std::string& GetDesc() const { return desc; }

  // Weighted draws. Without odds they give the lowest rarity and the default variant.
  const RarityData* DrawRarity(bool first_card) const;
  // The default replaces a failed draw alone: an entry drawn with a null variant gives null.
  const VariantData* DrawVariant() const;
};

// Listed by `level`.
struct LevelData : Asset, Registry<LevelData> {
  int level = 0;
  std::string title;
  std::string scene;
  // Either deck may be a DeckPuzzleData behind this base pointer; its starting position is then
  // reached by a cast, or through DeckPuzzleData::Get with its id.
  const DeckData* player_deck = nullptr;
  const DeckData* ai_deck = nullptr;
  int ai_level = 10;
  LevelFirst first_player = LevelFirst::Random;
  int reward_xp = 100;
  int reward_coins = 100;
  std::vector<const PackData*> reward_packs;
  std::vector<const CardData*> reward_cards;
  std::vector<const DeckData*> reward_decks;
  DRAVIK_FIELDS(id, level, title, scene, player_deck, ai_deck, ai_level, first_player, reward_xp, reward_coins,
                reward_packs, reward_cards, reward_decks)

  const std::string& GetTitle() const { return title; }
};

struct RewardData : Asset, Registry<RewardData> {
  std::string group;
  int coins = 0;
  int xp = 0;
  std::vector<const PackData*> packs;
  std::vector<const CardData*> cards;
  std::vector<const DeckData*> decks;
  bool repeat = true;
  DRAVIK_FIELDS(id, group, coins, xp, packs, cards, decks, repeat)
};

struct AvatarData : Asset, Registry<AvatarData> {
  std::string avatar;
  int sort_order = 0;
  DRAVIK_FIELDS(id, avatar, sort_order)
};

struct CardbackData : Asset, Registry<CardbackData> {
  std::string cardback;
  std::string deck;
  int sort_order = 0;
  DRAVIK_FIELDS(id, cardback, deck, sort_order)
};

}  // namespace DravikEngine
