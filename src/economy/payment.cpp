/*
 * Sends the price, purchase and payment-link requests, and words the time left on an access right.
 * The price and purchase requests end at once without a session; otherwise they await the reply
 * and let Report pick the callback, so a caller learns the outcome from the callback and from the
 * awaited optional alike. The two purchases share one template and differ in address and reply
 * type. The payment link has its own checks and takes its address from the settings.
 */
#include "economy/payment.h"

#include <fmt/chrono.h>

#include <cmath>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "config/settings.h"

namespace DravikEngine {
namespace {

// The instance is tested first, so a request made while there is no ApiClient ends quietly.
bool IsConnected() { return ApiClient::Get() && ApiClient::Get()->IsConnected(); }

void LogReply(std::string_view name, const WebResponse& response) {
  response.success ? Log::Info("{} data={}", name, response.data) : Log::Info("{} error={}", name, response.error);
}

// Turns a response into one callback and the matching optional. An empty callback is skipped. For
// a T that is not a Record the body is not parsed, and the reply is a default-made T.
template <class T>
std::optional<T> Report(const WebResponse& response, const Payment::OnSuccess<T>& onSuccess,
                        const Payment::OnFail& onFail) {
  if (!response.success) {
    if (onFail) onFail(response.error);
    return std::nullopt;
  }
  T reply;
  if constexpr (Record<T>) reply = response.GetData<T>();
  if (onSuccess) onSuccess(reply);
  return reply;
}

// Everything is taken by value, because the coroutine outlives the caller's arguments: references
// could dangle by the time Report uses the callbacks.
template <class T>
Payment::Reply<T> Purchase(std::string url, int count, Payment::OnSuccess<T> onSuccess, Payment::OnFail onFail) {
  Log::Info("start purchase");
  if (!IsConnected()) co_return std::nullopt;
  Log::Info("{}", url);
  const WebResponse response =
      co_await ApiClient::Get()->SendPostRequest(url, ApiTool::ToJson(Payment::PurchaseRequest{count}));
  LogReply("DeckPurchaseResponse", response);
  co_return Report(response, onSuccess, onFail);
}

// "-2.03:04:05"
std::string StandardText(TimeSpan span) {
  // The sign is dropped before rounding down and put back from `span`, so -1.5 seconds gives
  // "-00:00:01". Rounding the negative span itself would give two seconds.
  const auto length = std::chrono::floor<std::chrono::seconds>(std::chrono::abs(span));
  const auto days = std::chrono::floor<std::chrono::days>(length);
  return fmt::format("{}{}{:%H:%M:%S}", span < TimeSpan::zero() ? "-" : "",
                     days.count() > 0 ? std::to_string(days.count()) + "." : "", length - days);
}

}  // namespace

Payment::Reply<Payment::DeckPriceResponse> Payment::DeckPurchasePrice(OnSuccess<DeckPriceResponse> _paymentSuccess,
                                                                      OnFail _paymentFailed) {
  if (!IsConnected()) co_return std::nullopt;
  const WebResponse response = co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/users/deck/access-info"));
  co_return Report(response, _paymentSuccess, _paymentFailed);
}

Payment::Reply<Payment::LeaderboardPriceResponse> Payment::LeaderBoardPrice(
    OnSuccess<LeaderboardPriceResponse> _paymentSuccess, OnFail _paymentFailed) {
  if (!IsConnected()) co_return std::nullopt;
  const WebResponse response =
      co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/users/leaderboard/leaderboard-access-info"));
  LogReply("LeaderBoardPrice", response);
  co_return Report(response, _paymentSuccess, _paymentFailed);
}

Payment::Reply<Payment::DeckPurchaseResponse> Payment::PurchaseDeck(int count,
                                                                    OnSuccess<DeckPurchaseResponse> _paymentSuccess,
                                                                    OnFail _paymentFailed) {
  // No coroutine itself: it builds the address and hands on the task. T is deduced from the
  // callback's type.
  return Purchase(ApiClient::Url("/users/deck/deck-access"), count, std::move(_paymentSuccess),
                  std::move(_paymentFailed));
}

Payment::Reply<Payment::LeaderboardPurchaseResponse> Payment::LeaderBoardPurchase(
    int count, OnSuccess<LeaderboardPurchaseResponse> _paymentSuccess, OnFail _paymentFailed) {
  return Purchase(ApiClient::Url("/users/leaderboard/leaderboard-access"), count, std::move(_paymentSuccess),
                  std::move(_paymentFailed));
}

// Whoever has the page's address can use it, so no part of a good reply is logged.
Payment::Reply<Payment::paymentResponse> Payment::GetLinkforCharge(std::string type, float amount,
                                                                   OnSuccess<std::string> onSuccess, OnFail onFail) {
  // Returns nullopt so that a refusal fits in one co_return. Capturing by reference holds across
  // the wait, as `onFail` lives in the coroutine's frame.
  const auto fail = [&](const std::string& error) {
    Log::Info("{}", error);
    if (onFail) onFail(error);
    return std::nullopt;
  };
  const UserDataPtr user = Authenticator::Get()->UserData();
  // Ends without calling either callback, unlike a bad amount, which is reported through `onFail`.
  if (!user) co_return std::nullopt;
  // The finite test is needed as well: NaN is not <= 0, and infinity is above it, so the
  // comparison alone would let both pass.
  if (!std::isfinite(amount) || amount <= 0) co_return fail("Enter an amount above 0.");

  // The amount travels as text, in the shortest form that reads back as the same float: 0.1 is
  // sent as "0.1".
  const ChargeRequest request{user->email, type, fmt::format("{}", amount)};
  const std::string url = Settings::Get<std::string>("payment_panel_url") + "/api/payment";
  const WebResponse response = co_await ApiClient::Get()->SendRequest(
      WebRequest::Create(url, WebRequest::METHOD_POST, ApiTool::ToJson(request)));
  // Parsed before success is tested, since a refusal may be explained in `message`.
  const auto reply = response.GetData<paymentResponse>();
  // A successful response without an address is a failure too, as there is nothing to open. The
  // text shown is the response's own error, else the panel's message, else the fixed sentence.
  if (!response.success || reply.result.url.empty()) {
    const std::string& reason = response.error.empty() ? reply.message : response.error;
    co_return fail(reason.empty() ? "The payment panel gave no page to pay on." : reason);
  }
  if (onSuccess) onSuccess(reply.result.url);
  co_return reply;
}

// 2 days, 3 hours and 40 minutes give " 2D: 3H"; 5 hours and 7 minutes give " 5H: 7M". Smaller
// units are cut off, not rounded.
std::string paymentUtility::ShowSpanTime(TimeSpan diff) {
  Log::Info("ShowSpanTime :{}", StandardText(diff));
  // Must come before the floor, which takes minus one hour to day -1 and leaves 23 hours: an
  // access that ended an hour ago would read " 23H: 0M".
  if (diff < TimeSpan::zero()) return "0:0:0";
  const auto days = std::chrono::floor<std::chrono::days>(diff);
  const std::chrono::hh_mm_ss rest(diff - days);
  const std::string hours = fmt::format(" {}H", rest.hours().count());
  return days.count() > 0 ? fmt::format(" {}D:", days.count()) + hours
                          : hours + fmt::format(": {}M", rest.minutes().count());
}

std::string paymentUtility::GetDeckRemainTime(const UserData& user) {
  Log::Info("GetDeckRemainTime {}", std::chrono::duration<double>(user.deck_accessLeft).count());
  return ShowSpanTime(user.deck_accessLeft);
}

std::string paymentUtility::GetLeaderBoardRemainTime(const UserData& user) {
  return ShowSpanTime(user.leaderboard_accessLeft);
}

}  // namespace DravikEngine
