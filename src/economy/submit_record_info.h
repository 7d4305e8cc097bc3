// Says how long the player's leaderboard access lasts, or sells it. It is redrawn whenever it is activated.
#pragma once

#include "accounts/user_data.h"
#include "economy/payment.h"
#include "ui/ui_panel.h"

namespace DravikEngine {

class SubmitRecordInfo : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, _allowed)
  DRAVIK_LINK(Node, _notAllowed)
  DRAVIK_LINK(Label, _allowedText)
  DRAVIK_LINK(Label, _priceText)
  DRAVIK_LINK(Button, _allowedClose)
  DRAVIK_LINK(Button, _notAllowedClose)
  DRAVIK_LINK(Button, _purchase)
  DRAVIK_LINK(Button, _charge)
  DRAVIK_LINK(Node, _loading)
  // Where a top-up returns to.
  DRAVIK_LINK(UI::UIPanel, _leaderboardPanel)
  // For looks: why the last request came to nothing.
  DRAVIK_VALUE(std::string, problem)

  Q_INVOKABLE void StartPanel();

 private:
  void OnCreate() override;
  void OnActivate() override { StartPanel(); }

  void SubmitRecordAllowance(UserDataPtr user);
  void ShowPrice(const UserData& user, const Payment::LeaderboardPriceResponse& reply);
  void OnClickPurchase();
  void LeaderboardPaymentSuccessfull(const Payment::LeaderboardPurchaseResponse& response);
  void LeaderboardPaymentFailed(const std::string& error);

  int _zktForPurchase = 10;
  Routine reload_;
  Routine price_;
};

}  // namespace DravikEngine
