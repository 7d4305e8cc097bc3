/*
 * Buys packs in the menu, drags them from the fan onto the table and turns the cards over,
 * checking the player's record along the way. A pack is used up and its cards are credited when it
 * is opened, while the reveal that follows is display and locks the fan until it ends. Later
 * stories break that path with lost storage, a changed back end, an ended sign-in or an unreadable
 * record. The last test skips the screens and compares many rolled packs with the expected odds.
 */
#include "base/random.h"
#include "menus/main_menu.h"
#include "packs/hand_pack.h"
#include "packs/open_pack_menu.h"
#include "shop_fixture.h"

namespace DravikEngine::Testing {
namespace {

using UI::HandPack;
using UI::PackCard;

// A pack dropped here is opened, whereas one dropped lower down goes back into the fan.
constexpr Vec2 kOnTheTable{960, 450};

class Packs : public ShopTest {
 protected:
  void GoToTable() {
    LoadScene("OpenPack");
    loop.RunFor(1);
  }

  // The two seconds cover the request and the dealing of the cards, so callers can look at the
  // result at once.
  void Open(const std::string& pack) {
    Drag(HandPack::Get(pack), kOnTheTable);
    loop.RunFor(2);
  }

  // Presses at a bare point instead of on a named target, as the tap that ends a reveal is made on
  // the table itself.
  void TapTable() {
    MoveTo({960, 200});
    Press();
    Release();
  }

