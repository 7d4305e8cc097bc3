/*
 * Plays seeded random matches to shake out engine failures that no hand-written scenario foresees.
 * Each test loads its content first and only then plays, because the decks and cards are looked up
 * in shared content tables. The same match driver runs over the small fixture set, the shipped set
 * and a set of generated cards that combine effects and targets at random. A log capture taken
 * before loading makes a complaint about the content fail the test before the first match.
 */
#include "support/match/random_play.h"

#include <gmock/gmock.h>

#include "match/data/content_data.h"
#include "support/log_capture.h"
#include "support/match/content.h"
#include "support/paths.h"

namespace DravikEngine::Testing {
namespace {

// Each test is a batch of seeds, so that they spread over the cores.
class RandomPlayTest : public testing::TestWithParam<int> {
 protected:
  // Seeds are the batch number times 1000 plus the match number, so batch 2 plays 2000, 2001 and
  // so on. Batches stay disjoint as long as none has more than 1000 matches. Any seed passed in is
  // overwritten.
  void PlayBatch(int matches, RandomPlay play = {}) {
    ASSERT_THAT(log.Problems(), testing::IsEmpty());
    for (int i = 0; i < matches; ++i) {
      play.seed = GetParam() * 1000 + i;
      ASSERT_TRUE(PlayRandomMatch(play));
    }
  }

  // A member, so that it is already listening when the test body loads its content.
  LogCapture log;
};

INSTANTIATE_TEST_SUITE_P(Batch, RandomPlayTest, testing::Range(0, 3));

TEST_P(RandomPlayTest, FixtureCards) {
  UseFixtureContent();
  PlayBatch(10);
}

TEST_P(RandomPlayTest, ShippedCards) {
  UseShippedContent();
  PlayBatch(10);
}

TEST(RandomPlay, EveryShippedDeck) {
  LogCapture log;
  UseShippedContent();
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
  const std::vector<const DeckData*>& decks = DeckData::GetAll();
  ASSERT_FALSE(decks.empty());
  // Decks meet in neighbouring pairs. The modulo matters for an odd count: with 5 decks the last
  // one, 4, plays against deck 0.
  for (std::size_t i = 0; i < decks.size(); i += 2) {
    EXPECT_TRUE(PlayRandomMatch({.seed = i, .first_deck = decks[i], .second_deck = decks[(i + 1) % decks.size()]}));
  }
}

// No designer would pair most of these, and the engine must bear them all.
TEST_P(RandomPlayTest, EveryEffectOnEveryKindOfTarget) {
  // Fragments pasted in after "class": inside an open JSON object. The second EffectChangeOwner
  // closes that object and opens another, so it yields two effects in one ability.
  constexpr std::array kEffects = {
      R"("EffectAddAbility", "gain_ability": "rally")",
      R"("EffectAddStat", "type": "HP")",
      R"("EffectAttack", "attacker_type": "Self")",
      R"("EffectAttackRedirect", "attacker_type": "LastTargeted")",
      R"("EffectChangeOwner")",
      R"("EffectChangeOwner", "owner_opponent": true}, {"class": "EffectSendPile", "pile": "Hand")",
      R"("EffectClearTemp")",
      R"("EffectCreate", "create_pile": "Temp")",
      R"("EffectDamage")",
      R"("EffectDestroy")",
      R"("EffectDestroyEquip")",
      R"("EffectDiscard")",
      R"("EffectPlay")",
      R"("EffectRemoveAbility", "remove_ability": "rally")",
      R"("EffectRepeat", "ability": "spark")",
      R"("EffectResetStat")",
      R"("EffectSendPile", "pile": "Deck")",
      R"("EffectSetStat", "type": "HP")",
      R"("EffectSummon", "summon": "druid")",
      R"("EffectTransform", "transform_to": "sword")",
  };
  TempDir assets;
  std::filesystem::copy(FixtureAssets(), assets.path(), std::filesystem::copy_options::recursive);
  // The targets differ between batches but are the same on every run, so a failure can be
  // repeated.
  Random::Seed(GetParam());
  for (int i = 0; i < 120; ++i) {
    const std::string_view target = Random::Pick(Enumerators<AbilityTarget>()).name;
    // With 120 abilities and 20 effects, each effect meets six random targets. Ongoing falls on
    // multiples of 8, which reach only the effects at 0, 4, 8, 12 and 16, three times each.
    assets.Write(
        fmt::format("abilities/odd{}.json", i),
        fmt::format(R"({{"id": "odd{}", "trigger": "{}", "target": "{}", "effects": [{{"class": {}}}], "value": 2,
                                  "exhaust": true, "filters_target": [{{"class": "FilterLast", "amount": 3}}]}})",
                    i, i % 8 == 0 ? "Ongoing" : "Activate", target, kEffects[i % kEffects.size()]));
    // Card and ability share a number, which ties each ability to one card. Equipment is tested
    // first, so 77 is Equipment although 11 divides it too.
    assets.Write(
        fmt::format("cards/odd{}.json", i),
        fmt::format(R"({{"id": "odd{0}", "type": "{1}", "team": "red", "rarity": "common", "attack": 1, "hp": 3,
                                  "abilities": ["odd{0}"]}})",
                    i,
                    i % 7 == 0    ? "Equipment"
                    : i % 11 == 0 ? "Hero"
                                  : "Character"));
  }
  UseContent(assets.path());
  PlayBatch(10, {.max_moves = 150});
}

}  // namespace
}  // namespace DravikEngine::Testing
