/*
 * Shows one card in one variant, prices the typed quantity on every frame, and turns a click on
 * buy or sell into a task for Run. With Authenticator::IsApi the task posts to the server;
 * otherwise it changes the local save. ShowCard sets the card and variant that pricing and trading
 * read, so it has to come first.
 */
#include "collection/card_zoom_panel.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "collection/collection_panel.h"

namespace DravikEngine::UI {
namespace {

void ReloadCollection() { CollectionPanel::Get()->ReloadUser(); }

}  // namespace

void CardZoomPanel::OnCreate() {
  TradePanel::OnCreate();
  YieldToMenuTabs();
  BecomeInstance();
}

void CardZoomPanel::OnFrame() {
  TradePanel::OnFrame();
  if (!card) return;
  ShowBuyPrice(*buy_cost, Trade::BuyPrice(*card, *variant, GetBuyQuantity()));
  ShowPrice(*sell_cost, Trade::SellPrice(*card, *variant, GetBuyQuantity()));
}

// A null card or variant leaves the panel as it was. Each call that goes through, a refresh too,
// puts the quantity back to 1 and clears the last error.
void CardZoomPanel::ShowCard(const CardData* card_data, const VariantData* card_variant, bool ismine) {
  if (!card_data || !card_variant) return;
  card = card_data;
  variant = card_variant;
  _ismine = ismine;

  const int quantity = Trade::OwnedCopies(*card, *variant);
  ShowCount(*quantity_txt, *quantity_bar, quantity);
  trade_quantity->SetText("1");
  trade_error->SetText("");
  trade_area->SetActive(card->deckbuilding && card->cost > 0);
  trade_tab->Activate();
  card_ui->SetCard(card, variant);
  title->SetText(card->title);
  desc->SetText((Text::IsBlank(card->desc) ? "" : card->desc + "\n\n") + card->GetAbilitiesDesc());
  Show();
  _upgrade->ShowCard(card, card_ui, quantity, ismine);
}

void CardZoomPanel::OnClickBuy() {
  const int quantity = GetBuyQuantity();
  if (quantity <= 0) return;
  Run(Authenticator::IsApi() ? Request("/users/cards/buy/", quantity) : BuyCardTest(quantity), *trade_error,
      ReloadCollection);
}

void CardZoomPanel::OnClickSell() {
  const int quantity = GetBuyQuantity();
  if (quantity <= 0) return;
  Run(Authenticator::IsApi() ? Request("/users/cards/sell/", quantity) : SellCardTest(quantity), *trade_error,
      ReloadCollection);
}

// Buying and selling send the same body; only the path tells them apart.
Task<Trade::Result> CardZoomPanel::Request(std::string_view path, int quantity) const {
  return Trade::Post(ApiClient::Url(path), ApiTool::ToJson(BuyCardRequest{card->id, variant->id, quantity}));
}

Task<Trade::Result> CardZoomPanel::BuyCardTest(int quantity) const {
  return BuyLocally(Trade::BuyPrice(*card, *variant, quantity), Trade::OwnedCopies(*card, *variant), quantity,
                    [this, quantity](UserData& user) { user.AddCard(card->id, variant->id, quantity); });
}

// The checks come before ChangeSave, so a refused sale leaves the save untouched. Too few copies
// end in a default Result; no price, or one that the balance has no room for, ends in kTooMany.
Task<Trade::Result> CardZoomPanel::SellCardTest(int quantity) const {
  const UserDataPtr seller = Trade::User();
  if (!seller || !seller->HasCard(card->id, variant->id, quantity)) co_return Trade::Result();
  const std::optional<int> price = Trade::SellPrice(*card, *variant, quantity);
  if (!price || !Trade::CanAdd(seller->usdt, *price)) co_return Trade::Result{.error = Trade::kTooMany};
  // The lambda can capture by reference because this coroutine's frame, which holds price and
  // quantity, lives until the awaited change is done.
  co_return co_await Trade::ChangeSave([&](UserData& user) {
    user.AddCard(card->id, variant->id, -quantity);
    user.usdt += *price;
  });
}

}  // namespace DravikEngine::UI
