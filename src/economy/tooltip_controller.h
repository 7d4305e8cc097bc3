// Offers deck access over the main menu, or a top-up when the wallet cannot pay for it. In QML: DeckTooltip {}.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine {

class TooltipController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK_AS(Label, RandomSelectionMessage, message)
  DRAVIK_LINK_AS(Button, PurchaseDeck, purchase_button)
  DRAVIK_LINK_AS(Button, Charge, charge_button)
  // Showing it again makes the menu see what was bought.
  DRAVIK_LINK_AS(UI::UIPanel, Mainmenu, main_panel)
  // Opacity gained or lost in a second.
  DRAVIK_VALUE(float, display_speed, 4)
  // For looks: the purchase, or a reload of the balance, is under way.
  DRAVIK_VALUE(bool, waiting, false)

  Q_INVOKABLE void Show();
  Q_INVOKABLE void Hide() { visible = false; }

 private:
  static constexpr int kNotRead = -1;

  void OnBegin() override;
  void OnFrame() override;

  void AskPrice();
  void ReadBalance();
  Task<> ReloadBalance();
  void UpdateText(int need);
  void OnClickPurchase();
  void OnClickCharge();
  Task<> HideAndRefreshMainMenu();

  bool visible = false;
  int _zktForPurchase = 10;
  int _currentZKT = kNotRead;
  // Faded or not, it takes the presses meanwhile: another tab must not be opened under the returning panel.
  bool refreshing_menu_ = false;
};

}  // namespace DravikEngine
