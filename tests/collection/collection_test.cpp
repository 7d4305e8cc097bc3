/*
 * Plays through the card collection as a user would, by clicking, typing and reading labels, then
 * checks the player's record behind the screen. The Collection stories run once per kind of
 * account, since trades and saves take a different path for each, and the Browser ones run with a
 * web account alone. Begin sets the holdings before the menu opens, and each later step builds on
 * the balance and decks left by the one before, so steps within a story cannot be reordered. The
 * CardRules tests at the end call sorting, filtering, level and price rules directly, with small
 * made-up cards.
 */
#include "collection/trade.h"
#include "shop_fixture.h"

namespace DravikEngine::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The largest quantity an int can hold, so that one copy more, or any price above 1 per copy,
// overflows.
constexpr int kMost = std::numeric_limits<int>::max();

class Collection : public ShopTest {};
INSTANTIATE_TEST_SUITE_P(With, Collection, kBothAccounts, AccountName);

// Begin gets no cards here, which leaves the offer of a starter deck standing. The balance runs
// 1000, then 850 after buying three bats at 50, then 900 after selling one berserker.
TEST_P(Collection, ANewPlayerTakesADeckTradesAndBuildsAnotherAndFindsItAllAfterARestart) {
  Begin(1000);
  Tap("collection_tab");
  Screenshot("starter_decks");
  Tap("starter_0");
  EXPECT_FALSE(IsShown("starter_panel"));
  ASSERT_EQ(User().decks.size(), 1u);
  EXPECT_TRUE(IsShown("deck_list/Forge and Fury"));
  EXPECT_EQ(TextOf(Cell("anvil_smith").quantity), "2");
  Screenshot("collection");

  Tap(Cell("belfry_bat").card_ui);
  Type("card_zoom/quantity", "3");
  Frames();
  EXPECT_EQ(TextOf("card_zoom/buy/amount"), "150");
  // A sale pays half the price: 3 copies cost 150 to buy and bring 75.
  EXPECT_EQ(TextOf("card_zoom/sell/amount"), "75");
  Screenshot("card_zoom");
  Tap("card_zoom/buy");
  EXPECT_FALSE(IsShown("card_zoom"));
  EXPECT_EQ(User().usdt, 850);
  EXPECT_EQ(TextOf(Cell("belfry_bat").quantity), "3");

  // No quantity is typed, so the sale takes the default of one copy and leaves one of two.
  Tap(Cell("ash_berserker").card_ui);
  Tap("card_zoom/sell");
  EXPECT_EQ(User().usdt, 900);
  EXPECT_EQ(TextOf(Cell("ash_berserker").quantity), "1");

  // The starter deck now holds more of that card than are owned.
  Tap("deck_list/Forge and Fury");
  EXPECT_EQ(TextOf("deck_count"), "20/20");
  // The deck keeps its 20 cards after the sale. The card it is now short of is marked by a label
  // colour unlike that of a card still owned in full.
  EXPECT_NE(Find<Label>("deck_editor/Ash Berserker").GetColor(), Find<Label>("deck_editor/Anvil Smith").GetColor());
  Hover("deck_count");
  Settle();
  Screenshot("deck_editor");
  Hover("hero_brenna");
  Settle();
  EXPECT_TRUE(ShowsText("Hero Power: "));
  Screenshot("hero_power");
  Tap("deck_back");

  Tap("deck_list/+");
  Screenshot("new_deck");
  Type("deck_name", "Bats");
  Click("hero_oswin");
  // Each click on a grid card adds one copy, so naming the bat twice adds two. Cell looks the card
  // up again for every click.
  for (const char* id : {"belfry_bat", "belfry_bat", "anvil_smith", "ash_berserker"}) Click(Cell(id).card_ui);
  // A click on a line in the deck editor takes a copy out. The smith had one, so its line goes and
  // the saved deck holds two bats and one berserker.
  Click("deck_editor/Anvil Smith");
  Tap("deck_save");
  ASSERT_EQ(User().decks.size(), 2u);
  EXPECT_EQ(User().decks[1].hero, UserCardData("oswin", "standard"));
  EXPECT_THAT(User().decks[1].cards,
              ElementsAre(UserCardData("belfry_bat", "standard", 2), UserCardData("ash_berserker", "standard")));

  Tap("deck_list/Bats");
  EXPECT_EQ(TextOf("deck_count"), "3/20");
  EXPECT_TRUE(Find<UI::IconButton>("hero_oswin").IsActive());
  // Takes one of the two bats out, which leaves the deck with 2 cards for the check below.
  Click("deck_editor/Belfry Bat");
  Tap("deck_save");
  Tap(UI::CollectionPanel::Get()->deck_lines[0]->delete_btn);
  // User gives a copy, so this snapshot outlives the restart and can be compared with the record
  // loaded afterwards.
  const UserData left = User();
  ASSERT_EQ(left.decks.size(), 1u);
  EXPECT_EQ(left.decks[0].GetQuantity(), 2);

  // Everything on screen goes before the back end stops, and OpenMenu then has to load the record
  // afresh. Equality after this shows that the trades and decks were stored and not merely
  // remembered.
  loop.RemoveAll();
  services.Stop();
  services.Start();
  OpenMenu();
  EXPECT_EQ(User().usdt, left.usdt);
  EXPECT_EQ(User().cards, left.cards);
  EXPECT_EQ(User().decks, left.decks);
  Tap("collection_tab");
  Tap("deck_list/Bats");
  Tap("deck_delete");
  EXPECT_TRUE(IsShown("deck_list/+"));
  EXPECT_TRUE(User().decks.empty());
}

