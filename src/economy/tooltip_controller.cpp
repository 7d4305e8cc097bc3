/*
 * Keeps the balance and the deck price, which arrive separately, and rebuilds the message and the
 * purchase button when either is read. The visible flag drives a fade in OnFrame, which switches
 * the node off at the end. A successful purchase hides the tooltip and brings the menu back; a
 * failed one hands that same step to the notification.
 */
#include "economy/tooltip_controller.h"

#include <fmt/format.h>

#include "accounts/authenticator.h"
#include "economy/charge_wallet_panel.h"
#include "economy/payment.h"
#include "menus/main_menu.h"
#include "ui/notification_panel.h"

namespace DravikEngine {
namespace {

constexpr double kMenuAwaySeconds = 0.5;

}  // namespace

void TooltipController::OnBegin() {
  SetAlpha(0);
  PurchaseDeck->onClick.Subscribe(*this, &TooltipController::OnClickPurchase);
  Charge->onClick.Subscribe(*this, &TooltipController::OnClickCharge);
  ChargeWalletPanel::Get()->onHide.Subscribe(*this, [this] {
    if (visible) Start(ReloadBalance());
  });
  PurchaseDeck->SetInteractable(false);
  AskPrice();
}

void TooltipController::OnFrame() {
  // At the default speed of 4, a frame of 0.05 s moves the opacity by 0.2, so a full fade takes a
  // quarter of a second.
  SetAlpha(Clamp01(Alpha() + (visible ? display_speed : -display_speed) * Time::Delta()));
  // That fade ends before the menu's half second away is over, so refreshing_menu_ keeps the node
  // active for the rest.
  if (!visible && Alpha() <= 0 && !refreshing_menu_) SetActive(false);
}

void TooltipController::Show() {
  visible = true;
  SetActive(true);
  ReadBalance();
  // There may have been no session yet when the scene began.
  AskPrice();
}

// Only a successful reply is handled here: without one the last known price stays, at first 10.
void TooltipController::AskPrice() {
  Start(Payment::DeckPurchasePrice([this](const Payment::DeckPriceResponse& reply) {
    _zktForPurchase = reply.price;
    UpdateText(reply.price);
  }));
}

void TooltipController::ReadBalance() {
  if (const UserDataPtr user = Authenticator::Get()->UserData()) _currentZKT = user->zkt;
  UpdateText(_zktForPurchase);
}

Task<> TooltipController::ReloadBalance() {
  set_waiting(true);
  co_await Authenticator::Get()->LoadUserData();
  set_waiting(false);
  ReadBalance();
}

// The test uses need but the text prints _zktForPurchase, so callers must keep the two equal. An
// unread balance is -1, which is below a price of 10: the button stays off and the balance is left
// out of the text.
void TooltipController::UpdateText(int need) {
  const bool affordable = need <= _currentZKT;
  std::string text = affordable ? "" : "Charge wallet to unblock Deck.\r\n";
  if (_currentZKT != kNotRead) text += fmt::format("your balance is {} ZKT.", _currentZKT);
  text += fmt::format(" you need {} ZKT to purchase ability to create decks\r\n", _zktForPurchase);
  RandomSelectionMessage->SetText(text);
  PurchaseDeck->SetInteractable(affordable && UI::MainMenu::Get()->DeckPurchaseEnable);
}

void TooltipController::OnClickPurchase() {
  if (!UI::MainMenu::Get()->DeckPurchaseEnable || !visible || waiting) return;
  const auto refresh = [this] { Start(HideAndRefreshMainMenu()); };
  const auto on_fail = [refresh](const std::string& error) {
    UI::NotificationPanel::Get()->Show(
        "Purchase Failed: Deck Operation",
        "Your request to purchase the deck operation could not be completed. Error Details: " + error, refresh);
  };
  Start([=, this]() -> Task<> {
    set_waiting(true);
    const auto bought = co_await Payment::PurchaseDeck(1, {}, on_fail);
    set_waiting(false);
    // on_fail passes refresh to the notification itself, so it is called here only when the
    // purchase went through.
    if (bought) refresh();
  });
}

void TooltipController::OnClickCharge() { ChargeWalletPanel::Open({.ZKTamount = _zktForPurchase}); }

Task<> TooltipController::HideAndRefreshMainMenu() {
  visible = false;
  refreshing_menu_ = true;
  Mainmenu->Hide();
  co_await WaitSeconds(kMenuAwaySeconds);
  Mainmenu->Show();
  refreshing_menu_ = false;
}

}  // namespace DravikEngine
