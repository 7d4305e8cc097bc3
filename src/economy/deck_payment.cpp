/*
 * Shows the price of deck access beside the player's balance, and buys one period. Each activation
 * clears the old messages and asks for the price anew; the balance is drawn at once from the
 * loaded user record, the price when its reply arrives. Purchase goes through PaymentHandler and
 * reports back through callbacks.
 */
#include "economy/deck_payment.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "economy/payment_handler.h"
#include "menus/main_menu.h"

namespace DravikEngine {

void DeckPayment::OnCreate() { _paymentButton->onClick.Subscribe(*this, &DeckPayment::Purchase); }

void DeckPayment::OnActivate() {
  _paymentSuccess->SetActive(false);
  _error->SetActive(false);
  _paymentButton->SetInteractable(UI::MainMenu::Get()->DeckPurchaseEnable);
  UpdateCost();
}

void DeckPayment::UpdateCost() {
  _loading->SetActive(true);
  // Without a session the callback below does not run: the loading node stays on, and so does this
  // text unless a user record is loaded.
  _cost->SetText("Not Connected");
  Start(Payment::DeckPurchasePrice([this](const Payment::DeckPriceResponse& reply) {
    _costValue = reply.price;
    _periodDays = reply.periodDays;
    _paymentButton->SetInteractable(UI::MainMenu::Get()->DeckPurchaseEnable);
    _loading->SetActive(false);
    UpdateCostText();
  }));
  if (const UserDataPtr user = Authenticator::Get()->UserData()) {
    currentZkt = user->zkt;
    // Draws with the last known price, 0 before the first reply; the callback draws again once the
    // new one is in.
    UpdateCostText();
  }
}

void DeckPayment::UpdateCostText() {
  _cost->SetText(fmt::format("Your Balcance : {} zkt\r\n", currentZkt) +
                 fmt::format("cost : {} ZKT for {} Day(s)", _costValue, _periodDays));
}

void DeckPayment::Purchase() {
  Log::Info("start purchase");
  _error->SetActive(false);
  _errorText->SetText("");
  _paymentSuccess->SetActive(false);
  const bool connected = ApiClient::Get()->IsConnected();
  _paymentButton->SetInteractable(connected);
  _loading->SetActive(!connected);
  if (!connected) return;

  const auto on_success = [this](const DeckPurchaseResponse&) {
    _paymentSuccess->SetActive(true);
    Log::Info("PurchaseDeck successfull. reload page....");
  };
  PaymentHandler::Get()->PurchaseDeck(1, on_success, std::bind_front(&DeckPayment::ShowError, this));
}

void DeckPayment::ShowError(const std::string& error) {
  Log::Info("DeckPurchaseResponse error={}", error);
  _error->SetActive(true);
  _errorText->SetText(error);
}

}  // namespace DravikEngine
