/*
 * Shows the two balances and passes a typed amount to Payment, whose reply is a page to open in
 * the browser. Open fills in the wanted amounts, remembers which panel to go back to and reads the
 * balances. Paying happens outside the program, so a changed balance shows only after
 * RefreshUserData has run again, from the refresh button or the next opening.
 */
#include "economy/charge_wallet_panel.h"

#include "accounts/authenticator.h"
#include "base/log.h"
#include "base/text.h"
#include "economy/payment.h"
#include "engine/io/application.h"
#include "services/config_requests.h"

namespace DravikEngine {

void ChargeWalletPanel::PaymentItems::Set(bool isactive) const {
  payment->SetInteractable(isactive);
  input->SetInteractable(isactive);
}

void ChargeWalletPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
}

void ChargeWalletPanel::OnBegin() {
  _usdtChargeButton->onClick.Subscribe(*this, &ChargeWalletPanel::chargeUSDT);
  _zktChargeButton->onClick.Subscribe(*this, &ChargeWalletPanel::chargeZKT);
  _refreshButton->onClick.Subscribe(*this, [this] { Start(RefreshUserData()); });
  const PaymentItems paymentItems[] = {{"USDT", _usdtChargeButton, _usdtAmount}, {"ZKT", _zktChargeButton, _zktAmount}};
  for (const PaymentItems& item : paymentItems) item.Set(IsPayable(item.type));
  CurrentWallet->SetText("");
}

bool ChargeWalletPanel::IsPayable(const std::string& s) {
  const auto& config = API_Service::CardGame::GetServerConfig::LastConfig;
  // Until a server configuration has been stored, either coin counts as payable.
  if (!config) {
    Log::Info("GetServerConfig.LastConfig is null");
    return true;
  }
  const bool payable = std::ranges::count(config->result.PAYABLE_COINS_IN_GAME, s) > 0;
  Log::Info("PAYABLE_COINS_IN_GAME for {}{}", s, payable ? " is true" : " is false");
  return payable;
}

void ChargeWalletPanel::Open(ChargeWalletData data) {
  Get()->Show();
  Get()->ShowByData(std::move(data));
}

void ChargeWalletPanel::ShowByData(ChargeWalletData data) {
  if (data.USDTamount > 0) _usdtAmount->SetText(std::to_string(data.USDTamount));
  if (data.ZKTamount > 0) _zktAmount->SetText(std::to_string(data.ZKTamount));
  _chargeWalletData = std::move(data);
  trade_error->SetText("");
  Start(RefreshUserData());
}

void ChargeWalletPanel::ReturnToPreviousWindow() {
  Hide();
  // With no returnPanel, leaving the wallet only hides it.
  if (UIPanel* previous = _chargeWalletData.returnPanel) previous->Show();
}

// An empty input does nothing at all, while "abc" goes on as 0, which GetLinkforCharge answers
// with an error text if a user record is loaded.
void ChargeWalletPanel::ChargeTyped(const std::string& type, const Input& amount) {
  // What is not a number is refused as 0 is.
  if (!amount.GetText().empty()) Start(Charge(type, Text::Parse<float>(amount.GetText()).value_or(0)));
}

// Takes `type` by value: the caller's string is a temporary, gone while this coroutine still waits
// for the reply.
Task<> ChargeWalletPanel::Charge(std::string type, float amount) {
  trade_error->SetText("");
  set_paying(false);
  loading->SetActive(true);
  // Runs only once an address has come back. `paying` thus tells whether the browser took the
  // page, not whether anything was paid.
  const auto open = [this](const std::string& address) {
    set_paying(Application::OpenURL(address));
    if (!paying) trade_error->SetText("The payment page could not be opened.");
  };
  co_await Payment::GetLinkforCharge(type, amount, open,
                                     [this](const std::string& error) { trade_error->SetText(error); });
  loading->SetActive(false);
}

Task<> ChargeWalletPanel::RefreshUserData() {
  CurrentWallet->SetText("");
  set_paying(false);
  loading->SetActive(true);
  const UserDataPtr user = co_await Authenticator::Get()->LoadUserData();
  // After a failed load the earlier balances stay and are printed below, beside the error text;
  // before the first good load both are 0.
  if (user) {
    currentZKT = user->zkt;
    currentUSDT = user->usdt;
  }
  trade_error->SetText(user ? "" : "Your balances could not be loaded. Refresh to try again.");
  loading->SetActive(false);
  CurrentWallet->SetText(fmt::format("USD : {}\r\nZKT :{}", currentUSDT, currentZKT));
}

}  // namespace DravikEngine