  // Counts copies, not lines, since drawing a card twice may raise the quantity of one line.
  static int Copies() {
    int copies = 0;
    for (const UserCardData& line : User().cards) copies += line.quantity;
    return copies;
  }
};
INSTANTIATE_TEST_SUITE_P(With, Packs, kBothAccounts, AccountName);

TEST_P(Packs, AreBoughtOpenedAndTurnedOver) {
  // The purchases add up as 2 x 200 for Recruit and 800 for Elite, so 1300 leaves 100. The warden
  // is owned beforehand to have one card that is not new.
  Begin(1300, {{"gate_warden", "standard", 1}});
  Tap("packs_tab");
  Tap("pack_panel/Recruit Pack");
  Click("pack_zoom/more");
  Screenshot("pack_zoom");
  Tap("pack_zoom/buy");
  Tap("pack_panel/Elite Pack");
  Tap("pack_zoom/buy");
  Screenshot("pack_shop");
  EXPECT_EQ(User().usdt, 100);

  Tap("pack_panel/Elite Pack");
  Tap("pack_zoom/buy");
  EXPECT_TRUE(ShowsText(IsWeb() ? "Not enough USDT" : "That costs more than you have"));
  // 3,000,000 x 800 is 2.4 billion, more than an int can hold, so this is refused for its size and
  // not for the balance.
  Type("pack_zoom/quantity", "3000000");
  Tap("pack_zoom/buy");
  EXPECT_TRUE(ShowsText("That quantity is too large"));
  Tap("pack_zoom/close");
  Tap("open_packs");
  loop.RunFor(1.5);
  // Three packs were bought, but the fan has one entry per kind with its quantity written on it.
  ASSERT_EQ(HandPack::GetAll().size(), 2u);
  EXPECT_EQ(TextOf(HandPack::Get("recruit")->pack_quantity), "2");
  Screenshot("pack_fan");

  // Below the table it only changes places.
  Drag(HandPack::Get("recruit"), {1500, 900});
  Settle();
  EXPECT_GT(HandPack::Get("recruit")->Position().x, HandPack::Get("elite")->Position().x);
  EXPECT_TRUE(PackCard::GetAll().empty());

  Open("recruit");
  ASSERT_EQ(PackCard::GetAll().size(), 5u);
  // The cards land face down, so no title can be read yet.
  EXPECT_FALSE(ShowsText("GATE WARDEN"));
  Open("elite");
  // A tap on the table must not end the reveal while cards are still face down. The loop that
  // follows needs them there.
  TapTable();
  EXPECT_EQ(User().GetPackQuantity("elite"), 1) << "the fan is locked";
  for (PackCard* card : PackCard::GetAll()) {
    Click(card);
    loop.RunFor(0.3);
    EXPECT_EQ(IsShown(card->new_card), card->card_ui->GetCard()->id != "gate_warden");
  }
  TapTable();
  EXPECT_TRUE(UI::OpenPackMenu::Get()->revealing) << "the last card has hardly been seen";
  // Once the last card has been in view for a while, the same tap ends the reveal.
  Settle();
  Screenshot("pack_revealed");
  TapTable();
  loop.RunFor(4.5);
  EXPECT_TRUE(PackCard::GetAll().empty());
  EXPECT_EQ(TextOf(HandPack::Get("recruit")->pack_quantity), "1");

  // The drag is done by hand here, because Open would run past the moments the screenshots are to
  // catch: the pack held over the table and its burst.
  MoveTo(CentreOf(HandPack::Get("elite")));
  Press();
  MoveTo(kOnTheTable);
  Settle();
  Screenshot("pack_dragged");
  Release();
  loop.RunFor(0.4);
  Screenshot("pack_burst");
  loop.RunFor(2);
  PackCard* first = PackCard::GetAll().at(0);
  EXPECT_TRUE(first->rare);
  Click(first);
  loop.RunFor(0.35);
  Screenshot("pack_rare");
  // The one Elite pack is spent, so its entry has left the fan.
  EXPECT_FALSE(HandPack::Get("elite"));

  // Cards that were never turned over are the player's too.
  Click("back");
  WaitForMenu();
  // The warden from the start, five Recruit cards and five Elite ones make 11, though one Elite
  // card was turned.
  EXPECT_EQ(Copies(), 11);
  EXPECT_EQ(User().GetPackQuantity("recruit"), 1);
  EXPECT_EQ(User().GetPackQuantity("elite"), 0);
  EXPECT_EQ(User().usdt, 100);
}

TEST_P(Packs, OneThatCannotBeOpenedIsKept) {
  Begin(0, {}, {{"standard", "", 1}});
  GoToTable();
  BreakStorage();
  Open("standard");
  EXPECT_FALSE(UI::OpenPackMenu::Get()->revealing);
  EXPECT_TRUE(ShowsText(IsWeb() ? "could not be loaded" : "could not be written"));
  MendStorage();
  // The web menu asks before it loads again. Storage is back by now, so the retry succeeds.
  if (IsWeb()) Tap("Try Again");
  EXPECT_EQ(Copies(), 0);

  // Calls the reveal directly with an id that matches no card. With nothing to turn, it must not
  // lock the fan, or the pack opened next would stay shut.
  UI::OpenPackMenu::Get()->RevealCards(*PackData::Get("standard"), {{"no_such_card", "standard"}});
  Open("standard");
  EXPECT_EQ(Copies(), 5) << "a reveal of no card leaves the fan in play";
}

// What a web account is told when the back end does not open a pack.
class WebPacks : public Packs {};
INSTANTIATE_TEST_SUITE_P(With, WebPacks, testing::Values(AuthenticatorType::Api), AccountName);

TEST_P(WebPacks, ARefusalSaysWhy) {
  Begin(0, {}, {{"standard", "", 2}});
  GoToTable();
  // Opened meanwhile on another device.
  services.Sql("DELETE FROM user_packs");
  Open("standard");
  EXPECT_FALSE(UI::OpenPackMenu::Get()->revealing);
  EXPECT_TRUE(ShowsText("Your pack was not opened. Not enough packs."));
  Screenshot("pack_refused");
  loop.RunFor(4);
  EXPECT_FALSE(HandPack::Get("standard")) << "the fan shows what the back end holds";

  services.Sql("INSERT INTO user_packs SELECT id, 'standard', 1 FROM users WHERE username = 'ann'");
  // The row was added behind the menu's back, so the fan is told to load it before the server
  // stops.
  UI::HandPackArea::Get()->LoadPacks();
  loop.RunFor(1);
  services.Stop();
  Open("standard");
  EXPECT_TRUE(ShowsText("Your pack was not opened. The server could not be reached."));
  services.Start();
}

TEST_P(WebPacks, ASignInThatHasEndedMeanwhileSendsThePlayerToTheForm) {
  Begin(0, {}, {{"standard", "", 2}});
  GoToTable();
  // As a new password does, set on another device.
  services.Sql("DELETE FROM tokens");
  Open("standard");
  WaitFor("login_button");
  EXPECT_TRUE(ShowsText("Your sign-in has ended"));
  EXPECT_FALSE(Authenticator::Get()->IsSignedIn());
}

TEST_P(WebPacks, ABalanceIsShownAsBeingUpdatedUntilTheRecordReloads) {
  Begin(1300, {{"gate_warden", "standard", 1}});
  // References, so that each check reads the text the label has at that moment.
  const Label& usdt = *UI::MainMenu::Get()->credits_txt;
  const Label& zkt = *UI::MainMenu::Get()->Zkt_txt;
  EXPECT_EQ(TextOf(usdt), "1,300");
  // From now on the record cannot be read, though a purchase still goes through.
  services.Sql("UPDATE users SET username = 'ann_away' WHERE username = 'ann'");
  Tap("packs_tab");
  Tap("pack_panel/Recruit Pack");
  Tap("pack_zoom/buy");
  EXPECT_FALSE(IsShown("pack_zoom"));
  // The waits add up to 80 seconds, during which the old balance must not reappear.
  for (double seconds : {0.0, 20.0, 60.0}) {
    loop.RunFor(seconds);
    EXPECT_TRUE(UI::MainMenu::Get()->balances_stale);
    EXPECT_EQ(TextOf(usdt), "Updating...");
    EXPECT_EQ(TextOf(zkt), "Updating...");
  }
  Screenshot("balance_updating");

  services.Sql("UPDATE users SET username = 'ann' WHERE username = 'ann_away'");
  // The menu retries by itself, and within 31 seconds a reload must have succeeded. The balance is
  // then 1300 less 200 for the pack.
  loop.RunFor(31);
  EXPECT_FALSE(UI::MainMenu::Get()->balances_stale);
  EXPECT_EQ(TextOf(usdt), "1,100");
  EXPECT_EQ(User().GetPackQuantity("recruit"), 1);
  Screenshot("balance_updated");
}

TEST_P(Packs, CardsThatShareAPlaceCanAllBeTurned) {
  Begin(0);
  GoToTable();
  // Two reveals of one card each deal both cards to the same place, one over the other.
  for (int i = 0; i < 2; ++i) UI::OpenPackMenu::Get()->RevealCards(*PackData::Get("standard"), {{"kaldrax", "gilded"}});
  loop.RunFor(2);
  MoveTo(CentreOf(PackCard::GetAll().at(0)));
  // The pointer stays put: the first two presses turn one card each and the third ends the reveal.
  // If the turned card kept taking the press, the other could not be reached.
  for (int i = 0; i < 3; ++i) {
    Press();
    Release();
    loop.RunFor(1);
  }
  EXPECT_FALSE(UI::OpenPackMenu::Get()->revealing);
}

class PackOdds : public ScreenTest {};

TEST_F(PackOdds, FollowTheWeights) {
  constexpr int kPacks = 20000;
  // A fixed seed makes every run roll the same packs, so the outcome does not vary.
  Random::Seed(1);
  std::map<std::string, double> percent;
  for (int i = 0; i < kPacks; ++i) {
    const std::vector<UserCardData> cards = UI::OpenPackMenu::RollPack(*PackData::Get("standard"));
    ASSERT_EQ(cards.size(), 5u);
    percent["first " + CardData::Get(cards.front().tid)->rarity->id] += 100.0 / kPacks;
    percent["last " + CardData::Get(cards.back().tid)->rarity->id] += 100.0 / kPacks;
    percent[cards[2].variant] += 100.0 / kPacks;
  }
  const std::map<std::string, double> weights{{"first uncommon", 70}, {"first rare", 25},    {"first mythic", 5},
                                              {"last common", 72},    {"last uncommon", 22}, {"last rare", 5},
                                              {"last mythic", 1},     {"standard", 95},      {"gilded", 5}};
  // Must come before the loop, where percent[what] would add any missing outcome. Nine entries on
  // both sides, together with the loop, rule out an outcome that is not listed, such as a common
  // first card.
  EXPECT_EQ(percent.size(), weights.size());
  for (const auto& [what, weight] : weights) {
    // Allows four standard deviations of a share measured over 20000 packs. For a weight of 70
    // that is 4 x sqrt(70 x 30 / 20000), about 1.3 points.
    EXPECT_NEAR(percent[what], weight, 4 * std::sqrt(weight * (100 - weight) / kPacks)) << what;
  }
}

}  // namespace
}  // namespace DravikEngine::Testing
