/*
 * Holds the network records to exact bytes, written by hand as hex. Integers take four bytes with
 * the low byte first, a bool takes one, and a string is a count of two-byte units followed by the
 * units. ExpectBytes checks one record in both directions; the remaining tests cover the embedded
 * game snapshot, the size limit, payloads decoded on demand, and dictionaries.
 */
#include <gmock/gmock.h>

#include <map>

#include "match/model/game.h"
#include "net/matchmaking_messages.h"
#include "net/messages.h"
#include "net/serialized_data.h"
#include "support/log_capture.h"
#include "support/net/scripted_peer.h"

namespace DravikEngine::Testing {
namespace {

using NetworkTool::NetDeserialize;
using NetworkTool::NetSerialize;

// A count of 1, then the letter as a two-byte unit: "a" is 0x0061 and is written 61 00.
const std::string kA = "01000000 6100 ", kB = "01000000 6200 ", kC = "01000000 6300 ", kD = "01000000 6400 ";
const std::string kEmpty = "00000000 ";

// The record is written as these bytes, is read back from them, and cannot be read from fewer.
template <class T>
void ExpectBytes(const T& record, const std::string& hex) {
  SCOPED_TRACE(T::kFieldList);
  const Bytes bytes = Hex(hex);
  EXPECT_EQ(NetSerialize(record), bytes);
  // The round trip is compared as bytes, so a record needs no equality operator.
  EXPECT_EQ(NetSerialize(NetDeserialize<T>(bytes)), bytes);
  // Dropping the last byte needs a form that isn't empty; the shortest ones here have four bytes.
  EXPECT_FALSE(NetDeserialize<T>(ByteView(bytes).first(bytes.size() - 1)));
}

class WireTest : public testing::Test {
 protected:
  LogCapture log;
};

TEST_F(WireTest, MatchRecords) {
  ExpectBytes(ConnectionData{"a", "b", {7, 8}}, kA + kB + "02000000 0708");
  ExpectBytes(MsgPlayerConnect{"a", "b", "c", 2, true}, kA + kB + kC + "02000000 01");
  // The third field is left out and is still written, as four zero bytes.
  ExpectBytes(MsgAfterConnected{true, -1}, "01 ffffffff 00000000");
  ExpectBytes(MsgRefreshAll{}, "00000000");
  ExpectBytes(MsgPlayCard{"", {3, 1, 0}}, kEmpty + "03000000 01000000 00000000");
  ExpectBytes(MsgCard{"abc"}, "03000000 6100 6200 6300");
  ExpectBytes(MsgPlayer{-1}, "ffffffff");
  ExpectBytes(MsgAttack{"a", "b"}, kA + kB + "00000000");
  ExpectBytes(MsgAttackPlayer{"a", 1}, kA + "01000000 00000000");
  ExpectBytes(MsgCastAbility{"a", "b"}, kA + kB + kEmpty);
  ExpectBytes(MsgCastAbilityPlayer{"a", "b", 1}, kA + kB + "01000000");
  ExpectBytes(MsgCastAbilitySlot{"a", "b", {5, 1, 1}}, kA + kB + "05000000 01000000 01000000");
  ExpectBytes(MsgSecret{"a", "b"}, kA + kB);
  // 258 is 0x0102, so the bytes 02 01 show the order.
  ExpectBytes(MsgInt{258}, "02010000");
  // The count is in UTF-16 units: one for the accented letter and two for the emoji, which is the
  // surrogate pair d83d de00. That makes 3.
  ExpectBytes(MsgChat{1, "é😀"}, "01000000 03000000 e900 3dd8 00de");
}

TEST_F(WireTest, MatchmakingRecords) {
  // 1000 is 0x3e8, and 1.5f has the bits 0x3fc00000.
  ExpectBytes(MsgMatchmaking{"a", "b", "c", 2, 1000, true, 1.5f}, kA + kB + kC + "02000000 e8030000 01 0000c03f");
  ExpectBytes(MatchmakingResult{true, 2, "a", "b", "c"}, "01 02000000" + kA + kB + kC);
  ExpectBytes(MsgMatchmakingList{}, kEmpty);
  ExpectBytes(MatchmakingList{{{"a", "b", "c"}}}, "01000000" + kA + kB + kC);
  // The second entry is empty but still takes four string counts of zero.
  ExpectBytes(MatchList{{{"a", "b", "c", "d"}, {}}},
              "02000000" + kA + kB + kC + kD + kEmpty + kEmpty + kEmpty + kEmpty);
}

TEST_F(WireTest, SnapshotRepeatsItsLength) {
  const Game game("match", 2);
  const Bytes form = WriteObject(game);
  Bytes expected = NetworkTool::SerializeInt32(static_cast<int>(form.size()));
  // Serializing the bytes puts their count in front, after the length already written above, so
  // the same number appears twice.
  const Bytes as_array = NetSerialize(form);
  expected.insert(expected.end(), as_array.begin(), as_array.end());
  ASSERT_EQ(NetSerialize(MsgRefreshAll{&game}), expected);
  EXPECT_EQ(NetDeserialize<MsgRefreshAll>(expected)->game_data.Received()->game_uid, "match");

  // A length of -1 means that no game was sent. It isn't an error and logs nothing.
  EXPECT_FALSE(NetDeserialize<MsgRefreshAll>(Hex("ffffffff"))->game_data.Received());
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
  // One byte is announced and present, so the record is read, but the byte is no game. That logs
  // the first error.
  EXPECT_FALSE(NetDeserialize<MsgRefreshAll>(Hex("01000000 01000000 ff"))->game_data.Received());
  // Announces 2147483647 bytes and brings one, so the record itself is refused. That logs the
  // second.
  EXPECT_FALSE(NetDeserialize<MsgRefreshAll>(Hex("ffffff7f ffffff7f ff")));
  EXPECT_EQ(log.Count("Deserialization error: "), 2);
}

TEST_F(WireTest, MessageHoldsOneMebibyteAndNoMore) {
  // What remains after the two-byte tag and the four-byte count of the array.
  const std::size_t room = kMaxPayloadBytes - 2 - 4;
  EXPECT_EQ(TaggedMessage(1, Bytes(room)).View().size(), 1'048'576);
  EXPECT_THROW(TaggedMessage(1, Bytes(room + 1)), DataError);
  // With its count this is four bytes over the limit. NetSerialize logs and returns nothing, where
  // TaggedMessage throws.
  EXPECT_EQ(NetSerialize(Bytes(kMaxPayloadBytes)), Bytes());
  EXPECT_EQ(log.Count("Serialization error: "), 1);
}

TEST_F(WireTest, SerializedDataDecodesOnceAndOutlivesItsMessageAfterPreRead) {
  std::optional<SerializedData> kept;
  {
    const Bytes payload = Hex("0c04 07000000");
    WireReader reader(payload);
    reader.Read<std::uint16_t>();
    // PreRead keeps what it needs beyond the life of payload and leaves the reader where it was,
    // so live below can still decode the same int.
    kept.emplace(reader).PreRead();
    SerializedData live(reader);
    // The same pointer twice: the second call returns the object already decoded.
    EXPECT_EQ(live.Get<MsgInt>(), live.Get<MsgInt>());
    // The first Get has used up the four bytes, both for another type and for another
    // SerializedData on the same reader.
    EXPECT_THROW(live.Get<MsgPlayer>(), DataError);
    EXPECT_THROW(SerializedData(reader).Get<MsgInt>(), DataError);
  }
  // Four bytes don't make a Slot. The failed attempt must not spoil the MsgInt read next.
  EXPECT_EQ(kept->Get<Slot>(), nullptr);
  EXPECT_EQ(kept->Get<MsgInt>()->value, 7);
  EXPECT_EQ(SerializedData(MsgInt{3}).Get<MsgInt>()->value, 3);
}

TEST_F(WireTest, Dictionaries) {
  std::map<std::string, int> numbers{{"a", 1}, {"b", 2}};
  std::map<GameType, std::unique_ptr<Game>> games;
  games[GameType::Observer] = std::make_unique<Game>("match", 2);
  WireWriter writer;
  NetworkTool::SerializeDictionary(writer, numbers);
  EXPECT_EQ(writer.ToBytes(), Hex("02000000" + kA + "01000000" + kB + "02000000"));
  // Follows the first dictionary in the same writer, so the two must be read in this order.
  NetworkTool::SerializeDictionary(writer, games);

  // A leftover entry, to show that reading replaces the contents instead of adding to them.
  numbers = {{"stale", 0}};
  games.clear();
  WireReader reader(writer.View());
  NetworkTool::SerializeDictionary(reader, numbers);
  NetworkTool::SerializeDictionary(reader, games);
  EXPECT_THAT(numbers, testing::ElementsAre(testing::Pair("a", 1), testing::Pair("b", 2)));
  EXPECT_EQ(games.at(GameType::Observer)->game_uid, "match");
}

}  // namespace
}  // namespace DravikEngine::Testing
