// From the game's assets to catalogue records. An asset leaves out its defaults, so they are spelled here.
#include <fmt/core.h>

#include <fstream>
#include <set>

#include "base/text.h"
#include "config/settings.h"
#include "core/catalogue.h"

namespace DravikEngine::Services::Catalogue {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultCost = 100;
constexpr int kDefaultPackSize = 5;
constexpr int kDefaultLevelPrize = 100;

// An absent list becomes an empty one, so records hold an array under these keys and readers need
// no check for null.
Json List(const Json& asset, const char* key) { return asset.value(key, Json::array()); }

// An asset may give the type as a number or as a name in any case: 10 and "Character" both give
// "character". An absent type arrives as null, matches nothing and gives "".
std::string CardTypeId(const Json& type) {
  static const std::map<int, std::string> ids{{5, "hero"},      {10, "character"}, {20, "spell"},
                                              {30, "artifact"}, {40, "secret"},    {50, "equipment"}};
  for (const auto& [number, id] : ids) {
    if (type.is_string() ? Text::ToLower(type.get<std::string>()) == id : type == number) return id;
  }
  return "";
}

// The two members read with at have no default, and a card without them throws. FillFromAssets
// passes over cards whose "mytharid" is absent or empty before it calls this.
Json CardRecord(const Json& card) {
  return {{"tid", card.at("id")},
          {"type", CardTypeId(card.value("type", Json()))},
          {"team", card.value("team", "")},
          {"rarity", card.value("rarity", "")},
          {"mana", card.value("mana", 0)},
          {"attack", card.value("attack", 0)},
          {"hp", card.value("hp", 0)},
          {"cost", card.value("cost", kDefaultCost)},
          {"packs", List(card, "packs")},
          {"mytharId", card.at("mytharid")},
          {"level", card.value("CardLevel", 0)}};
}

// Brings rarities and variants to one shape, with key naming the member that holds the id:
// {"rarity": "rare", "probability": 70} becomes {"tid": "rare", "value": 70}.
Json Odds(const Json& entries, const char* key) {
  Json odds = Json::array();
  for (const Json& entry : entries) odds.push_back({{"tid", entry.at(key)}, {"value", entry.value("probability", 0)}});
  return odds;
}

Json PackRecord(const Json& pack) {
  // Like a card's type, this may be a number or a name; an absent one counts as 0, which is
  // random.
  const Json type = pack.value("type", Json(0));
  return {{"tid", pack.at("id")},
          {"cards", pack.value("cards", kDefaultPackSize)},
          {"cost", pack.value("cost", kDefaultCost)},
          {"random", type == 0 || type == "Random"},
          {"rarities_1st", Odds(List(pack, "rarities_1st"), "rarity")},
          {"rarities", Odds(List(pack, "rarities"), "rarity")},
          {"variants", Odds(List(pack, "variants"), "variant")}};
}

Json DeckRecord(const Json& deck, const std::string& variant) {
  // One line stands for one copy, so a card listed twice in the asset gives two lines of quantity
  // 1, not one of 2.
  const auto line = [&](const std::string& card) { return Json{{"tid", card}, {"variant", variant}, {"quantity", 1}}; };
  Json cards = Json::array();
  for (const Json& card : List(deck, "cards")) cards.push_back(line(card));
  return {{"tid", deck.at("id")},
          {"title", deck.value("title", "")},
          {"hero", line(deck.value("hero", ""))},
          {"cards", cards}};
}

// An asset that says nothing about "repeat" gives a repeatable reward; starter decks and levels
// pass false for theirs.
Json RewardRecord(const Json& reward, const char* group = "") {
  return {{"tid", reward.at("id")},
          {"group", group},
          {"coins", reward.value("coins", 0)},
          {"xp", reward.value("xp", 0)},
          {"packs", List(reward, "packs")},
          {"cards", List(reward, "cards")},
          {"decks", List(reward, "decks")},
          {"repeat", reward.value("repeat", true)}};
}

Json LevelRewardRecord(const Json& level) {
  // Renames the level's members to those of a reward asset, so that RewardRecord can build the
  // record. The prizes are defaulted here to 100, since RewardRecord would take an absent one as
  // 0. The reward has the level's own id.
  return RewardRecord({{"id", level.at("id")},
                       {"coins", level.value("reward_coins", kDefaultLevelPrize)},
                       {"xp", level.value("reward_xp", kDefaultLevelPrize)},
                       {"packs", List(level, "reward_packs")},
                       {"cards", List(level, "reward_cards")},
                       {"decks", List(level, "reward_decks")},
                       {"repeat", false}});
}

// All three sources share one kind, and Put replaces by "tid", so where ids coincide the later
// source wins: rewards over levels, levels over starter decks.
void FillRewards(Database& db) {
  for (const JsonValue& deck : Settings::Value("GameplayData")["starter_decks"].Items()) {
    const std::string id = deck.ToText();
    // The reward takes the id of the deck it grants.
    Put(db, kReward, RewardRecord({{"id", id}, {"decks", Json::array({id})}, {"repeat", false}}, "starter_deck"));
  }
  for (const Json& level : ReadAssets("levels")) Put(db, kReward, LevelRewardRecord(level));
  for (const Json& reward : ReadAssets("rewards")) Put(db, kReward, RewardRecord(reward));
}

// Only those that some reward grants.
void FillDecks(Database& db) {
  std::set<std::string> granted;
  // Reads the rewards back from the database, so they must be stored by now. The set drops decks
  // that several rewards grant.
  for (const Json& reward : All(db, kReward)) granted.merge(reward.at("decks").get<std::set<std::string>>());
  // Also needs the variants to be stored already; without them each deck line would get "" as its
  // variant.
  const std::string variant = DefaultVariant(db);
  for (const Json& deck : ReadAssets("decks")) {
    if (granted.contains(deck.at("id"))) Put(db, kDeck, DeckRecord(deck, variant));
  }
}

}  // namespace

