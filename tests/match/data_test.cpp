/*
 * Writes small asset trees to a temporary folder, loads them and checks the resulting objects, the
 * logged problems and the lookups by id. Load replaces the active content with the files a test
 * gives it, while the later tests use the shipped or the fixture content. Assets are reached
 * through static lookups, so every test has to load its content before its first Get. Bad input is
 * expected to be reported and skipped, not to stop the load.
 */
#include <gmock/gmock.h>

#include "base/json_value.h"
#include "config/settings.h"
#include "match/abilities/effects.h"
#include "match/data/data_loader.h"
#include "support/log_capture.h"
#include "support/match/content.h"
#include "support/paths.h"
#include "support/test_loop.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lists and lookups are compared by id, which gives readable failures and shows the order as well.
template <class T>
std::vector<std::string> IdsOf(const std::vector<const T*>& assets) {
  std::vector<std::string> ids;
  for (const T* asset : assets) ids.push_back(asset->id);
  return ids;
}

class LoaderTest : public testing::Test {
 protected:
  void Load(std::initializer_list<std::pair<const char*, const char*>> files) {
    // Gives the content a settings folder even when the test names no settings file.
    assets.Write("settings/none.json", "{}");
    for (const auto& [name, content] : files) assets.Write(name, content);
    UseContent(assets.path());
  }

  TempDir assets;
  LogCapture log;
};

TEST_F(LoaderTest, LevelsShareMembersAndReferencesMayFormCycles) {
  // Members outside "levels" apply to each level unless the level sets its own. Both birds are
  // Characters, but bird_2 has 2 health and its empty list replaces the shared ability.
  Load({{"cards/z/egg.json", R"({"id": "egg", "type": 30})"},
        {"cards/bird.json", R"({"type": "Character", "hp": 1, "abilities": ["lay"], "stats": [{"value": 2}],
                                "levels": [{"id": "bird", "mytharid": 7}, {"id": "bird_2", "hp": 2, "abilities": []}]})"},
        {"cards/notes.txt", "not an asset"},
        {"statuses/odd.json", R"({"effect": 7})"},
        {"abilities/lay.json", R"({"id": "lay", "status": [7], "chain_abilities": ["lay"],
                                   "effects": [{"class": "EffectSummon", "summon": "bird"}]})"}});

  // The egg is written first but listed last: the order follows the paths and not the order of
  // writing. The text file is passed over.
  ASSERT_THAT(IdsOf(CardData::GetAll()), ElementsAre("bird", "bird_2", "egg"));
  const CardData& bird = *CardData::Get("bird");
  const CardData& second = *CardData::Get("bird_2");
  // The number 7 is accepted for a text member, and the cost, which the file leaves out, has its
  // default of 100.
  EXPECT_EQ(std::tuple(bird.hp, bird.mytharid, bird.cost), std::tuple(1, "7", 100));
  EXPECT_EQ(std::tuple(second.hp, second.type, second.abilities.size()), std::tuple(2, CardType::Character, 0u));
  EXPECT_EQ(CardData::Get("egg")->type, CardType::Artifact);

  const AbilityData* lay = bird.abilities.at(0);
  // The card leads to the ability, its effect and back to the same card object. A loader that
  // needed a finished target for each reference could not build this circle.
  EXPECT_EQ(dynamic_cast<const EffectSummon&>(*lay->effects.at(0)).summon, &bird);
  EXPECT_THAT(lay->chain_abilities, ElementsAre(lay));
  EXPECT_TRUE(lay->HasStatus(StatusType{7}));
}

