// Shows the balances, and tops them up: the payment itself is made on a page in the browser.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine {

class ChargeWalletPanel : public UI::UIPanel, public Singleton<ChargeWalletPanel> {
  Q_OBJECT

 public:
  struct ChargeWalletData {
    // To fill in. 0 or less leaves the input as it is.
    int USDTamount = 0;
    int ZKTamount = 0;
    // Shown again when the wallet is left.
    Ref<UI::UIPanel> returnPanel;
  };

  DRAVIK_LINK(Button, _usdtChargeButton)
  DRAVIK_LINK(Button, _zktChargeButton)
  DRAVIK_LINK(Button, _refreshButton)
  DRAVIK_LINK(Label, trade_error)
  DRAVIK_LINK_AS(Label, CurrentWallet, current_wallet)
  DRAVIK_LINK(Node, loading)
  DRAVIK_LINK(Input, _usdtAmount)
  DRAVIK_LINK(Input, _zktAmount)
  // For looks: a payment page was opened since the balances were read.
  DRAVIK_VALUE(bool, paying, false)

  // Shows the scene's panel with that data.
  static void Open(ChargeWalletData data);
  void ShowByData(ChargeWalletData data);
  Q_INVOKABLE void ReturnToPreviousWindow();

  // `s` is "USDT" or "ZKT".
  static bool IsPayable(const std::string& s);

 private:
  struct PaymentItems {
    std::string type;
    Button* payment;
    Input* input;

    void Set(bool isactive) const;
  };

  void OnCreate() override;
  void OnBegin() override;

  void chargeUSDT() { ChargeTyped("usdt", *_usdtAmount); }
  void chargeZKT() { ChargeTyped("zkt", *_zktAmount); }
  void ChargeTyped(const std::string& type, const Input& amount);
  Task<> Charge(std::string type, float amount);
  Task<> RefreshUserData();

  int currentZKT = 0;
  int currentUSDT = 0;
  ChargeWalletData _chargeWalletData;
};

}  // namespace DravikEngine
