/*
 * Starts the purchases as routines of its own, handing the callbacks on unchanged, and reloads the
 * user record for callers that want to hear when that is done.
 */
#include "economy/payment_handler.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"

namespace DravikEngine {

void PaymentHandler::PurchaseDeck(int count, Payment::OnSuccess<Payment::DeckPurchaseResponse> _paymentSuccess,
                                  Payment::OnFail _paymentFailed) {
  Start(Payment::PurchaseDeck(count, std::move(_paymentSuccess), std::move(_paymentFailed)));
}

void PaymentHandler::PurchaseLeaderboardSubmit(int count,
                                               Payment::OnSuccess<Payment::LeaderboardPurchaseResponse> _paymentSuccess,
                                               Payment::OnFail onFail) {
  Start(Payment::LeaderBoardPurchase(count, std::move(_paymentSuccess), std::move(onFail)));
}

Routine PaymentHandler::updateUserData(std::function<void(UserDataPtr)> onCompleted) {
  return Start([this, onCompleted = std::move(onCompleted)]() -> Task<> {
    user_data = co_await LoadUserData();
    // Called after a failed load too, then with null, which `user_data` also holds. The callback
    // must not be empty.
    onCompleted(user_data);
  });
}

Task<UserDataPtr> PaymentHandler::LoadUserData() {
  Log::Info("Loadingdata..............");
  const UserDataPtr loaded = co_await ApiClient::Get()->LoadUserData();
  // The awaited result only tells whether the load worked; the record handed out is the one
  // Authenticator holds.
  co_return loaded ? Authenticator::Get()->UserData() : nullptr;
}

}  // namespace DravikEngine