TEST_F(LoaderTest, NamesTheFileAndFieldOfEachMistakeAndGoesOn) {
  // Each file has its own kind of mistake: broken syntax, a wrong top-level type, unknown keys and
  // classes, references to nothing and repeated ids.
  Load({{"cards/a.json", "{ broken"},
        {"cards/b.json", "[]"},
        {"cards/c.json", R"({"id": "c", "atack": 1, "hp": "many", "type": "Wizard", "mana": 3, "team": "none",
                             "traits": [null, "x"], "stats": [{"trait": "x"}], "abilities": ["gone"], "packs": 4})"},
        {"cards/d.json", R"({"id": "c"})"},
        {"cards/nameless.json", "{}"},
        {"teams/t.json", R"({"id": "t", "color": "#12345g"})"},
        {"abilities/a.json", R"({"id": "a", "chain_abilities": ["gone"],
                                 "effects": [{"class": "EffectWin"}, null, {"class": "EffectDraw", "cards": 2}]})"},
        {"abilities/b.json", R"({"id": "a"})"},
        {"decks/d.json", R"({"levels": [{"id": "d", "class": "Pile", "cards": ["gone"]}, {"id": "d"}]})"},
        {"settings/rules.json", R"({"GameplayData": {"ai_decks": ["gone"], "aiDelayInGame": 3, "hp_start": 9}})"},
        {"rewards/r.json", R"({"id": "r"})"}});

  // Pairs a piece of log text with the exact number of times it must occur, so a mistake reported
  // twice fails as well as one passed over. Both c.json and d.json define "c", so its missing team
  // and rarity count twice; its two null traits come from one list.
  const std::pair<const char*, int> expected[] = {
      {"cards/a.json: ", 1},
      {"cards/b.json: an asset must be a JSON object", 1},
      {R"(cards/c.json: "atack" is an unknown key)", 1},
      {R"(cards/c.json: "hp" has a bad value)", 1},
      {R"(cards/c.json: "type" has a bad value)", 1},
      {R"(cards/c.json: "packs" must be a list)", 1},
      {R"(cards/c.json: "stats[0].trait" refers to "x")", 1},
      {R"(teams/t.json: "color")", 1},
      {R"(abilities/a.json: "effects[0].class" names the unknown class "EffectWin")", 1},
      {R"(abilities/a.json: "effects[2].cards" is an unknown key)", 1},
      {R"(decks/d.json: "class")", 1},
      {R"(settings: "GameplayData.aiDelayInGame")", 1},
      {"Issue on adding c", 1},
      {"nameless id is empty", 1},
      {"Dupplicate Card ID: c", 1},
      {"Dupplicate Ability ID: a", 1},
      {"Dupplicate Deck ID: d", 1},
      {"c team is null", 2},
      {"c rarity is null", 2},
      {"c has null trait", 2},
      {"c has null stat trait", 1},
      {"c has null ability", 1},
      {"a has null chain ability", 1},
      {"d has null card", 1},
      {"Deck is null in Resources/GameplayData", 2},
      {"No default variant data found, make sure you have a default VariantData", 1},
  };
  for (const auto& [line, times] : expected) EXPECT_EQ(log.Count(line), times) << line;

  // The two cards named "c" and the nameless one are kept, while the broken file and the list
  // yield no card.
  EXPECT_EQ(CardData::GetAll().size(), 3u);
  // The first card with an id wins the lookup: the one from d.json sets no mana.
  EXPECT_EQ(CardData::Get("c")->mana, 3);
  EXPECT_EQ(CardData::Get(""), nullptr);
  // The unknown class and the null are dropped. The draw effect stays, because an unknown key
  // costs only that key.
  EXPECT_EQ(AbilityData::Get("a")->effects.size(), 1u);
  EXPECT_EQ(VariantData::Get("any"), nullptr);
  EXPECT_NE(RewardData::Get("r"), nullptr);
  // A bad neighbour in the same object does not keep a good setting from being applied.
  EXPECT_EQ(GameplayData::Get()->hp_start, 9);
}

TEST_F(LoaderTest, PacksAreListedInOrderAndDrawByTheirOdds) {
  Load({{"rarities/r.json", R"({"levels": [{"id": "rare", "rank": 2}, {"id": "common", "rank": 1}]})"},
        {"cards/c.json", R"({"levels": [{"id": "in", "packs": ["b"]}, {"id": "out"}]})"},
        {"packs/p.json", R"({"levels": [{"id": "c", "sort_order": 1}, {"id": "z", "available": false},
           {"id": "b", "sort_order": 1, "rarities_1st": [{"rarity": "rare"}],
            "rarities": [{"rarity": "common", "probability": 3}, {"rarity": "rare", "probability": 1}]},
           {"id": "c", "title": "listed first"}]})"}});
  // Packs are sorted by sort_order and then by id. Those without an order come first as c and z,
  // followed by b and c with order 1.
  EXPECT_THAT(IdsOf(PackData::GetAll()), ElementsAre("c", "z", "b", "c"));
  EXPECT_THAT(IdsOf(PackData::GetAllAvailable()), ElementsAre("c", "b", "c"));
  // With two packs of one id, the lookup takes the first in sorted order, not the first in the
  // file.
  EXPECT_EQ(PackData::Get("c")->title, "listed first");
  const PackData* pack = PackData::Get("b");
  EXPECT_THAT(IdsOf(CardData::GetAll(pack)), ElementsAre("in"));

  // The first-card list names only "rare", but without a probability, so the draw falls back to
  // the rarity with the lowest rank.
  EXPECT_EQ(pack->DrawRarity(true)->id, "common") << "odds of 0 give the lowest rarity";
  Random::Seed(1);
  int rares = 0;
  for (int i = 0; i < 4000; ++i) rares += pack->DrawRarity(false)->id == "rare";
  // Odds of 3 to 1 give 1000 rares in 4000 draws, with a standard deviation of about 27. The seed
  // makes the result repeatable.
  EXPECT_NEAR(rares, 1000, 100);
}

