/*
 * Loads the match's assets and the two single assets of the settings, then checks the result. The
 * registries come first because the rule values point to decks and cards in them. Loading may run
 * again: a single asset is reread only when its JSON differs from the copy kept here, while the
 * checks run each time. They only log, so bad data stays in place and later code has to cope with
 * it.
 */
#include "match/data/data_loader.h"

#include <set>

#include "base/log.h"
#include "config/settings.h"
#include "match/data/ability_data.h"
#include "match/data/asset_reader.h"
#include "match/data/asset_store.h"

namespace DravikEngine {
namespace {

// What the two single assets were read from.
JsonValue data_json;
JsonValue assets_json;

// Leaves the asset alone while its setting is unchanged: a search may be reading it on another thread.
template <class T>
void ReadSetting(std::string_view key, T& asset, JsonValue& read_from) {
  const JsonValue json = Settings::Value(key);
  if (json == read_from) return;
  read_from = json;
  // Starts again from the defaults, so that no value from the former JSON survives in a member
  // that the new one leaves out.
  asset = {};
  AssetReader("settings").Read(json, asset, std::string(key));
}

// `seen` holds views into the ids, so the assets must outlive it. Empty ids are entered too, so a
// second asset without one is also reported as a duplicate.
void CheckId(const Asset& asset, std::set<std::string_view>& seen, std::string_view duplicate_message) {
  if (asset.id.empty()) Log::Error("{} id is empty", asset.name);
  if (!seen.insert(asset.id).second) Log::Error("{}{}", duplicate_message, asset.id);
}

void CheckReference(const Asset& owner, const void* reference, std::string_view message) {
  if (!reference) Log::Error("{}{}", owner.id, message);
}

void CheckCardData() {
  std::set<std::string_view> card_ids;
  for (const CardData* card : CardData::GetAll()) {
    CheckId(*card, card_ids, "Dupplicate Card ID: ");
    CheckReference(*card, card->team, " team is null");
    CheckReference(*card, card->rarity, " rarity is null");
    for (const TraitData* trait : card->traits) CheckReference(*card, trait, " has null trait");
    for (const TraitStat& stat : card->stats) CheckReference(*card, stat.trait, " has null stat trait");
    for (const AbilityData* ability : card->abilities) CheckReference(*card, ability, " has null ability");
  }
}

void CheckAbilityData() {
  std::set<std::string_view> ability_ids;
  for (const AbilityData* ability : AbilityData::GetAll()) {
    CheckId(*ability, ability_ids, "Dupplicate Ability ID: ");
    for (const AbilityData* next : ability->chain_abilities) CheckReference(*ability, next, " has null chain ability");
  }
}

void CheckDeckArray(const std::vector<const DeckData*>& decks) {
  for (const DeckData* deck : decks) {
    if (!deck) Log::Info("Deck is null in Resources/GameplayData");
  }
}

void CheckDeckData(const GameplayData& data) {
  CheckDeckArray(data.ai_decks);
  CheckDeckArray(data.free_decks);
  CheckDeckArray(data.starter_decks);
  // The list holds a null if `test_deck` is missing and `test_deck_ai` otherwise, so one message
  // covers either or both.
  CheckDeckArray({data.test_deck ? data.test_deck_ai : nullptr});  // The two test decks are reported as one.

  std::set<std::string_view> deck_ids;
  for (const DeckData* deck : DeckData::GetAll()) {
    CheckId(*deck, deck_ids, "Dupplicate Deck ID: ");
    for (const CardData* card : deck->cards) CheckReference(*deck, card, " has null card");
  }
}

void CheckVariantData() {
  if (!VariantData::GetDefault()) Log::Error("No default variant data found, make sure you have a default VariantData");
}

}  // namespace

void DataLoader::OnCreate() {
  BecomeInstance();
  LoadData();
}

void DataLoader::LoadData(std::string_view folder) {
  LoadAssets(folder);
  ReadSetting("GameplayData", data, data_json);
  ReadSetting("AssetData", assets, assets_json);

  CheckCardData();
  CheckAbilityData();
  CheckDeckData(data);
  CheckVariantData();
}

void DataLoader::Reset() {
  // The rule values go before the assets, since they hold pointers to them.
  data = {};
  assets = {};
  // The kept JSON has to go too: otherwise the next load would take the same settings for
  // unchanged and leave the defaults in place.
  data_json = assets_json = {};
  AssetStore::Get().Clear();
}

}  // namespace DravikEngine