TEST_P(Collection, RefusedTradesChangeNothing) {
  // 60 USDT buys one bat at 50 but not two, and the smith's quantity is already at the limit of an
  // int.
  Begin(60, {{"anvil_smith", "standard", kMost}, {"ash_berserker", "standard", 1}});
  Tap("collection_tab");
  const UserData before = User();

  const struct {
    // The last two fields are the refusal expected for each kind of account. An empty one means
    // that no text appears, and the comparison at the end of the test then shows that nothing was
    // traded.
    std::string card, quantity, button, web_says, local_says;
  } trades[] = {
      {"belfry_bat", "2", "buy", "Not enough USDT", ""},
      {"ash_berserker", "2", "sell", "Not enough cards", ""},
      {"belfry_bat", "-1", "buy", "", ""},
      {"ash_berserker", "one", "sell", "", ""},
      // In 32 bits its price would be negative.
      {"belfry_bat", "50000000", "buy", "That quantity is too large", "That quantity is too large"},
      {"anvil_smith", "50000000", "sell", "That quantity is too large", "That quantity is too large"},
      {"anvil_smith", "1", "buy", "This card is sold out", "That quantity is too large"},
  };
  for (const auto& trade : trades) {
    SCOPED_TRACE(trade.button + " " + trade.quantity + " " + trade.card);
    Tap(Cell(trade.card).card_ui);
    Type("card_zoom/quantity", trade.quantity);
    Tap("card_zoom/" + trade.button);
    EXPECT_EQ(TextOf("card_zoom/refusal"), IsWeb() ? trade.web_says : trade.local_says);
    Screenshot("refused_" + trade.button + trade.quantity);
    // Closing the zoom brings the grid back for the next trade in the table.
    Tap("card_zoom/close");
  }

  // One bat is affordable at 50 of 60 USDT, so the refusal that follows comes from the broken
  // storage and not from the balance.
  Tap(Cell("belfry_bat").card_ui);
  BreakStorage();
  Tap("card_zoom/buy");
  EXPECT_NE(TextOf("card_zoom/refusal"), "");
  EXPECT_EQ(User().usdt, before.usdt);
  MendStorage();
  Tap("play_tab");
  EXPECT_FALSE(IsShown("card_zoom"));

  // Loads the record again, so the comparison is with what was stored and not with what the menu
  // had in memory.
  loop.Await(Authenticator::Get()->LoadUserData());
  EXPECT_EQ(User().usdt, before.usdt);
  EXPECT_EQ(User().cards, before.cards);
}

