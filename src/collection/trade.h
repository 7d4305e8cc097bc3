// What the shop, the deck builder and the pack opening share: prices, and the two ways to change a player's record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "accounts/user_data.h"
#include "base/task.h"
#include "match/data/content_data.h"

namespace DravikEngine::Trade {

inline constexpr const char* kTooMany = "That quantity is too large";

// Each gives nothing for a price that is too large to count.
std::optional<int> BuyPrice(const CardData& card, const VariantData& variant, int quantity);
std::optional<int> SellPrice(const CardData& card, const VariantData& variant, int quantity);
std::optional<int> PackPrice(const PackData& pack, int quantity);

// Whether a count or a balance has room for that much more.
bool CanAdd(int held, int more);

// The signed-in player's record, or null. A reload that fails leaves none.
UserDataPtr User();
int OwnedCopies(const CardData& card, const VariantData& variant);
int OwnedPacks(const PackData& pack);

struct Result {
  bool success = false;
  // For the player. It is empty for a refusal that needs no words.
  std::string error;
  // The back end's reply, and its status: 0 when none came.
  std::string data;
  std::int64_t status = 0;
};

// For a web account.
Task<Result> Post(std::string url, std::string json);
// For a local save. When the file cannot be written, the change is undone.
Task<Result> ChangeSave(std::function<void(UserData&)> change);

// After a change, reloads the player's record and calls `shown`. A reload that fails leaves the balances that were
// shown untrue, so it is tried again, after longer and longer pauses, until one succeeds; `shown` is called after
// each. It ends with its owner, or when the player signs out.
Task<> Reload(std::function<void()> shown);
// Whether such a reload is under way: until it succeeds the record may be out of date, or missing.
bool IsReloading();

}  // namespace DravikEngine::Trade
