// The back end's own copy of the content, as the records that the upload tool posts:
//
//   card     tid, type, team, rarity, mana, attack, hp, cost, packs, mytharId, level
//   variant  tid, cost_factor, is_default
//   pack     tid, cards, cost, random, and rarities_1st, rarities, variants as lists of {tid, value}
//   deck     tid, title, hero, cards; the hero and each card are {tid, variant, quantity}
//   reward   tid, group, coins, xp, packs, cards, decks, repeat
#pragma once

#include "core/call.h"

namespace DravikEngine::Services::Catalogue {

inline constexpr const char* kCard = "card";
inline constexpr const char* kVariant = "variant";
inline constexpr const char* kPack = "pack";
inline constexpr const char* kDeck = "deck";
inline constexpr const char* kReward = "reward";

// Find gives null, and Get refuses, when there is none.
Json Find(Database& db, const char* kind, const std::string& tid);
Json Get(Database& db, const char* kind, const std::string& tid);
// In the order added.
Json All(Database& db, const char* kind);

// Replaces the record with the same "tid".
void Put(Database& db, const char* kind, const Json& record);
void Clear(Database& db, const char* kind);

// The variant marked as the default, else the first, else "".
std::string DefaultVariant(Database& db);

// Adds what the upload tool would post from the game's assets.
void FillFromAssets(Database& db);

// The assets below a folder of assets/ as they are written there, one object for each level of a card.
Json ReadAssets(const std::string& folder);

}  // namespace DravikEngine::Services::Catalogue
