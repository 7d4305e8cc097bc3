// The economy's requests: the prices and purchases of the two access rights, and the link to a payment page.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accounts/user_data.h"
#include "base/json_value.h"
#include "base/task.h"

namespace DravikEngine {

struct ChargeRequest {
  std::string email;
  std::string coin;
  std::string amount;
  DRAVIK_FIELDS(email, coin, amount)
};

// Start each on whatever its callbacks refer to: `Start(Payment::PurchaseDeck(1, ...))`.
// Without a session nothing is sent, and neither callback is called. Either callback may be empty.
class Payment {
 public:
  struct PurchaseRequest {
    int quantity = 0;
    DRAVIK_FIELDS(quantity)
  };

  struct DeckPriceResponse {
    int price = 0;  // In ZKT, as all these prices are.
    int periodDays = 0;
    DRAVIK_FIELDS(price, periodDays)
  };

  struct LeaderboardPriceResponse {
    int price = 0;
    std::string nextLeaderboardLotteryTime;  // When an access bought now would end.
    DRAVIK_FIELDS(price, nextLeaderboardLotteryTime)
  };

  struct DeckPurchaseResponse {};
  struct LeaderboardPurchaseResponse {};

  struct paymentResponse_Result {
    std::string code;
    std::string url;
    DRAVIK_FIELDS(code, url)
  };

  struct paymentResponse {
    int code = 0;
    bool success = false;
    std::string message;
    paymentResponse_Result result;
    std::vector<JsonValue> errors;
    std::vector<JsonValue> actions;
    DRAVIK_FIELDS(code, success, message, result, errors, actions)
  };

  template <class T>
  using OnSuccess = std::function<void(const T&)>;
  using OnFail = std::function<void(const std::string& error)>;
  // Empty unless the request succeeded.
  template <class T>
  using Reply = Task<std::optional<T>>;

  static Reply<DeckPriceResponse> DeckPurchasePrice(OnSuccess<DeckPriceResponse> _paymentSuccess,
                                                    OnFail _paymentFailed = {});
  static Reply<LeaderboardPriceResponse> LeaderBoardPrice(OnSuccess<LeaderboardPriceResponse> _paymentSuccess,
                                                          OnFail _paymentFailed = {});
  static Reply<DeckPurchaseResponse> PurchaseDeck(int count, OnSuccess<DeckPurchaseResponse> _paymentSuccess,
                                                  OnFail _paymentFailed);
  static Reply<LeaderboardPurchaseResponse> LeaderBoardPurchase(int count,
                                                                OnSuccess<LeaderboardPurchaseResponse> _paymentSuccess,
                                                                OnFail _paymentFailed);

  // Gives the address of the page on which to pay for `amount` of "usdt" or "zkt". It needs a user record.
  static Reply<paymentResponse> GetLinkforCharge(std::string type, float amount, OnSuccess<std::string> onSuccess,
                                                 OnFail onFail);
};

namespace paymentUtility {

// Days and hours, or below a day hours and minutes.
std::string ShowSpanTime(TimeSpan diff);
std::string GetDeckRemainTime(const UserData& user);
std::string GetLeaderBoardRemainTime(const UserData& user);

}  // namespace paymentUtility
}  // namespace DravikEngine
