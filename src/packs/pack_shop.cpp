#include "packs/pack_shop.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "collection/starter_deck_panel.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {

void PackUI::SetPack(const PackData* pack_data, int quantity) {
  pack = pack_data;
  pack_img->SetSource(pack ? pack->pack_img : "");
  if (pack_title) pack_title->SetText(pack ? pack->title : "");
  if (pack_cost) pack_cost->SetText(pack ? std::to_string(pack->cost) : "");
  ShowCount(*pack_quantity, *quantity_bar, quantity);
}

void PackPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
}

void PackPanel::Show(bool instant) {
  UIPanel::Show(instant);
  RefreshAll();
}

void PackPanel::RefreshAll() {
  RefreshPacks();
  if (ShowStarterPack) RefreshStarterDeck();
}

void PackPanel::RefreshPacks() {
  for (PackUI* tile : pack_list) tile->Destroy();
  pack_list.clear();
  for (const PackData* pack : PackData::GetAllAvailable()) {
    PackUI* tile = pack_list.emplace_back(pack_prefab.Instantiate(grid_content->GetGrid()));
    tile->SetPack(pack, Trade::OwnedPacks(*pack));
    tile->onClick.Subscribe(*this, &PackPanel::OnClickPack);
    tile->onClickRight.Subscribe(*this, &PackPanel::OnClickPack);
  }
  set_has_packs(
      std::ranges::any_of(PackData::GetAll(), [](const PackData* pack) { return Trade::OwnedPacks(*pack) > 0; }));
}

void PackPanel::RefreshStarterDeck() { StarterDeckPanel::Get()->OfferIfDue(); }

void PackPanel::ReloadUserPack() {
  Start(Trade::Reload([this] { RefreshPacks(); }));
}

void PackPanel::OnClickPack(PackUI* tile) { PackZoomPanel::Get()->ShowPack(tile->GetPack()); }

void PackPanel::OnClickOpenPacks() { MainMenu::Get()->FadeToScene("OpenPack"); }

void PackZoomPanel::OnCreate() {
  TradePanel::OnCreate();
  YieldToMenuTabs();
  BecomeInstance();
}

void PackZoomPanel::OnFrame() {
  TradePanel::OnFrame();
  if (pack) ShowBuyPrice(*buy_cost, Trade::PackPrice(*pack, GetBuyQuantity()));
}

void PackZoomPanel::ShowPack(const PackData* pack_data) {
  if (!pack_data) return;
  pack = pack_data;
  pack_ui->SetPack(pack, Trade::OwnedPacks(*pack));
  desc->SetText(pack->desc);
  buy_quantity->SetText("1");
  buy_error->SetText("");
  buy_area->SetActive(pack->available);
  Show();
}

void PackZoomPanel::OnClickBuy() {
  const int quantity = GetBuyQuantity();
  if (quantity <= 0) return;
  Run(Authenticator::IsApi() ? BuyPackApi(quantity) : BuyPackTest(quantity), *buy_error,
      [] { PackPanel::Get()->ReloadUserPack(); });
}

Task<Trade::Result> PackZoomPanel::BuyPackApi(int quantity) const {
  return Trade::Post(ApiClient::Url("/users/packs/buy/"), ApiTool::ToJson(BuyPackRequest{pack->id, quantity}));
}

Task<Trade::Result> PackZoomPanel::BuyPackTest(int quantity) const {
  return BuyLocally(Trade::PackPrice(*pack, quantity), Trade::OwnedPacks(*pack), quantity,
                    [this, quantity](UserData& user) { user.AddPack(pack->id, quantity); });
}

}  // namespace DravikEngine::UI