Json ReadAssets(const std::string& folder) {
  // A set sorts the paths, so records are added in the same order whatever order the file system
  // lists them in.
  std::set<fs::path> files;
  std::error_code no_folder;
  // With the error code, a folder that does not exist yields no entries instead of an exception,
  // and the result is an empty array.
  for (const auto& entry : fs::recursive_directory_iterator(Settings::AssetsDir() / folder, no_folder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }

  Json assets = Json::array();
  for (const fs::path& file : files) {
    // A file that cannot be read or parsed gives a discarded value, which the next check reports
    // together with the file's name.
    Json shared = Json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
    if (!shared.is_object()) throw DataError(fmt::format("{}: not a JSON object", file.string()));
    // Without "levels" there is one level that changes nothing, so the file still gives one
    // object. An empty list gives none.
    const Json levels = shared.value("levels", Json::array({Json::object()}));
    // Removed once copied, or every object would carry the whole list.
    shared.erase("levels");
    // Each level is laid over a fresh copy of the shared members: {"id": "a", "hp": 2, "levels":
    // [{}, {"hp": 3}]} gives two objects with id "a", one with hp 2 and one with hp 3.
    for (const Json& level : levels) assets.emplace_back(shared).update(level);
  }
  return assets;
}

// The order matters: the decks come last because they depend on the default variant and on the
// rewards. Existing records are replaced by "tid", but those with no asset stay, as nothing is
// cleared here.
void FillFromAssets(Database& db) {
  for (const Json& card : ReadAssets("cards")) {
    if (card.value("deckbuilding", false) && !card.value("mytharid", "").empty()) Put(db, kCard, CardRecord(card));
  }
  for (const Json& pack : ReadAssets("packs")) {
    if (pack.value("available", true)) Put(db, kPack, PackRecord(pack));
  }
  for (const Json& variant : ReadAssets("variants")) {
    Put(db, kVariant,
        {{"tid", variant.at("id")},
         {"cost_factor", variant.value("cost_factor", 1)},
         {"is_default", variant.value("is_default", false)}});
  }
  FillRewards(db);
  FillDecks(db);
}

}  // namespace DravikEngine::Services::Catalogue
