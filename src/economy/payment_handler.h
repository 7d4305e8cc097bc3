// The scene's facade for purchases. Its callbacks may refer to anything that lasts as long as the scene.
#pragma once

#include "economy/payment.h"
#include "engine/view/behaviour.h"

namespace DravikEngine {

class PaymentHandler : public Behaviour, public Singleton<PaymentHandler> {
  Q_OBJECT

 public:
  void PurchaseDeck(int count, Payment::OnSuccess<Payment::DeckPurchaseResponse> _paymentSuccess,
                    Payment::OnFail _paymentFailed);
  void PurchaseLeaderboardSubmit(int count, Payment::OnSuccess<Payment::LeaderboardPurchaseResponse> _paymentSuccess,
                                 Payment::OnFail onFail);

  // Both give null when the record cannot be loaded.
  Routine updateUserData(std::function<void(UserDataPtr)> onCompleted);
  Task<UserDataPtr> LoadUserData();

  UserDataPtr user_data;

 private:
  void OnCreate() override { BecomeInstance(); }
};

}  // namespace DravikEngine
