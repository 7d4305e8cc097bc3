// One card at full size, with what its abilities do. Copies of it are bought, sold and upgraded here.
#pragma once

#include "collection/trade_panel.h"
#include "economy/card_zoom_panel_upgrade.h"
#include "ui/card_ui.h"
#include "ui/tab_button.h"

namespace DravikEngine::UI {

// Pricing and trading work on the card and variant last given to ShowCard. Both start null and are
// set together.
class CardZoomPanel : public TradePanel, public Singleton<CardZoomPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(CardUI, card_ui)
  DRAVIK_LINK(Label, title)
  DRAVIK_LINK(Label, desc)
  DRAVIK_LINK(Node, quantity_bar)
  DRAVIK_LINK(Label, quantity_txt)
  DRAVIK_LINK(TabButton, trade_tab)
  DRAVIK_LINK(Node, trade_area)
  DRAVIK_LINK(Input, trade_quantity)
  DRAVIK_LINK(Label, buy_cost)
  DRAVIK_LINK(Label, sell_cost)
  DRAVIK_LINK(Label, trade_error)
  DRAVIK_LINK(CardZoomPanelUpgrade, _upgrade)

  void ShowCard(const CardData* card_data, const VariantData* card_variant, bool ismine);
  // Shows the same card with the ismine of the last call, and reads the owned count afresh. Before
  // the first card it does nothing.
  void RefreshCard() { ShowCard(card, variant, _ismine); }

  Q_INVOKABLE void OnClickBuy();
  Q_INVOKABLE void OnClickSell();

  // Reads the input anew on each call, so a handler that needs one steady number keeps it in a
  // local.
  int GetBuyQuantity() const { return ReadQuantity(*trade_quantity); }
  const CardData* GetCard() const { return card; }
  // Call this only after a card has been shown, for it dereferences card. GetCard can be asked
  // earlier and then gives null.
  const std::string& GetCardId() const { return card->id; }
  const std::string& GetCardVariant() const { return variant->id; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  Task<Trade::Result> Request(std::string_view path, int quantity) const;
  Task<Trade::Result> BuyCardTest(int quantity) const;
  Task<Trade::Result> SellCardTest(int quantity) const;

  const CardData* card = nullptr;
  const VariantData* variant = nullptr;
  bool _ismine = false;
};

}  // namespace DravikEngine::UI