TEST_P(Collection, AFailedSaveKeepsTheEdits) {
  Begin(0, {{"anvil_smith", "standard", 2}});
  Tap("collection_tab");
  Tap("deck_list/+");
  Tap("deck_save");
  EXPECT_TRUE(ShowsText("Your deck must contain at least 1 card before it can be saved"));
  Tap("OK");
  Type("deck_name", "Smiths");
  Click("hero_ysolde");
  Click(Cell("anvil_smith").card_ui);

  BreakStorage();
  Tap("deck_save");
  EXPECT_TRUE(ShowsText("Deck Save Failed!"));
  EXPECT_TRUE(ShowsText(IsWeb() ? "refused" : "could not be written"));
  Screenshot("save_failed");
  // The failed deck must not linger in the record held in memory either, or the menu would list a
  // deck that was not stored.
  EXPECT_TRUE(User().decks.empty());
  Tap("OK");
  MendStorage();

  // The editor is still open with its first smith. This click adds the second, so a saved quantity
  // of 2, with the title and hero chosen earlier, proves that the edits survived the failure.
  Click(Cell("anvil_smith").card_ui);
  Tap("deck_save");
  ASSERT_EQ(User().decks.size(), 1u);
  EXPECT_EQ(User().decks[0].title, "Smiths");
  EXPECT_EQ(User().decks[0].hero.tid, "ysolde");
  EXPECT_EQ(User().decks[0].GetQuantity(), 2);
}

// What does not depend on the kind of account.
class Browser : public ShopTest {
 protected:
  // Three copies of a card for sale is few enough for one other player to hold them all, which the
  // sold-out check relies on.
  Browser() : ShopTest(R"({"StandInCardServices": {"copies_for_sale": 3}})") {}
};
INSTANTIATE_TEST_SUITE_P(With, Browser, testing::Values(AuthenticatorType::Api), AccountName);

TEST_P(Browser, ADeckTakesOwnedCopiesUpToTheLimit) {
  Begin(0, {{"anvil_smith", "standard", 1}, {"anvil_smith", "gilded", 3}});
  Tap("collection_tab");
  Tap("deck_list/+");
  // Starting a new deck narrows the grid to owned cards.
  EXPECT_THAT(ShownIds(), ElementsAre("anvil_smith"));
  for (int i = 0; i < 2; ++i) Click(Cell("anvil_smith").card_ui);
  // The second click adds nothing, because one standard copy is owned.
  EXPECT_EQ(TextOf("deck_count"), "1/20");
  Tap("foil");
  for (int i = 0; i < 3; ++i) Click(Cell("anvil_smith").card_ui);
  // Three gilded copies are owned but one goes in: with the standard copy already there, the card
  // reaches its limit of 2, counted across variants.
  EXPECT_EQ(TextOf("deck_count"), "2/20");
  EXPECT_FALSE(ShowsText("You need to purchase"));

  // A long press opens the zoom and must not count as a click too. On the deck line a click would
  // take a copy out and the count would drop to 1.
  for (const Target& held : {Target(Cell("anvil_smith").card_ui), Target("deck_editor/Anvil Smith")}) {
    LongPress(held);
    Settle();
    Tap("card_zoom/close");
    EXPECT_EQ(TextOf("deck_count"), "2/20");
  }

  // Switches the owned filter off again, so that a card the player lacks can be clicked.
  Tap("owned");
  Tap(Cell("belfry_bat").card_ui);
  EXPECT_TRUE(ShowsText("You need to purchase this card before adding it to your deck"));
  EXPECT_EQ(TextOf("deck_count"), "2/20");
}

