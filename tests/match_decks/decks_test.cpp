// The decks that the main menu deals for a match, and the preview of a deck.
#include <gmock/gmock.h>

#include "accounts/authenticator.h"
#include "match/data/content_data.h"
#include "match_decks/deck_display.h"
#include "match_decks/generate_random_deck.h"
#include "support/menu/menu_fixture.h"

namespace DravikEngine::UI {
namespace {

using testing::Each;
using testing::IsSubsetOf;

constexpr int kDeckSize = 20;

class DealtDecks : public Testing::MenuTest {
 protected:
  // The user data has to arrive before a test starts, because the helper below writes the owned
  // cards straight into it.
  DealtDecks() {
    SignInLocally("ann");
    loop.Await(Authenticator::Get()->LoadUserData());
    Load(R"(GenerateRandomDeck {
        id: dealer
        heroes: ["brenna", "oswin", "ysolde"]
        soldiers: ["Soldire_recruit", "Soldire_pikeman", "Soldire_archer", "Soldire_shieldbearer",
                   "Soldire_outrider", "Soldire_captain"]
    })");
  }

  GenerateRandomDeck& Dealer() { return Find<GenerateRandomDeck>("dealer"); }

  // The first `count` cards that a player may own, one line each, two copies of every one.
  static std::vector<std::string> Own(int count) {
    // Replaces whatever was owned before, so each case starts afresh. Heroes and soldiers are
    // passed over because the dealer takes those from its own lists.
    std::vector<std::string> owned;
    UserData& user = *Authenticator::Get()->UserData();
    user.cards.clear();
    for (const CardData* card : CardData::GetAllDeckbuilding()) {
      if (std::ssize(owned) == count) break;
      if ((card->type == CardType::Hero) || card->id.starts_with("Soldire")) continue;
      owned.push_back(card->id);
      user.cards.emplace_back(card->id, "standard", 2);
    }
    return owned;
  }

  // Gives one id per line and ignores quantities, so it equals the card count only for decks whose
  // lines are single copies.
  static std::vector<std::string> Ids(const UserDeckData& deck) {
    std::vector<std::string> ids;
    for (const UserCardData& line : deck.cards) ids.push_back(line.tid);
    return ids;
  }

  static int Soldiers(const std::vector<std::string>& ids) {
    return std::ranges::count_if(ids, [](const std::string& id) { return id.starts_with("Soldire"); });
  }
};

// Soldiers take 30% of the places that owned cards leave open, with halves going to the even
// number: 15 owned leave 5, and 1.5 becomes 2; 5 owned leave 15, and 4.5 becomes 4.
TEST_F(DealtDecks, OwnedCardsComeFirstThenSoldiersThenThePool) {
  const struct {
    int owned, soldiers;
  } cases[] = {{25, 0}, {20, 0}, {15, 2}, {5, 4}, {3, 5}, {0, 6}};
  for (const auto& [owned, soldiers] : cases) {
    SCOPED_TRACE(testing::Message() << owned << " owned");
    const std::vector<std::string> mine = Own(owned);
    const UserDeckData deck = Dealer().GetDeck(std::nullopt);
    const std::vector<std::string> ids = Ids(deck);
    ASSERT_EQ(ids.size(), kDeckSize);
    EXPECT_EQ(deck.title, "toMatch");
    EXPECT_THAT(deck.cards, Each(testing::Field(&UserCardData::quantity, 1)));
    EXPECT_EQ(Soldiers(ids), soldiers);
    // Each owned line is drawn once at most, though two copies are owned.
    const int drawn = std::ranges::count_if(ids, [&](const std::string& id) { return std::ranges::count(mine, id); });
    // A lower bound only, since the pool may happen to deal a card that the player owns as well.
    EXPECT_GE(drawn, std::min(owned, kDeckSize));
    if (owned >= kDeckSize) EXPECT_THAT(ids, IsSubsetOf(mine));
    for (const std::string& id : ids) {
      if (!std::ranges::count(mine, id)) EXPECT_LE(CardData::Get(id)->CardLevel, 1) << id << " is of the pool";
    }
    EXPECT_THAT((std::vector<std::string>{"brenna", "oswin", "ysolde"}), testing::Contains(deck.hero.tid));
  }
}

// The computer's deck is derived from the deck dealt last, which the dealer remembers. The
// player's deck must therefore be dealt first.
TEST_F(DealtDecks, TheComputersDeckMirrorsThePlayersTypeByTypeAndLevelByLevel) {
  Own(8);
  const UserDeckData player = Dealer().GetDeck(std::nullopt);
  const UserDeckData computer = Dealer().GetAIDeck();
  EXPECT_EQ(computer.title, "AiDeck");
  // The highest level has no counterpart.
  const auto kinds = [](const UserDeckData& deck) {
    // A multiset, because the two decks must agree in how many cards they have of each kind, but
    // not in order or in the cards themselves.
    std::multiset<std::pair<CardType, int>> kinds;
    for (const UserCardData& line : deck.cards) {
      const CardData* card = CardData::Get(line.tid);
      if (card->CardLevel < 4) kinds.emplace(card->type, card->CardLevel);
    }
    return kinds;
  };
  EXPECT_EQ(kinds(computer), kinds(player));
}

// A line of three copies is spread over three single lines, and the chosen cards keep their order
// at the front. They fill 4 of 20 places; 30% of the other 16 is 4.8, which rounds to 5 soldiers.
TEST_F(DealtDecks, AChosenDeckKeepsItsCardsAndHeroAndIsFilledUp) {
  Own(3);
  UserDeckData chosen("mine", "Mine");
  chosen.hero = UserCardData("oswin", "");
  chosen.cards = {{"gate_warden", "standard", 3}, {"spark_imp", "gilded", 1}};
  const UserDeckData deck = Dealer().GetDeck(chosen);
  const std::vector<std::string> ids = Ids(deck);
  EXPECT_EQ(deck.tid, "mine");
  EXPECT_EQ(deck.hero.tid, "oswin");
  ASSERT_EQ(ids.size(), kDeckSize);
  EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 4),
              testing::ElementsAre("gate_warden", "gate_warden", "gate_warden", "spark_imp"));
  EXPECT_EQ(Soldiers(ids), 5) << "30% of the 16 places left";
}

