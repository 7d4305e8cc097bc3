/*
 * Covers the match model below the rules: ids and slots, statuses and traits, the cloning of a
 * match and its binary snapshot. Clones and snapshots are checked by comparing whole matches with
 * FindDifference and by looking for broken internal links with FindInconsistency. The last tests
 * feed altered snapshots to ReadObject, which must either throw DataError or deliver a match that
 * can be cloned and played on.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "support/match/random_play.h"
#include "support/match/scenario.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum StatusType;

struct ModelTest : testing::Test, Scenario {};

TEST(Names, ConvertToAndFromText) {
  const Uid uid = "abcdefghijklmno";
  EXPECT_EQ(fmt::format("{} {}", uid, Id("ogre")), "abcdefghijklmno ogre");
  EXPECT_NE(uid, Uid("abcdefghijklmn"));
  // Fifteen characters are the most a Uid holds. One more gives an empty uid, since a shortened
  // one would equal the uid above.
  EXPECT_TRUE(Uid("abcdefghijklmnop").empty()) << "a longer text must not be cut down to a card's uid";
  // The length counts too, so a trailing zero byte makes a different uid.
  EXPECT_NE(Uid("a"), Uid(std::string_view("a\0", 2)));
  EXPECT_EQ(Id::Find("ogre"), Id(std::string("ogre")));
  // Find looks an id up without entering it, unlike the constructor. This holds only while nothing
  // else in the program enters that text.
  EXPECT_TRUE(Id::Find("never entered").empty());
}

TEST(Slots, Geometry) {
  EXPECT_EQ(Slot::GetAll().size(), 10u);
  // The list runs through the five slots of seat 0 first, so index 5 is the first slot of seat 1.
  EXPECT_EQ(Slot::GetAll()[5], Slot(1, 1, 1));
  EXPECT_EQ(Slot::GetAll(1).back(), Slot(5, 1, 1));
  // Validity depends on the place on the board, not on the seat number.
  EXPECT_TRUE(Slot(3, 1, 7).IsValid());
  EXPECT_FALSE(Slot(6, 1, 0).IsValid() || Slot(1).IsValid());
  // Subtracting 1 from the smallest int would overflow, so the distance must not be computed in
  // plain int arithmetic.
  EXPECT_FALSE(Slot(std::numeric_limits<int>::min(), 1, 0).IsInDistanceStraight(Slot(1, 1, 0), 5));

  Random::Seed(7);
  const Slot drawn = Slot::GetRandom(1);
  const int next = Random::Next(1000);
  Random::Seed(7);
  // Replays the seed with a single draw for the column. If GetRandom used one more number, the
  // next draw would differ and seeded matches would change.
  EXPECT_EQ(drawn, Slot(Random::Next(Slot::x_min, Slot::x_max + 1), 1, 1));
  EXPECT_EQ(Random::Next(1000), next) << "a board of one row needs no draw for the row";
}

TEST(GameSettingsRecord, OnTheWireSeatsFollowTheModeAndTheGroupStaysHome) {
  const GameSettings settings{"", "u", "", 3, GameType::Observer, GameMode::Ranked, "", "friends"};
  WireWriter writer;
  writer.Write(settings);
  // The layout is fixed byte for byte, so moving a field or writing the group would break a peer
  // that reads this order.
  EXPECT_EQ(writer.ToBytes(),
            (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 'u', 0, 0, 0, 0, 0, 40, 0, 0, 0, 10, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ModelTest, StatusesMergeAndRunOut) {
  Card& card = *Hand(me, "recruit");
  card.AddStatus(Armor, 2, 2);
  // Merging adds the values and keeps the longer duration: armor is now 3 for 2 turns.
  card.AddStatus(Armor, 1, 1);
  card.AddStatus(Fury, 0, 1);
  card.AddStatus(Shell, 0, 1);
  // A duration of 0 means without end and wins over the 1 above, so the shell survives both
  // reductions.
  card.AddStatus(Shell, 0, 0);
  card.AddStatus(None, 5, 1);
  card.AddOngoingStatus(Armor, 4);
  // The value sums both kinds, 3 + 4. GetStatus below sees only the 3, and the ongoing 4 neither
  // runs out nor is removed.
  EXPECT_EQ(card.GetStatusValue(Armor), 7);

  card.ReduceStatusDurations();
  EXPECT_FALSE(card.HasStatus(Fury));
  EXPECT_EQ(card.GetStatus(Armor)->value, 3);
  card.ReduceStatusDurations();
  EXPECT_THAT(card.status, ElementsAre(testing::Field(&CardStatus::type, Shell)));
  card.RemoveStatus(Armor);
  EXPECT_EQ(card.GetStatusValue(Armor), 4);
}

TEST_F(ModelTest, OngoingTraitsCountButAPlayerDoesNotHaveThem) {
  Card& ogre = *Hand(me, "ogre");
  ogre.AddOngoingTrait("power", 3);
  EXPECT_EQ(ogre.GetTraitValue("power"), 5);
  ogre.RemoveTrait("power");
  // RemoveTrait takes the card's own 2 away, but the ongoing 3 still counts as having the trait.
  EXPECT_TRUE(ogre.HasTrait("power"));
  me.AddOngoingTrait("power", 3);
  EXPECT_EQ(me.GetTraitValue("power"), 3);
  EXPECT_FALSE(me.HasTrait("power"));
}

TEST_F(ModelTest, AReusedCopyHoldsExactlyTheSourcesCards) {
  Hero(me, "mage");
  const Uid ogre = Board(foe, "ogre")->uid;
  Game copy;
  Gameplay::GameLogic search(/*is_ai=*/true);
  search.SetData(&copy);

  std::set<const Card*> objects;
  for (int node = 0; node < 20; ++node) {
    // Each round clones over a copy that the moves below have changed, so leftovers of the last
    // round would show up as a difference.
    Game::Clone(game, copy);
    ASSERT_EQ(FindDifference(game, copy) + FindInconsistency(copy), "");
    ASSERT_EQ(copy.GetCard(ogre), copy.players[1].cards_board.at(0));
    search.ChangeOwner(copy.GetCard(ogre), copy.GetPlayer(0));
    search.SummonCardHand(copy.GetPlayer(1), CardData::Get("hawk"), nullptr);
    // Collects the addresses of the cards. The set would keep growing if each clone allocated new
    // ones instead of reusing those it has.
    for (const Player& player : copy.players) objects.insert(player.cards_all.begin(), player.cards_all.end());
  }
  EXPECT_EQ(objects.size(), 9u) << "the copy makes no new cards once it is warm";
  EXPECT_EQ(game.GetCard(ogre)->player_id, 1);
}

