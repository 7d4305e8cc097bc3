// The pack shop: its page, a tile for each pack, and the dialog in which one is bought.
#pragma once

#include "collection/collection_card.h"
#include "collection/trade_panel.h"

namespace DravikEngine::UI {

class PackUI : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Picture, pack_img)
  DRAVIK_OPTIONAL_LINK(Label, pack_title)
  DRAVIK_OPTIONAL_LINK(Label, pack_cost)
  DRAVIK_LINK(Label, pack_quantity)
  DRAVIK_LINK(Node, quantity_bar)

  void SetPack(const PackData* pack_data, int quantity = 0);
  void Hide() { SetPack(nullptr); }
  const PackData* GetPack() const { return pack; }

  Event<PackUI*> onClick;
  Event<PackUI*> onClickRight;

 private:
  void OnPointerClick(MouseButton button) override { (button == MouseButton::Left ? onClick : onClickRight)(this); }

  const PackData* pack = nullptr;
};

class PackPanel : public UIPanel, public Singleton<PackPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(CardGrid, grid_content)
  DRAVIK_TEMPLATE(PackUI, pack_prefab)
  DRAVIK_VALUE_AS(bool, ShowStarterPack, false, show_starter_pack)
  // For looks: whether the player has any to open.
  DRAVIK_VALUE(bool, has_packs, false)

  void Show(bool instant = false) override;
  void RefreshAll();
  void RefreshPacks();
  void RefreshStarterDeck();
  // Returns at once.
  void ReloadUserPack();

  Q_INVOKABLE void OnClickOpenPacks();

 private:
  void OnCreate() override;
  void OnClickPack(PackUI* tile);

  std::vector<PackUI*> pack_list;
};

class PackZoomPanel : public TradePanel, public Singleton<PackZoomPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(PackUI, pack_ui)
  DRAVIK_LINK(Label, desc)
  DRAVIK_LINK(Node, buy_area)
  DRAVIK_LINK(Input, buy_quantity)
  DRAVIK_LINK(Label, buy_cost)
  DRAVIK_LINK(Label, buy_error)

  void ShowPack(const PackData* pack_data);
  Q_INVOKABLE void OnClickBuy();

  int GetBuyQuantity() const { return ReadQuantity(*buy_quantity); }
  const PackData* GetPack() const { return pack; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  Task<Trade::Result> BuyPackApi(int quantity) const;
  Task<Trade::Result> BuyPackTest(int quantity) const;

  const PackData* pack = nullptr;
};

}  // namespace DravikEngine::UI