// One form takes a count, the other a percentage and the total it applies to. Asking for 9 out of
// 5 gives all five, and a zero or negative count gives none. 30% of 17 is 5.1 and so gives 5.
TEST_F(DealtDecks, SelectRandomDrawsEachEntryOnceAtMost) {
  const GenerateRandomDeck::Cards list(CardData::GetAll().begin(), CardData::GetAll().begin() + 5);
  EXPECT_TRUE(GenerateRandomDeck::SelectRandom(0, list).empty());
  EXPECT_TRUE(GenerateRandomDeck::SelectRandom(-2, list).empty());
  EXPECT_THAT(GenerateRandomDeck::SelectRandom(9, list), testing::UnorderedElementsAreArray(list));
  EXPECT_EQ(GenerateRandomDeck::SelectRandom(50.0f, 5, list).size(), 2u) << "2.5 goes to the even 2";
  EXPECT_EQ(GenerateRandomDeck::SelectRandom(30.0f, 17, list).size(), 5u);
}

// The view has room for 10 faces, half of a full deck, so a test can tell which cards it prefers.
class Preview : public Testing::MenuTest {
 protected:
  Preview() {
    SignInLocally("ann");
    loop.Await(Authenticator::Get()->LoadUserData());
    Load(R"(DeckDisplayView { id: preview; width: 1400; height: 320; faces: 10 })");
  }

  DeckDisplay& Shown() { return Find<DeckDisplay>("preview"); }

  // Lines of one copy each, of the first cards that a deck may hold.
  static UserDeckData DeckOf(int cards) {
    // The limit is checked before a card is added, so 0 gives an empty deck. Heroes are skipped
    // and the deck's own hero stays unset.
    UserDeckData deck("some", "Some");
    for (const CardData* card : CardData::GetAllDeckbuilding()) {
      if (std::ssize(deck.cards) == cards) break;
      if (!(card->type == CardType::Hero)) deck.cards.emplace_back(card->id, "standard", 1);
    }
    return deck;
  }

  // Inactive faces are left out, as they show nothing to the player. Costs can repeat, hence the
  // multiset.
  std::multiset<int> ShownCosts() {
    std::multiset<int> costs;
    for (CardUI* face : Shown().ui_cards) {
      if (face->IsActive()) costs.insert(face->GetCard()->mana);
    }
    return costs;
  }
};

TEST_F(Preview, ASmallDeckIsCountedInRed) {
  const UserDeckData deck = DeckOf(12);
  Shown().SetDeck(&deck);
  EXPECT_EQ(TextOf("preview/count"), "12 / 20");
  EXPECT_EQ(Find<Label>("preview/count").GetColor(), (Color{1, 0, 0}));
  EXPECT_EQ(TextOf("preview/title"), "Some");
}

// Compares costs instead of cards, since several cards may share the lowest cost shown and any of
// them may take the last face.
TEST_F(Preview, ShowsTheDearestCardsThatItHasRoomFor) {
  const UserDeckData deck = DeckOf(kDeckSize);
  Shown().SetDeck(&deck);
  EXPECT_EQ(TextOf("preview/count"), "20 / 20");
  EXPECT_EQ(Find<Label>("preview/count").GetColor(), Color());

  std::vector<int> costs;
  for (const UserCardData& line : deck.cards) costs.push_back(CardData::Get(line.tid)->mana);
  // Dearest first, so the first ten entries are what the ten faces must show, in whatever order
  // they appear.
  std::ranges::sort(costs, std::greater());
  EXPECT_EQ(ShownCosts(), std::multiset(costs.begin(), costs.begin() + 10));
}

}  // namespace
}  // namespace DravikEngine::UI
