/*
 * Runs a trade on behalf of a panel and holds the price and quantity handling for buying. Run
 * passes the trade to Finish, which awaits it, then either shows the error and leaves the panel
 * open, or calls on_success and hides it.
 */
#include "collection/trade_panel.h"

#include "base/text.h"
#include "ui/tab_button.h"

namespace DravikEngine::UI {

void TradePanel::YieldToMenuTabs() { TabButton::onClickAny.Subscribe(*this, &TradePanel::OnClickTab); }

void TradePanel::OnClickTab(TabButton* tab) {
  if (tab->group == "menu") Hide();
}

void TradePanel::Run(Task<Trade::Result> trade, Label& error, std::function<void()> on_success) {
  // The buttons are still there while it fades.
  if (IsVisible()) Start(Finish(std::move(trade), &error, std::move(on_success)));
}

Task<> TradePanel::Finish(Task<Trade::Result> trade, Label* error, std::function<void()> on_success) {
  error->SetText("");
  set_pending(pending + 1);
  const Trade::Result result = co_await trade;
  // Lowered before the result is examined, so the player can try again after a failure.
  set_pending(pending - 1);
  if (!result.success) co_return error->SetText(result.error);
  on_success();
  Hide();
}

void TradePanel::ShowPrice(Label& label, std::optional<int> price) {
  label.SetText(price ? std::to_string(*price) : "—");
}

void TradePanel::ShowBuyPrice(Label& label, std::optional<int> price) {
  ShowPrice(label, price);
  // A price too large to count is always too dear. With a balance of 100, a price of 100 is fine
  // and 101 is not.
  set_too_dear(!price || (Trade::User() && *price > Trade::User()->usdt));
}

int TradePanel::ReadQuantity(const Input& input) { return Text::Parse(input.GetText()).value_or(0); }

Task<Trade::Result> TradePanel::BuyLocally(std::optional<int> price, int held, int quantity,
                                           std::function<void(UserData&)> add) {
  if (!price || !Trade::CanAdd(held, quantity)) co_return Trade::Result{.error = Trade::kTooMany};
  // This refusal carries no message, so the error label stays blank.
  if (!Trade::User() || Trade::User()->usdt < *price) co_return Trade::Result();
  // Goods and payment belong to one change, so a failed write undoes both.
  co_return co_await Trade::ChangeSave([&](UserData& user) {
    add(user);
    user.usdt -= *price;
  });
}

}  // namespace DravikEngine::UI