TEST_P(Browser, EachControlFiltersOrSortsTheGrid) {
  Begin(0, {{"anvil_smith", "standard", 3}, {"kaldrax_2", "standard", 1}});
  // Bob takes all three bats, which makes them sold out for Ann. Her own three smiths are not
  // marked so, although no copy of them is left either.
  services.Sql("INSERT INTO user_cards VALUES ('" + services.Register("bob").id + "', 'belfry_bat', 'standard', 3)");
  Tap("collection_tab");
  EXPECT_EQ(ShownIds().size(), 44u);
  // Owning kaldrax_2 puts that level in the grid in place of the first.
  EXPECT_THAT(ShownIds(), Not(Contains("kaldrax")));
  EXPECT_TRUE(IsShown(Cell("belfry_bat")._outOfStock));
  EXPECT_FALSE(IsShown(Cell("anvil_smith")._outOfStock));
  EXPECT_FALSE(IsShown(Cell("ash_berserker")._outOfStock));
  Screenshot("sold_out");
  // The last row can be scrolled to.
  Hover(Cell("war_drum").card_ui);

  const struct {
    std::vector<const char*> clicks;
    std::vector<std::string> shown;
  } cases[] = {
      {{"owned"}, {"anvil_smith", "kaldrax_2"}},
      {{"not_owned", "mythic"}, {"brass_colossus", "maelgrim", "old_rootmarch"}},
      {{"team_ember", "rare", "spell"}, {"firestorm"}},
      {{"team_neutral", "uncommon", "character"}, {"lucky_knave", "toll_raven"}},
      {{"artifact"}, {"heartwood_shrine", "war_drum"}},
      {{"common", "equipment", "secret"}, {"ironbark_shield", "molten_axe", "undertow"}},
      {{"owned", "foil"}, {}},
  };
  // Controls of one group widen the choice and different groups narrow it: common with equipment
  // and secret gives common cards of either type. The second round of clicks switches the same
  // controls off, so each case starts from the full grid.
  for (const auto& [clicks, shown] : cases) {
    for (const char* control : clicks) Click(std::string("collection_panel/") + control);
    Settle();
    EXPECT_EQ(ShownIds(), shown);
    EXPECT_EQ(ShowsText("No card matches"), shown.empty());
    for (const char* control : clicks) Click(std::string("collection_panel/") + control);
  }

  Type("card_search", "FREEZE AN");
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre("rime_witch"));
  Type("card_search", "overrun");
  // Both matches have to change places here, since the default order by title would put the
  // colossus first.
  Choose("card_sort", "By mana");
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre("magma_ram", "brass_colossus"));

  // Leaving the tab and coming back clears the search and the sort order.
  Tap("play_tab");
  Tap("collection_tab");
  EXPECT_EQ(ShownIds().size(), 44u);
  EXPECT_EQ(ShownIds().front(), "anvil_smith");
}

class CardRules : public ScreenTest {};

// The four cards tie on purpose, and ties in orders 1 to 3 fall back to the title without regard
// to case. Order 1 puts the highest attack first: b and D both have 5, then A with 2 and C with 1.
// Order 2 does the same with hp, and order 3 puts the lowest mana first. Order 4 leaves these
// cards as they were given.
TEST_F(CardRules, SortOrders) {
  const auto make = [](const char* title, int mana, int attack, int hp) {
    CardData card;
    std::tie(card.title, card.mana, card.attack, card.hp) = std::tie(title, mana, attack, hp);
    return card;
  };
  const CardData cards[] = {make("D", 1, 5, 1), make("b", 2, 5, 2), make("C", 1, 1, 9), make("A", 3, 2, 9)};
  const std::pair<int, std::string> orders[] = {{0, "AbCD"}, {1, "bDAC"}, {2, "ACbD"}, {3, "CDbA"}, {4, "DbCA"}};
  for (const auto& [order, expected] : orders) {
    std::vector<UI::CardDataQ> lines;
    // The line keeps a pointer to the card, so the loop must go by reference; the address of a
    // copy would dangle.
    for (const CardData& card : cards) lines.push_back({&card});
    SortCards(lines, static_cast<UI::CardOrder>(order));
    std::string titles;
    for (const UI::CardDataQ& line : lines) titles += line.card->title;
    EXPECT_EQ(titles, expected);
  }
}