TEST_F(LoaderTest, EachSceneSharesTheAssetsAndSeesTheSettings) {
  // Drops what earlier tests have loaded, so that the first loader below really reads the shipped
  // assets.
  DataLoader::Reset();
  Settings::Load(ShippedAssets());
  TestLoop loop;
  loop.Spawn<DataLoader>();
  const std::vector<const CardData*> cards = CardData::GetAll();
  ASSERT_THAT(cards, testing::Not(IsEmpty()));

  Settings::Overlay(R"({"GameplayData": {"ai_vs_ai": true, "second_bonus": ""}, "AssetData": {"win_fx": "Stars"}})");
  const DataLoader& second = loop.Spawn<DataLoader>();
  EXPECT_EQ(DataLoader::Get(), &second);
  // The vectors hold pointers, so equality means that the second loader reuses the same objects.
  // Pointers kept from an earlier scene stay valid.
  EXPECT_EQ(CardData::GetAll(), cards);
  EXPECT_TRUE(GameplayData::Get()->ai_vs_ai);
  EXPECT_EQ(GameplayData::Get()->second_bonus, nullptr);
  EXPECT_EQ(AssetData::Get()->win_fx, "Stars");
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(Assets, LookUpsAndTexts) {
  UseFixtureContent();
  // An unknown variant falls back to the default one. The null in the loader test above comes from
  // content without any variant.
  EXPECT_EQ(VariantData::Get("unheard of")->id, "normal");
  EXPECT_EQ(VariantData::GetSpecial()->GetSuffix(), "_gold");
  EXPECT_EQ(RarityData::GetFirst()->id, "common");
  EXPECT_EQ(TeamData::Get("red")->color, (Rgba{1, 0, 0, 128 / 255.0f}));
  EXPECT_THAT(IdsOf(LevelData::GetAll()), ElementsAre("drill", "ambush"));
  // The typed lookup finds a deck only if it is a puzzle, and then returns the same object as the
  // general one.
  EXPECT_EQ(DeckPuzzleData::Get("plain"), nullptr);
  EXPECT_EQ(DeckPuzzleData::Get("puzzle"), DeckData::Get("puzzle"));

  const CardData& ogre = *CardData::Get("ogre");
  // A stat is not a trait on the asset: "power" is found by HasStat alone.
  EXPECT_TRUE(ogre.HasTrait("beast") && !ogre.HasTrait("power") && ogre.HasStat("power"));
  EXPECT_EQ(ogre.GetStat("power"), 2);
  EXPECT_EQ(CardData::Get("bolt")->GetAbilitiesDesc(), "<b>Bolt:</b> Firebolt deals 3, yes 3, for 0.\n");
  EXPECT_EQ(CardData::Get("guard")->GetAbilitiesDesc(), "");
  EXPECT_EQ(AbilityData::Get("bolt")->GetDamage(), 3);
  EXPECT_EQ(AbilityData::Get("pray")->GetDamage(), 0);
  EXPECT_TRUE(AbilityData::Get("gamble")->HasEffect<EffectRoll>());

  EXPECT_EQ(GameplayData::GetPlayerLevel(999), 1);
  // The threshold belongs to the higher level: 999 is still level 1 and 1000 is level 2.
  EXPECT_EQ(GameplayData::GetPlayerLevel(1000), 2);
  EXPECT_EQ(GameplayData::Get()->GetRandomArena(), "Game");
  EXPECT_EQ(GameplayData::Get()->GetRandomAIUserDeckdata(), UserDeckData::Default());
  EXPECT_EQ(GameAction::GetString(GameAction::EndTurn), "end_turn");
  // An action without a name of its own is shown as its number.
  EXPECT_EQ(GameAction::GetString(GameAction::PlayerSettings), "1100");
}

TEST(Assets, AnAbilityIsExchangedAsJson) {
  UseFixtureContent();
  LogCapture log;
  const AbilityData* fork = AbilityData::Get("fork");
  // References are saved as ids. Parsing the text again lets one key be compared whatever the
  // layout of the rest.
  EXPECT_EQ(JsonValue::Parse(fork->SaveToJson())["chain_abilities_ids"].Dump(), R"(["fork_draw","fork_charge"])");
  // With false the title in the text is ignored; with true it is taken over.
  EXPECT_EQ(AbilityData::LoadFromJson(R"({"id": "fork", "title": "Spoon"})", false)->title, "");
  EXPECT_EQ(AbilityData::LoadFromJson(R"({"id": "fork", "title": "Spoon"})", true)->title, "Spoon");
  // The text can refer to a known ability but cannot create a new one.
  EXPECT_EQ(AbilityData::LoadFromJson(R"({"id": "knife"})", true), nullptr);
  EXPECT_TRUE(log.Contains("AbilityData with id knife not found in database"));
}

TEST(UserDeck, FromAnAssetHasALineForEachCopy) {
  UseFixtureContent();
  UserDeckData deck(*DeckData::Get("plain"));
  EXPECT_EQ(deck.hero, UserCardData("mage", "normal"));
  EXPECT_EQ(deck.GetQuantity(), 8);
  EXPECT_EQ(UserDeckData(*DeckData::Get("puzzle")).hero.tid, "");
  EXPECT_EQ(UserDeckData(*DeckData::Get("puzzle")).CardsListData(), "bolt,ogre,coin,hawk,");

  EXPECT_TRUE(deck.IsValid());
  deck.title = "   ";
  EXPECT_FALSE(deck.IsValid());
  // The other seven copies would push the sum past the largest int, so GetQuantity has to stop at
  // the limit instead of wrapping to a negative number.
  deck.cards[0].quantity = std::numeric_limits<int>::max();
  EXPECT_EQ(deck.GetQuantity(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace DravikEngine::Testing
