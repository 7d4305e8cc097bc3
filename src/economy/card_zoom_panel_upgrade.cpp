/*
 * Prices and buys a card's next level over the account API. ShowCard resets the tab, then Reload
 * starts two independent routines, one for the price and one for the balances; only the second can
 * enable the upgrade button. A purchase posts the pair of catalogue numbers that the price was
 * asked for, and on success reloads the collection and closes the zoom panel.
 */
#include "economy/card_zoom_panel_upgrade.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "collection/card_zoom_panel.h"
#include "collection/collection_panel.h"
#include "economy/charge_wallet_panel.h"
#include "match/data/card_data.h"

namespace DravikEngine {
namespace {

constexpr int kHighestLevel = 4;
// A card's next level has its catalogue number plus this.
constexpr std::int64_t kNumbersPerLevel = 1000;

}  // namespace

void CardZoomPanelUpgrade::OnCreate() {
  // Not kept in a Routine member as the two reads are, so Reload does not stop an upgrade that is
  // under way.
  _upgradeButton->onClick.Subscribe(*this, [this] { Start(UpgradeApi()); });
  _chargeButton->onClick.Subscribe(*this, &CardZoomPanelUpgrade::Charge);
  _refreshButton->onClick.Subscribe(*this, &CardZoomPanelUpgrade::Reload);
}

void CardZoomPanelUpgrade::ShowCard(const CardData* card, UI::CardUI* cardui, int quantity, bool) {
  _card = card;
  card_ui = cardui;
  // Ownership comes from the quantity; the last argument is not read.
  ismine = quantity > 0;
  set_level(card->CardLevel);
  upgradeTab->SetInteractable(ismine);
  upgrade_cost->SetText("");
  // Cleared along with the label, so that Charge cannot work out a shortfall from the previous
  // card's price while the new one loads.
  RequireZKT = RequireXP = 0;
  _upgradeButton->SetInteractable(false);
  Reload();
}

// What is still awaited may be another card's, and must not be shown for this one.
void CardZoomPanelUpgrade::Reload() {
  price_.Stop();
  reload_.Stop();
  if (!Authenticator::IsApi()) {
    _chargeButton->SetInteractable(false);
    return trade_error->SetText("Upgrades need an online account.");
  }
  price_ = Start(UpgradePriceApi());
  reload_ = Start(RefreshUserData());
}

std::optional<UpgradeCardRequest> CardZoomPanelUpgrade::NextStep() const {
  const std::optional<int> number = Text::Parse(_card->mytharid);
  if (!number) return std::nullopt;
  // Number "105" gives the step from "105" to "1105". The sum is made in 64 bits, so a large
  // number cannot overflow.
  return UpgradeCardRequest{std::to_string(*number), std::to_string(*number + kNumbersPerLevel)};
}

std::string CardZoomPanelUpgrade::PriceText(const UpgradePriceApiResponse& price) {
  std::vector<std::string> parts;
  // A part that costs nothing is left out: 50 and 0 give "ZKT:50", 50 and 20 give "ZKT:50, XP:20",
  // and two zeros an empty text.
  if (price.zkt > 0) parts.push_back("ZKT:" + std::to_string(price.zkt));
  if (price.xp > 0) parts.push_back("XP:" + std::to_string(price.xp));
  return Text::Join(parts, ", ");
}

Task<> CardZoomPanelUpgrade::UpgradePriceApi() {
  trade_error->SetText("");
  const std::optional<UpgradeCardRequest> step = NextStep();
  if (!step) co_return;
  const std::string url =
      ApiClient::Url("/users/cards/upgrade?fromCardId={}&&toCardId={}", step->fromCardId, step->toCardId);
  Log::Info("UpgradePriceApi={}", url);
  const WebResponse response = co_await ApiClient::Get()->SendGetRequest(url);
  if (!response.success) {
    Log::Info("error:{}", response.error);
    co_return trade_error->SetText(response.error);
  }
  Log::Info("{}", response.data);
  if (const auto price = ApiTool::TryJsonToObject<UpgradePriceApiResponse>(response.data)) {
    upgrade_cost->SetText(PriceText(*price));
    RequireZKT = price->zkt;
    RequireXP = price->xp;
  }
}

Task<> CardZoomPanelUpgrade::UpgradeApi() {
  // A second click would raise, and pay for, a second copy.
  if (upgrading_) co_return;
  trade_error->SetText(ismine ? "" : "you don't have the card");
  const std::optional<UpgradeCardRequest> step = NextStep();
  if (!ismine || _card->CardLevel >= kHighestLevel || !step) co_return;

  const std::string url = ApiClient::Url("/users/cards/upgrade");
  Log::Info("UpgradeApi={}", url);
  // Set before the wait and cleared straight after it, ahead of the test for success, so a failed
  // request can be tried again.
  upgrading_ = true;
  loading->SetActive(true);
  const WebResponse response = co_await ApiClient::Get()->SendPostRequest(url, ApiTool::ToJson(*step));
  upgrading_ = false;
  loading->SetActive(false);
  if (!response.success) {
    Log::Info("{}", response.error);
    co_return trade_error->SetText(response.error);
  }
  Log::Info("UpgradeApi successful.{}", response.data);
  // Ownership and balances were read before this upgrade, so the button stays off until
  // RefreshUserData has counted the copies again.
  _upgradeButton->SetInteractable(false);
  UI::CollectionPanel::Get()->ReloadUser();
  UI::CardZoomPanel::Get()->Hide();
}

Task<> CardZoomPanelUpgrade::RefreshUserData() {
  loading->SetActive(true);
  const UserDataPtr user = co_await Authenticator::Get()->LoadUserData();
  if (user) {
    set_currentZKT(user->zkt);
    set_currentXP(user->xp);
  }
  // Counts copies in the fresh record instead of using `ismine`, which dates from ShowCard.
  // Without a record the button is off, and the balances keep their last values.
  _upgradeButton->SetInteractable(user && std::ranges::count(user->cards, _card->id, &UserCardData::tid) > 0);
  loading->SetActive(false);
}

// With a price of 300 and a balance of 120 it asks for 180. When the balance is enough it passes
// -1, which leaves the wallet's input as it is.
void CardZoomPanelUpgrade::Charge() {
  trade_error->SetText("");
  // No top-up buys XP, so only the missing ZKT is filled in.
  ChargeWalletPanel::Open(
      {.ZKTamount = currentZKT < RequireZKT ? RequireZKT - currentZKT : -1, .returnPanel = UI::CardZoomPanel::Get()});
}

}  // namespace DravikEngine
