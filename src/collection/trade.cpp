#include "collection/trade.h"

#include <utility>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/numbers.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::Trade {
namespace {

constexpr const char* kCannotWrite = "Your save file could not be written";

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
  co_return Result{response.success, response.error, response.data};
}

Task<Result> ChangeSave(std::function<void(UserData&)> change) {
  const UserDataPtr user = User();
  if (!user) co_return Result{.error = kCannotWrite};
  const UserData before = *user;
  change(*user);
  if (co_await Authenticator::Get()->SaveUserData()) co_return Result{.success = true};
  *user = before;
  co_return Result{.error = kCannotWrite};
}

}  // namespace DravikEngine::Trade
