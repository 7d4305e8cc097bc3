// Topping up and spending, in the menu and against the stand-in.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "client/game_client.h"
#include "collection/collection_panel.h"
#include "economy/card_zoom_panel_upgrade.h"
#include "economy/payment.h"
#include "match/data/content_data.h"
#include "menus/main_menu.h"
#include "services/config_requests.h"
#include "support/menu/menu_fixture.h"

namespace DravikEngine {
namespace {

using namespace std::chrono_literals;
using API_Service::CardGame::GetServerConfig;
using Client::GameClient;
using testing::HasSubstr;

// Signs Ann in and follows her money through the menu, the payment page and the back end. Balances
// are set straight in the database, so a test can start just short of a price.
class EconomyTest : public Testing::MenuTest {
 protected:
  // LastConfig is static, so a configuration set by one test would otherwise reach the next.
  ~EconomyTest() override { GetServerConfig::LastConfig.reset(); }

  void OpenMenuWith(int zkt) {
    ann = SignIn("ann");
    // Comes before OpenMenu, so the menu loads this balance from the start.
    services.Sql("UPDATE users SET zkt = " + std::to_string(zkt));
    OpenMenu();
  }

  // Until the screens have had every reply, and have faded.
  void ClickAndWait(const Target& target) {
    Click(target);
    loop.RunFor(1.5);
  }

  bool CanClick(const Target& button) { return Find<Button>(button).IsInteractable(); }
  // Asks the back end and not the menu, so it shows what was really charged. Needs ann to be
  // signed in.
  std::int64_t Zkt() const { return services.Record(ann)["zkt"].AsInteger().value(); }

  // From the open wallet to the browser and back. Gives the path of the payment page.
  std::string PayForTheAmountFilledIn() {
    // The browser is not started; its address lands in opened_urls, and at(0) throws if no page
    // was opened. Getting the page shows it, and posting to it makes the payment. The list is
    // cleared so that the next payment finds its own address at 0.
    ClickAndWait("buy_zkt");
    const std::string path = opened_urls.at(0).substr(opened_urls.at(0).find("/pay/"));
    EXPECT_THAT(services.Get(path).body, HasSubstr("ZKT of play money"));
    EXPECT_EQ(services.Post(path, "").status, 200);
    opened_urls.clear();
    return path;
  }