// The cases pin these rules: owned and not_owned together exclude nothing, a blank search is
// ignored, but a leading space before a word counts. Title and text match in any case, even for Æ.
// The id is compared as written with the search in lower case, so "D_HERO" is found in "Old_hero"
// and "Old_" is not.
TEST_F(CardRules, Filters) {
  CardData card;
  card.id = "Old_hero";
  card.title = "Ærin Vale";
  card.text = "Draw a card.";
  card.type = CardType::Hero;
  card.rarity = RarityData::Get("special");
  card.deckbuilding = true;

  const std::pair<UI::CardFilter, bool> cases[] = {
      {{}, true},
      {{.owned = true, .not_owned = true}, true},
      {{.owned = true}, false},
      {{.types = {CardType::Character}}, false},
      {{.rarity_ranks = {1, 2, 3, 4}}, false},
      {{.search = "  "}, true},
      {{.search = "æRIN"}, true},
      {{.search = " ærin"}, false},
      {{.search = "DRAW"}, true},
      {{.search = "D_HERO"}, true},
      {{.search = "Old_"}, false},
  };
  for (const auto& [filter, passes] : cases) EXPECT_EQ(filter.Passes({&card}), passes) << filter.search;
  // A card not meant for decks fails even the empty filter.
  card.deckbuilding = false;
  EXPECT_FALSE(UI::CardFilter().Passes({&card}));
}

TEST_F(CardRules, ACardIsShownAtTheLevelsOwnedOrElseAtTheFirst) {
  const std::pair<std::set<std::string>, std::string> cases[] = {
      {{}, "1"},
      {{"kaldrax_2", "no_such_card"}, "1"},
      {{"spark_imp_2"}, "2"},
      {{"spark_imp", "spark_imp_2"}, "12"},
      {{"spark_imp_3", "spark_imp_4"}, "34"},
  };
  // One rule serves all cases, so each fill has to replace the previous lists. Otherwise the last
  // case would still show levels 1 and 2.
  UI::LevelRule rule;
  for (const auto& [owned, expected] : cases) {
    rule.FillMytharIDLists(owned);
    std::string levels;
    for (const char* id : {"spark_imp", "spark_imp_2", "spark_imp_3", "spark_imp_4"}) {
      if (rule.AllowToShow(*CardData::Get(id))) levels += std::to_string(CardData::Get(id)->CardLevel);
    }
    EXPECT_EQ(levels, expected);
  }

  // An id that is not a plain number hides the card instead of throwing.
  CardData misnumbered;
  misnumbered.mytharid = "7b";
  EXPECT_FALSE(rule.AllowToShow(misnumbered));
}

// Half of 1 is 0.5 and gives 0, half of 5 is 2.5 and gives 2, half of 7 is 3.5 and gives 4. The
// rounding is done once on the whole lot; per copy, each of these sales would bring 0.
TEST_F(CardRules, HalvesOfASellPriceGoToTheEvenNumber) {
  CardData card;
  card.cost = 1;
  for (const auto& [quantity, price] : {std::pair{1, 0}, {5, 2}, {7, 4}}) {
    EXPECT_EQ(Trade::SellPrice(card, *VariantData::GetDefault(), quantity), price);
  }
  // The special variant costs 4 times as much: 1 x 4 x 3 = 12. With kMost copies the product no
  // longer fits an int, and the result is nullopt instead of a wrapped price.
  EXPECT_EQ(Trade::BuyPrice(card, *VariantData::GetSpecial(), 3), 12);
  EXPECT_EQ(Trade::BuyPrice(card, *VariantData::GetSpecial(), kMost), std::nullopt);
}

}  // namespace
}  // namespace DravikEngine::Testing
