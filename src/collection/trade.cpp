/*
 * Works out prices and changes the player's record, which it reaches through Authenticator. A web
 * account's changes go out through Post and a local save's through ChangeSave, and both answer
 * with a Result. Reload fetches the record again until that succeeds, while a shared counter lets
 * IsReloading tell whether one is running.
 */
#include "collection/trade.h"

#include <algorithm>
#include <utility>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/runtime/wait.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::Trade {
namespace {

constexpr const char* kCannotWrite = "Your save file could not be written";

// The pause after the first failed reload, doubled after each, up to the last. The session itself is renewed every
// few seconds while it cannot reach the back end, so a reload need not try more often than that.
constexpr double kFirstRetrySeconds = 2;
// The pauses run 2, 4, 8, 16 and then 30 seconds, since 32 is cut to the limit.
constexpr double kLongestRetrySeconds = 30;

int reloads_under_way = 0;

// Counts a reload for as long as it lives, even when its owner ends it.
class UnderWay {
 public:
  UnderWay() { ++reloads_under_way; }
  ~UnderWay() { --reloads_under_way; }
  // A copy would lower the counter on its end without having raised it.
  UnderWay(const UnderWay&) = delete;
  UnderWay& operator=(const UnderWay&) = delete;
};

// The product of two ints fits in 64 bits, so the range check sees the true value: 50000 * 50000
// is too large for an int and gives nothing. An empty amount passes straight through, so calls can
// be chained.
std::optional<int> Times(std::optional<int> amount, int factor) {
  if (!amount) return std::nullopt;
  const std::int64_t product = std::int64_t{*amount} * factor;
  return std::in_range<int>(product) ? std::optional(static_cast<int>(product)) : std::nullopt;
}

}  // namespace

std::optional<int> BuyPrice(const CardData& card, const VariantData& variant, int quantity) {
  return Times(Times(quantity, card.cost), variant.cost_factor);
}

std::optional<int> SellPrice(const CardData& card, const VariantData& variant, int quantity) {
  const std::optional<int> price = BuyPrice(card, variant, quantity);
  if (!price) return std::nullopt;
  // Rounding happens once, on the total: 3 copies at 4 with a ratio of 0.8 make 9.6, so 10, where
  // rounding each copy would give 9.
  return RoundToInt(GameplayData::Get()->sell_ratio * static_cast<float>(*price));
}

std::optional<int> PackPrice(const PackData& pack, int quantity) { return Times(quantity, pack.cost); }

bool CanAdd(int held, int more) { return std::in_range<int>(std::int64_t{held} + more); }

UserDataPtr User() { return Authenticator::Get()->UserData(); }

int OwnedCopies(const CardData& card, const VariantData& variant) {
  return User() ? User()->GetCardQuantity(card, variant) : 0;
}

int OwnedPacks(const PackData& pack) { return User() ? User()->GetPackQuantity(pack.id) : 0; }

Task<Result> Post(std::string url, std::string json) {
  const WebResponse response = co_await ApiClient::Get()->SendPostRequest(std::move(url), std::move(json));
  co_return Result{response.success, response.error, response.data, response.status};
}

// The change is made on the live record before the file is written, so other readers see it during
// the wait. The copy taken beforehand is what a failed write restores.
Task<Result> ChangeSave(std::function<void(UserData&)> change) {
  const UserDataPtr user = User();
  if (!user) co_return Result{.error = kCannotWrite};
  const UserData before = *user;
  change(*user);
  if (co_await Authenticator::Get()->SaveUserData()) co_return Result{.success = true};
  *user = before;
  co_return Result{.error = kCannotWrite};
}

Task<> Reload(std::function<void()> shown) {
  const UnderWay under_way;
  UserDataPtr user = co_await Authenticator::Get()->LoadUserData();
  // This runs even when the first load failed, so the screen can react to the missing record.
  // Later failures don't call it; the success that ends the loop does, once.
  shown();
  if (user) co_return;
  for (double pause = kFirstRetrySeconds; !user; pause = std::min(pause * 2, kLongestRetrySeconds)) {
    Log::Warning("The player's record could not be reloaded; trying again in {} s", pause);
    co_await WaitSeconds(pause);
    // Checked after each pause, so that nothing is loaded for a player who signed out meanwhile.
    if (!Authenticator::Get()->IsSignedIn()) co_return;
    user = co_await Authenticator::Get()->LoadUserData();
  }
  shown();
}

bool IsReloading() { return reloads_under_way > 0; }

}  // namespace DravikEngine::Trade