  // Assigned at sign-in. Its id and token are used for requests made without the menu.
  Testing::StandIn::Account ann;
};

// Any time below zero, even by a millisecond, reads "0:0:0", while zero itself has hours and
// minutes. From 24 hours on, days and hours are shown. The rest is cut off, not rounded: 5h 7min
// 59s gives 5H: 7M. In a price, a part that is not above 0 is left out.
TEST(EconomyTexts, RemainingTimeAndUpgradePrice) {
  const Testing::LogCapture quiet;
  const std::pair<TimeSpan, const char*> spans[] = {
      {-2h, "0:0:0"},          {-1ms, "0:0:0"},  {0s, " 0H: 0M"},         {5h + 7min + 59s, " 5H: 7M"},
      {24h - 1s, " 23H: 59M"}, {24h, " 1D: 0H"}, {26h + 3min, " 1D: 2H"}, {30 * 24h, " 30D: 0H"},
  };
  for (const auto& [span, text] : spans) EXPECT_EQ(paymentUtility::ShowSpanTime(span), text);

  const std::pair<CardZoomPanelUpgrade::UpgradePriceApiResponse, const char*> prices[] = {
      {{120, 500}, "ZKT:120, XP:500"}, {{0, 300}, "XP:300"}, {{20, 0}, "ZKT:20"}, {{0, -1}, ""}};
  for (const auto& [price, text] : prices) EXPECT_EQ(CardZoomPanelUpgrade::PriceText(price), text);
}

TEST_F(EconomyTest, ToppingUpExactlyThePriceBuysDeckAccessAndTheNextMatchIsPlayedWithTheOwnDeck) {
  ann = SignIn("ann");
  // Gives Ann a deck of her own without going through the menu, ready for when access is bought.
  services.Post("/accounts/users/rewards/gain/" + ann.id, R"({"reward": "starter_tide"})", ann.token);
  services.Sql("UPDATE users SET zkt = 0");
  OpenMenu();
  ClickAndWait("deck_access");
  EXPECT_THAT(TextOf("deck_tooltip/message"), HasSubstr("Charge wallet to unblock Deck."));
  EXPECT_FALSE(CanClick("deck_tooltip/purchase"));
  Screenshot("tooltip_short");

  ClickAndWait("deck_tooltip/charge");
  // The wallet opens with the missing amount filled in: the full 50, as the balance is 0.
  EXPECT_EQ(TextOf("zkt_amount"), "50");
  const std::string page = PayForTheAmountFilledIn();
  Screenshot("wallet");
  EXPECT_EQ(services.Post(page, "").status, 404) << "a page pays once";
  // The last part of the path identifies the payment, and it must not be written to the log.
  EXPECT_FALSE(log.Contains(page.substr(page.rfind('/') + 1)));
  ClickAndWait("wallet_panel/close");
  EXPECT_THAT(TextOf("deck_tooltip/message"), testing::StartsWith("your balance is 50 ZKT. you need 50 ZKT"));

  Click("deck_tooltip/purchase");
  WaitFor("deck_selector");
  Settle();
  EXPECT_EQ(Zkt(), 0);
  const DeckData& own = *DeckData::Get("starter_tide");
  Choose("deck_selector", own.title);
  Screenshot("own_deck");
  Click("solo");
  ASSERT_TRUE(loop.RunUntil([] {
    // The client does not exist until the match scene is up, so the null check has to come first.
    return GameClient::Get() && GameClient::Get()->IsReady() && GameClient::Get()->GetGameData()->HasStarted();
  }));
  const Player& player = *GameClient::Get()->GetPlayer();
  std::vector<const CardData*> dealt;
  // By the time the match has started some cards have been drawn, so deck and hand are needed
  // together to find the whole deck. The match may add cards of its own, hence a superset and not
  // equality.
  for (const auto* pile : {&player.cards_deck, &player.cards_hand}) {
    for (const Card* card : *pile) dealt.push_back(card->Data());
  }
  EXPECT_THAT(dealt, testing::IsSupersetOf(own.cards));
}

TEST_F(EconomyTest, AFailedPurchaseIsExplainedAndAccessCanBeExtended) {
  OpenMenuWith(50);
  ClickAndWait("deck_access");
  // Lowered behind the menu's back. The menu still believes in 50 and lets the click through, so
  // the refusal comes from the back end.
  services.Sql("UPDATE users SET zkt = 49");
  ClickAndWait("deck_tooltip/purchase");
  EXPECT_TRUE(ShowsText("Error Details: Not enough ZKT"));
  ClickAndWait("OK");

  // 100 pays for two periods of 50: one bought in the profile, one as an extension. The third
  // attempt then fails with 0 left.
  services.Sql("UPDATE users SET zkt = 100");
  ClickAndWait("profile_button");
  ClickAndWait("deck_right/buy");
  // A moment may have passed since the purchase, and the text cuts off what is left of the hour.
  EXPECT_THAT(TextOf("deck_right/remaining"), testing::AnyOf(" 30D: 0H", " 29D: 23H"));
  ClickAndWait("player_panel/back");

  ClickAndWait("extend_access");
  EXPECT_EQ(TextOf("deck_payment/cost"), "Your Balcance : 50 zkt\r\ncost : 50 ZKT for 30 Day(s)");
  ClickAndWait("deck_payment/purchase");
  EXPECT_TRUE(IsShown("deck_payment/success"));
  Screenshot("extend");
  ClickAndWait("deck_payment/purchase");
  EXPECT_EQ(TextOf("deck_payment/error"), "Not enough ZKT");
  ClickAndWait("deck_payment/close");
  // Two periods of 30 days, less the time gone by. An extension that started again from today
  // would leave at most 30.
  EXPECT_GT(Authenticator::Get()->UserData()->deck_accessLeft, 59 * 24h);

  // With purchases switched off the button stays disabled, whatever the balance.
  UI::MainMenu::Get()->set_DeckPurchaseEnable(false);
  ClickAndWait("extend_access");
  EXPECT_FALSE(CanClick("deck_payment/purchase"));
}

TEST_F(EconomyTest, LeaderboardAccessIsBoughtAfterATopUp) {
  OpenMenuWith(24);
  ClickAndWait("leaderboard_tab");
  EXPECT_THAT(TextOf("leaderboard_panel/price"), HasSubstr("price : 25 ZKT for "));
  EXPECT_FALSE(CanClick("leaderboard_panel/purchase"));
  Screenshot("leaderboard_empty");

  ClickAndWait("leaderboard_panel/charge");
  // The price of 25 is filled in here although 1 is missing. Typing 1 brings 24 up to exactly the
  // price.
  EXPECT_EQ(TextOf("zkt_amount"), "25");
  Type("zkt_amount", "1");
  PayForTheAmountFilledIn();
  ClickAndWait("wallet_panel/close");
  // With the price covered there is nothing left to charge for.
  EXPECT_FALSE(CanClick("leaderboard_panel/charge"));
  ClickAndWait("leaderboard_panel/purchase");
  EXPECT_TRUE(ShowsText("Allow submit recors untill:"));
  EXPECT_EQ(Zkt(), 0);
  Screenshot("leaderboard_entered");

  ClickAndWait("allowed_close");
  EXPECT_FALSE(IsShown("leaderboard_panel/access"));
  ClickAndWait("profile_button");
  // Access already held cannot be bought again from the profile.
  EXPECT_FALSE(CanClick("leaderboard_right/buy"));
  ClickAndWait("deck_right/buy");
  EXPECT_EQ(TextOf("purchase_error"), "Error: Not enough ZKT");
}

TEST_F(EconomyTest, ACardIsUpgradedOnceAndShowsItsStars) {
  ann = SignIn("ann");
  services.Sql(
      fmt::format("UPDATE users SET zkt = 15;"
                  "INSERT INTO user_rewards VALUES ('{0}', 'welcome', '');"
                  "INSERT INTO user_cards VALUES ('{0}', 'spark_imp', 'standard', 2), "
                  "('{0}', 'belfry_bat_4', 'standard', 1)",
                  ann.id));
  OpenMenu();
  ClickAndWait("collection_tab");
  // Looks the card up at each call, since an upgrade changes what the grid shows. Throws when the
  // card is absent, so a wrong id ends the test with a clear message.
  const auto face = [](const std::string& id) -> UI::CardUI& {
    for (const UI::CollectionCard* cell : UI::CollectionPanel::Get()->ShownCards()) {
      if (cell->GetCard()->id == id) return *cell->card_ui;
    }
    throw std::runtime_error(id + " is not in the grid");
  };
  const auto open_upgrade = [&](const std::string& id) {
    ClickAndWait(face(id));
    ClickAndWait("upgrade_tab");
  };

  open_upgrade("belfry_bat_4");
  EXPECT_EQ(TextOf("upgrade_view/error"), "This card is at its highest level");
  Screenshot("upgrade_highest");
  ClickAndWait("card_zoom/close");

  open_upgrade("spark_imp");
  EXPECT_EQ(TextOf("upgrade_view/cost"), "ZKT:20");
  ClickAndWait("upgrade_view/upgrade");
  EXPECT_EQ(TextOf("upgrade_view/error"), "Not enough ZKT");
  Screenshot("upgrade");
  ClickAndWait("upgrade_view/charge");
  // 20 less the 15 held leaves 5 to charge. Paying 25 instead brings the balance to 40, enough for
  // two upgrades at 20, so a second charge would go through and be noticed.
  EXPECT_EQ(TextOf("zkt_amount"), "5");
  Type("zkt_amount", "25");
  PayForTheAmountFilledIn();
  ClickAndWait("wallet_panel/close");

  // Click does not wait for the reply, so the second click arrives while the first request is
  // still on its way.
  Click("upgrade_view/upgrade");
  ClickAndWait("upgrade_view/upgrade");
  EXPECT_EQ(Zkt(), 20) << "a double click pays once";
  EXPECT_FALSE(IsShown("card_zoom"));
  EXPECT_EQ(face("spark_imp_2")._cardLevel->_level, 2);
  // Stars are counted from 0, so this is the second one, lit at level 2.
  EXPECT_TRUE(IsShown(face("spark_imp_2")._cardLevel->_stars[1]));
  Screenshot("upgraded");

  open_upgrade("spark_imp_2");
  EXPECT_EQ(TextOf("upgrade_view/cost"), "ZKT:40, XP:200");
  ClickAndWait("upgrade_view/charge");
  // The cost is 40 and 20 is left, so 20 is filled in.
  EXPECT_EQ(TextOf("zkt_amount"), "20");
  EXPECT_EQ(TextOf("usdt_amount"), "") << "no top-up buys the missing XP";

  // Sent without the menu, which offers the next level alone, to show that the back end keeps the
  // rule itself.
  const auto leap =
      services.Post("/accounts/users/cards/upgrade", R"({"fromCardId": "1", "toCardId": "1007"})", ann.token);
  EXPECT_EQ(leap.error(), "A card rises one level at a time");
}

TEST_F(EconomyTest, TheWalletSendsOnlySoundAmountsOfPayableCoins) {
  // Set before the menu opens, so that the wallet finds it. With "usdt" in lower case in the list,
  // its button stays disabled while ZKT can be bought.
  GetServerConfig::LastConfig.emplace().result.PAYABLE_COINS_IN_GAME = {"ZKT", "usdt"};
  OpenMenuWith(7);
  ClickAndWait("profile_button");
  ClickAndWait("player_panel/wallet");
  EXPECT_EQ(TextOf("balances"), "USD : 2000\r\nZKT :7");
  EXPECT_FALSE(CanClick("buy_usdt"));

  // These are stopped in the wallet, before a request is made, so the client must be idle right
  // after the click. The list includes text that parses as a number but is no usable amount, such
  // as nan and inf.
  for (const char* amount : {"0", "-5", "nan", "inf", "1e99", "five"}) {
    Type("zkt_amount", amount);
    Click("buy_zkt");
    EXPECT_FALSE(ApiClient::Get()->IsBusy()) << amount;
    EXPECT_EQ(TextOf("wallet_panel/error"), "Enter an amount above 0.") << amount;
  }
  // Above 0, so it passes the check just tested, yet it is refused with another message and no
  // payment page opens.
  Type("zkt_amount", "2.5");
  ClickAndWait("buy_zkt");
  EXPECT_THAT(TextOf("wallet_panel/error"), HasSubstr("whole number"));
  EXPECT_TRUE(opened_urls.empty());

  Type("zkt_amount", "3");
  PayForTheAmountFilledIn();
  // The payment happened outside the menu, so the wallet has to ask again before 7 + 3 shows as
  // 10.
  ClickAndWait("wallet_panel/refresh");
  EXPECT_EQ(TextOf("balances"), "USD : 2000\r\nZKT :10");
}

}  // namespace
}  // namespace DravikEngine
