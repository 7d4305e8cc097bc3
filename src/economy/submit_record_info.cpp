/*
 * Each activation reloads the player's record and then branches: with time left it shows the
 * allowed view and stops there, with none it asks for the price and enables purchase or top-up by
 * balance. Replies come back through callbacks. Both outcomes of a purchase lead back to
 * StartPanel, so the panel shows a freshly loaded record rather than the purchase reply.
 */
#include "economy/submit_record_info.h"

#include "accounts/api_client.h"
#include "base/log.h"
#include "economy/charge_wallet_panel.h"
#include "economy/payment_handler.h"

namespace DravikEngine {

void SubmitRecordInfo::OnCreate() {
  for (Button* close : {_allowedClose.get(), _notAllowedClose.get()}) {
    close->onClick.Subscribe(*this, [this] { SetActive(false); });
  }
  _purchase->onClick.Subscribe(*this, &SubmitRecordInfo::OnClickPurchase);
  _charge->onClick.Subscribe(*this, [this] {
    ChargeWalletPanel::Open({.ZKTamount = _zktForPurchase, .returnPanel = _leaderboardPanel.get()});
  });
}

void SubmitRecordInfo::StartPanel() {
  // A reply to an earlier run could otherwise redraw the panel over the new one.
  reload_.Stop();
  price_.Stop();
  set_problem("");
  _loading->SetActive(true);
  _allowed->SetActive(false);
  _notAllowed->SetActive(false);
  _allowedText->SetText("loading...");
  _priceText->SetText("loading...");
  _purchase->SetInteractable(false);
  reload_ = PaymentHandler::Get()->updateUserData(std::bind_front(&SubmitRecordInfo::SubmitRecordAllowance, this));
}

void SubmitRecordInfo::SubmitRecordAllowance(UserDataPtr user) {
  if (!user) return set_problem("Your account could not be loaded.");
  _loading->SetActive(false);
  // Fractions count: half a second left gives 0.5 and still allows, while exactly 0 does not.
  const double left = std::chrono::duration<double>(user->leaderboard_accessLeft).count();
  Log::Info("submition={} as totalsecond={}", Text::FromBool(left > 0), left);
  _allowed->SetActive(left > 0);
  _notAllowed->SetActive(left <= 0);
  _allowedText->SetText("Allow submit recors untill:\r\n" + paymentUtility::GetLeaderBoardRemainTime(*user));
  if (left > 0) return;

  // Captures the pointer by value, since the parameter is gone by the time the reply comes.
  const auto on_price = [this, user](const Payment::LeaderboardPriceResponse& reply) { ShowPrice(*user, reply); };
  const auto on_fail = [this](const std::string& error) {
    Log::Info("Error Getting price {}", error);
    set_problem(error);
  };
  price_ = Start(Payment::LeaderBoardPrice(on_price, on_fail));
}

void SubmitRecordInfo::ShowPrice(const UserData& user, const Payment::LeaderboardPriceResponse& reply) {
  const TimeSpan span = ApiClient::CalculateTimeSpan(user.server_time, reply.nextLeaderboardLotteryTime);
  _priceText->SetText(
      fmt::format("\r\n\r\nprice : {} ZKT for {} Days", reply.price, paymentUtility::ShowSpanTime(span)));
  // Exactly one of the two buttons is on: at a price of 10, a balance of 10 can purchase and 9 can
  // only charge.
  _purchase->SetInteractable(user.zkt >= reply.price);
  _charge->SetInteractable(user.zkt < reply.price);
  _zktForPurchase = reply.price;
}

void SubmitRecordInfo::OnClickPurchase() {
  // Stays off until ShowPrice has a new balance and price, so a second press cannot buy twice.
  _purchase->SetInteractable(false);
  Start(Payment::LeaderBoardPurchase(1, std::bind_front(&SubmitRecordInfo::LeaderboardPaymentSuccessfull, this),
                                     std::bind_front(&SubmitRecordInfo::LeaderboardPaymentFailed, this)));
}

void SubmitRecordInfo::LeaderboardPaymentSuccessfull(const Payment::LeaderboardPurchaseResponse&) {
  Log::Info("LeaderboardPaymentSuccessfull");
  StartPanel();
}

void SubmitRecordInfo::LeaderboardPaymentFailed(const std::string& error) {
  Log::Info("LeaderboardPaymentFailed");
  // StartPanel clears the problem, so the error has to be set after it.
  StartPanel();
  set_problem(error);
}

}  // namespace DravikEngine
