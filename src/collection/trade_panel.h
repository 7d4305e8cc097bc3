// The base of the shop's dialogs. Each makes trades, goes when one is done, and stays to say why one was refused.
#pragma once

#include "collection/trade.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class TabButton;

class TradePanel : public UIPanel {
  Q_OBJECT

 public:
  // For looks: the trades that are under way, and whether the price shown is more than the player has.
  DRAVIK_VALUE(int, pending, 0)
  DRAVIK_VALUE(bool, too_dear, false)

 protected:
  // From now on, a click on one of the menu's tabs hides it.
  void YieldToMenuTabs();

  void Run(Task<Trade::Result> trade, Label& error, std::function<void()> on_success);
  static void ShowPrice(Label& label, std::optional<int> price);
  void ShowBuyPrice(Label& label, std::optional<int> price);
  // 0 for what is not a whole number.
  static int ReadQuantity(const Input& input);

  // Pays from a local save for `quantity` more of something of which it holds `held`, and has `add` put them in.
  static Task<Trade::Result> BuyLocally(std::optional<int> price, int held, int quantity,
                                        std::function<void(UserData&)> add);

 private:
  Task<> Finish(Task<Trade::Result> trade, Label* error, std::function<void()> on_success);
  void OnClickTab(TabButton* tab);
};

}  // namespace DravikEngine::UI
