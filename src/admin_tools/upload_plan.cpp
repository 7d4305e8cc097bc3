/*
 * Turns the loaded assets into the posts of an upload. The Add methods open a step for each asset,
 * and the Upload methods fill it, mostly through AddPost, which converts the asset to JSON by way
 * of RecordOf. A step must be opened first, as posts go to the last one in the list.
 */
#include "admin_tools/upload_plan.h"

#include "admin_tools/catalogue_records.h"
#include "base/json.h"
#include "base/log.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine {

template <class T>
bool UploadPlan::AddPost(const char* path, const T& asset) {
  try {
    // The JSON is made before anything is appended, so a DataError leaves no half-built post. The
    // step itself remains, perhaps with no posts.
    steps.back().posts.push_back({path, asset.id, ToJson(RecordOf(asset))});
    return true;
  } catch (const DataError& error) {
    Log::Error("{} cannot be uploaded: {}", asset.id, error.what());
    ++left_out;
    return false;
  }
}

void UploadPlan::AddPacks() {
  for (const PackData* pack : PackData::GetAllAvailable()) {
    steps.push_back({"Uploading Packs: " + pack->id});
    UploadPack(*pack);
  }
}

void UploadPlan::AddCards() {
  const std::vector<const CardData*>& cards = CardData::GetAll();
  Log::Info("all card count={}", cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i]->mytharid.empty() || !cards[i]->deckbuilding) continue;
    // The text uses the index in the full list, so skipped cards leave gaps: if card 1 is skipped,
    // the steps read 0, 2.
    steps.push_back({.text = fmt::format("Uploading card {}: {}", i, cards[i]->id), .is_card = true});
    UploadCard(*cards[i]);
  }
}

void UploadPlan::AddVariants() {
  for (const VariantData* variant : VariantData::GetAll()) {
    steps.push_back({"Uploading Variant: " + variant->id});
    UploadVariant(*variant);
  }
}

void UploadPlan::AddStarterDecks() {
  for (const DeckData* deck : GameplayData::Get()->starter_decks) {
    // A null entry gets no step, only a log line and its place in the count.
    if (!deck) {
      Log::Error("A starter deck cannot be uploaded: it is missing");
      ++left_out;
      continue;
    }
    steps.push_back({"Uploading Deck: " + deck->id});
    UploadDeck(deck);
    UploadDeckReward(*deck);
  }
}

void UploadPlan::AddRewards() {
  for (const LevelData* level : LevelData::GetAll()) {
    steps.push_back({"Uploading Reward: " + level->id});
    UploadLevelReward(*level);
    // The reward's post comes first, then those of its decks. A deck named by two rewards is added
    // for both.
    for (const DeckData* deck : level->reward_decks) UploadDeck(deck);
  }
  for (const RewardData* reward : RewardData::GetAll()) {
    steps.push_back({"Uploading Reward: " + reward->id});
    UploadReward(*reward);
    for (const DeckData* deck : reward->decks) UploadDeck(deck);
  }
}

void UploadPlan::UploadPack(const PackData& pack) { AddPost("/packs/add", pack); }

void UploadPlan::UploadCard(const CardData& card) {
  // AddPost has already counted a broken card in left_out.
  if (!AddPost("/cards/add", card)) broken_cards.push_back(card.id);
}

void UploadPlan::UploadVariant(const VariantData& variant) { AddPost("/variants/add", variant); }

// A missing deck has been reported with the reward that names it.
void UploadPlan::UploadDeck(const DeckData* deck) {
  if (deck) AddPost("/decks/add", *deck);
}

void UploadPlan::UploadDeckReward(const DeckData& deck) {
  steps.back().posts.push_back({"/rewards/add", deck.id, ToJson(StarterRewardOf(deck))});
}

void UploadPlan::UploadLevelReward(const LevelData& level) { AddPost("/rewards/add", level); }

void UploadPlan::UploadReward(const RewardData& reward) { AddPost("/rewards/add", reward); }

}  // namespace DravikEngine