TEST_F(ModelTest, ASnapshotCarriesWhatACloneLeavesOut) {
  game.settings.group = "friends";
  // Returns a tuple of references, so the same lambda can assign the fields and compare them
  // later.
  const auto seat = [](auto& p) { return std::tie(p.username, p.avatar, p.cardback, p.deck, p.connected, p.ready); };
  seat(foe) = std::tuple("Åsa", "owl", "brass", "plain", true, true);
  // -1 names no seat, yet the snapshot of a match ended this way must be readable, although the
  // next test has a current_player of -1 refused.
  logic.EndGame(-1);

  Game read;
  ReadObject(WriteObject(game), read);
  EXPECT_EQ(FindDifference(game, read), "");
  EXPECT_EQ(seat(read.players[1]), seat(foe));
}

TEST_F(ModelTest, ASnapshotOfAnImpossibleMatchIsRefused) {
  // Each case breaks one rule and names a part of the expected message, so a refusal for another
  // reason fails. The NaN needs care in a range check, because every ordered comparison with it is
  // false.
  const std::pair<void (*)(Game&), const char*> cases[] = {
      {[](Game& g) { g.current_player = -1; }, "no such seat"},
      {[](Game& g) { g.selector_player_id = 2; }, "no such seat"},
      {[](Game& g) { g.players[0].history_list.push_back({.target_id = 9}); }, "no such seat"},
      {[](Game& g) { g.players.pop_back(); }, "number of seats"},
      {[](Game& g) { g.players[1].player_id = 0; }, "wrong seat"},
      {[](Game& g) { g.players[0].cards_deck[0]->player_id = 5; }, "wrong player"},
      {[](Game& g) { g.players[0].cards_deck[0]->card_id = "forged"; }, "no definition"},
      {[](Game& g) { g.players[0].cards_deck[0]->uid = g.players[1].cards_deck[0]->uid; }, "share a uid"},
      {[](Game& g) { g.players[0].cards_hand = g.players[0].cards_deck; }, "two piles"},
      {[](Game& g) { g.players[0].cards_deck[0]->hp = std::numeric_limits<int>::max(); }, "out of range"},
      {[](Game& g) { g.turn_timer = std::numeric_limits<float>::quiet_NaN(); }, "out of range"},
  };
  for (const auto& [spoil, problem] : cases) {
    // Each case spoils a fresh clone, so the mistakes do not add up.
    const auto spoilt = Game::CloneNew(game);
    spoil(*spoilt);
    Game read;
    EXPECT_THAT([&] { ReadObject(WriteObject(*spoilt), read); }, testing::ThrowsMessage<DataError>(HasSubstr(problem)));
  }
}

TEST_F(ModelTest, APeersIdsDoNotEnterTheTable) {
  Board(me, "ogre");
  // Both words have five letters, so the lengths stored in the snapshot stay right and only the id
  // changes.
  const std::string forged = Text::Replace(AsText(WriteObject(game)), "beast", "feign");
  Game read;
  ReadObject(AsBytes(forged), read);
  EXPECT_FALSE(read.players[0].cards_board[0]->HasTrait("beast"));
  EXPECT_TRUE(Id::Find("feign").empty());
}

TEST_F(ModelTest, ADamagedSnapshotIsRefusedOrSafeToUse) {
  Hero(me, "mage");
  Equip(Board(me, "captain"), "sword");
  Do(Moves::Play(Hand(me, "bolt"), Board(foe, "ogre")->slot));
  const Bytes good = WriteObject(game);

  std::vector<Move> moves;
  for (std::size_t at = 0; at < good.size(); ++at) {
    Game cut;
    // Every shorter beginning, the empty one included, must be recognized as incomplete.
    EXPECT_THROW(ReadObject(ByteView(good).first(at), cut), DataError);
    for (const std::uint8_t flip : {0x01, 0x04, 0xFF}) {
      // Starts from the good bytes each time, so exactly one byte is damaged.
      Bytes bytes = good;
      bytes[at] ^= flip;
      try {
        Game read;
        ReadObject(bytes, read);
        // Cloning and listing moves follow the links of the match that was read, so a bad one that
        // slipped through shows here. An exception other than DataError fails the test.
        EXPECT_EQ(FindDifference(read, *Game::CloneNew(read)), "");
        read.selector = SelectorType::None;
        ListLegalMoves(read, moves);
      } catch (const DataError&) {
      }
    }
  }
}

}  // namespace
}  // namespace DravikEngine::Testing
