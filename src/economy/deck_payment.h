// Sells a period of deck access. In QML: DeckPaymentView {}.
#pragma once

#include "economy/payment.h"
#include "engine/view/behaviour.h"

namespace DravikEngine {

// Keeps its own copies of price, period and balance, because they arrive at different times and
// UpdateCostText redraws the whole text from them.
class DeckPayment : public Behaviour {
  Q_OBJECT

 public:
  using DeckPurchaseResponse = Payment::DeckPurchaseResponse;

  DRAVIK_LINK(Label, _cost)
  DRAVIK_LINK(Button, _paymentButton)
  DRAVIK_LINK(Node, _loading)
  DRAVIK_LINK(Node, _paymentSuccess)
  DRAVIK_LINK(Node, _error)
  DRAVIK_LINK(Label, _errorText)

  void UpdateCost();
  void Purchase();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void UpdateCostText();
  void ShowError(const std::string& error);

  int currentZkt = 0;
  // Both are 0 until the first price reply; a failed request leaves the last values.
  int _costValue = 0;
  int _periodDays = 0;
};

}  // namespace DravikEngine
