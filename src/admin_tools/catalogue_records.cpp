#include "admin_tools/catalogue_records.h"

namespace DravikEngine {
namespace {

const std::string& IdOf(const Asset* asset, const std::string& what) {
  if (!asset) throw DataError("a " + what + " is missing");
  return asset->id;
}

template <class T>
std::vector<std::string> IdsOf(const std::vector<const T*>& assets, const std::string& what) {
  std::vector<std::string> ids;
  for (const T* asset : assets) ids.push_back(IdOf(asset, what));
  return ids;
}

PackAddProbability AddPackRarity(const PackRarity& entry) { return {IdOf(entry.rarity, "rarity"), entry.probability}; }

PackAddProbability AddPackVariant(const PackVariant& entry) {
  return {IdOf(entry.variant, "variant"), entry.probability};
}

}  // namespace

PackAddRequest RecordOf(const PackData& pack) {
  PackAddRequest record{
      .tid = pack.id, .cards = pack.cards, .cost = pack.cost, .random = pack.type == PackType::Random};
  for (const PackRarity& entry : pack.rarities_1st) record.rarities_1st.push_back(AddPackRarity(entry));
  for (const PackRarity& entry : pack.rarities) record.rarities.push_back(AddPackRarity(entry));
  for (const PackVariant& entry : pack.variants) record.variants.push_back(AddPackVariant(entry));
  return record;
}

CardAddRequest RecordOf(const CardData& card) {
  return {.tid = card.id,
          .type = card.GetTypeId(),
          .team = IdOf(card.team, "team"),
          .rarity = IdOf(card.rarity, "rarity"),
          .mana = card.mana,
          .attack = card.attack,
          .hp = card.hp,
          .cost = card.cost,
          .packs = IdsOf(card.packs, "pack"),
          .mytharId = card.mytharid,
          .level = card.CardLevel};
}

VariantAddRequest RecordOf(const VariantData& variant) { return {variant.id, variant.cost_factor, variant.is_default}; }

UserDeckData RecordOf(const DeckData& deck) {
  for (const CardData* card : deck.cards) {
    if (!card) throw DataError("a card is missing");
  }
  return UserDeckData(deck);
}

RewardAddRequest RecordOf(const LevelData& level) {
  return {.tid = level.id,
          .coins = level.reward_coins,
          .xp = level.reward_xp,
          .packs = IdsOf(level.reward_packs, "pack"),
          .cards = IdsOf(level.reward_cards, "card"),
          .decks = IdsOf(level.reward_decks, "deck")};
}

RewardAddRequest RecordOf(const RewardData& reward) {
  return {.tid = reward.id,
          .coins = reward.coins,
          .xp = reward.xp,
          .packs = IdsOf(reward.packs, "pack"),
          .cards = IdsOf(reward.cards, "card"),
          .decks = IdsOf(reward.decks, "deck"),
          .repeat = reward.repeat};
}

RewardAddRequest StarterRewardOf(const DeckData& deck) {
  return {.tid = deck.id, .group = "starter_deck", .decks = {deck.id}};
}

}  // namespace DravikEngine
