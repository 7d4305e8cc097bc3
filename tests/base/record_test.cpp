/*
 * Pins down how records with declared fields are written and read in three forms: JSON text, a
 * bare binary wire form, and an object form headed by a type tag and version. A filled sample goes
 * through all three, while malformed, oversized or truncated input has to end in a DataError
 * instead of a partly accepted record. Literal bytes and text are compared, so a change of format
 * fails here even if reading and writing still agree with each other.
 */
#include <gmock/gmock.h>

#include "base/binary.h"
#include "base/json.h"

namespace DravikEngine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Wild follows Wary and is therefore 11, the number expected in the JSON text.
DRAVIK_ENUM(Mood, Calm, Wary = 10, Wild, Gone = -1);

struct Line {
  std::string tid;
  int quantity = 1;
  DRAVIK_FIELDS(tid, quantity)
  bool operator==(const Line&) const = default;
};

struct Sample {
  std::string name;
  int coins = 10000;
  bool ready = false;
  float share = 0;
  Mood mood = Mood::Calm;
  std::vector<Line> lines;
  std::optional<int> rank;
  DateTime seen;
  TimeSpan left{};
  DRAVIK_FIELDS(name, coins, ready, share, mood, lines, rank, seen, left)
  static constexpr ObjectType kObjectType{"Sample", 1};
  bool operator==(const Sample&) const = default;
};

struct Loose {
  JsonValue data;
  JsonValue ping;
  DRAVIK_FIELDS(data, ping)
  DRAVIK_JSON_KEY(ping, "/game/ping")
};

// No field keeps its default, so one that is dropped on the way shows up in the comparison.
Sample Filled() {
  return {"a\"é", -7, true, 0.1f, Mood::Wild, {{"x", 2}, {"", 0}}, 3, *ParseDate("2026-03-01"), TimeSpan(5)};
}

template <class... Values>
Bytes OnTheWire(const Values&... values) {
  WireWriter writer;
  writer.Write(values...);
  return writer.ToBytes();
}

TEST(RecordJson, WritesEveryFieldInOrderAndReadsItBack) {
  const std::string text = ToJson(Filled());
  EXPECT_EQ(text, R"({"name":"a\"é","coins":-7,"ready":true,"share":0.1,"mood":11,)"
                  R"("lines":[{"tid":"x","quantity":2},{"tid":"","quantity":0}],"rank":3,)"
                  R"("seen":"2026-03-01T00:00:00.000Z"})");

  // The time span is left out of the JSON, unlike in the binary forms, so it is reset before
  // comparing.
  Sample expected = Filled();
  expected.left = {};
  EXPECT_EQ(FromJson<Sample>(text, JsonReading::Strict), expected);
}

TEST(RecordJson, AbsentNullAndUnknownKeysChangeNothing) {
  // The span's key is ignored like an unknown one, even in strict reading.
  EXPECT_EQ(FromJson<Sample>(R"({"name":null,"rank":null,"other":[1],"left":9})", JsonReading::Strict), Sample());
}

TEST(RecordJson, ConvertsWhereTheMeaningIsPlain) {
  const auto read = FromJson<Sample>(R"({"name":12,"coins":"7","ready":1,"mood":"Gone"})", JsonReading::Strict);
  EXPECT_EQ(read, (Sample{.name = "12", .coins = 7, .ready = true, .mood = Mood::Gone}));
}

TEST(RecordJson, AValueThatDoesNotFitIsSkippedOrNamed) {
  // 4294967297 is 2^32 + 1 and would turn into 1 if it were merely cut to 32 bits.
  for (const auto& [text, field] : {std::pair{R"({"coins":"many"})", "coins"},
                                    {R"({"coins":4294967297})", "coins"},
                                    {R"({"name":{}})", "name"},
                                    {R"({"mood":"Sad"})", "mood"},
                                    {R"({"lines":3})", "lines"},
                                    {R"({"seen":"soon"})", "seen"}}) {
    SCOPED_TRACE(text);
    const char* json = text;
    // Lenient reading leaves the field at its default, so coins stays 10000; strict reading throws
    // and names the field.
    EXPECT_EQ(FromJson<Sample>(json, JsonReading::Lenient), Sample());
    EXPECT_THAT([&] { FromJson<Sample>(json, JsonReading::Strict); }, ThrowsMessage<DataError>(HasSubstr(field)));
  }
}

TEST(RecordJson, KeepsAnyValueAndHonoursTheRenamedKey) {
  const std::string text = R"({"data":[1,"two",{"b":3,"a":null}],"/game/ping":42})";
  const auto loose = FromJson<Loose>(text, JsonReading::Strict);
  EXPECT_EQ(loose.ping.AsInteger(), 42);
  EXPECT_EQ(ToJson(loose), text);
}

TEST(RecordJson, RefusesMalformedAndBottomlessTextWithoutQuotingIt) {
  // The message gives the line but none of the text, which might hold a secret such as a token.
  EXPECT_THAT([] { JsonValue::Parse("{\n\"token\": secret}"); },
              ThrowsMessage<DataError>(testing::StrEq("malformed JSON in line 2")));
  // Nesting this deep must be refused before recursion can exhaust the stack.
  EXPECT_FALSE(JsonValue::TryParse(std::string(100000, '[') + std::string(100000, ']')));
  // Brackets inside a string do not count as nesting, even after an escaped quote.
  EXPECT_TRUE(JsonValue::TryParse("\"\\\"" + std::string(1000, '[') + "\""));
}

TEST(RecordWire, BytesOfEachKindOfValue) {
  // Numbers are little-endian: -2 is FE FF FF FF, and 1.0f, whose bits are 3F800000, ends in 80
  // 3F. A bool takes one byte.
  EXPECT_EQ(OnTheWire(-2, true, 1.0f), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0x80, 0x3F}));
  EXPECT_EQ(OnTheWire(std::uint16_t{1040}, Mood::Wary), (Bytes{0x10, 0x04, 10, 0, 0, 0}));
  // A string's count is in UTF-16 units, not bytes or characters: the emoji is the pair D83D DE00,
  // which makes three units with the "a".
  EXPECT_EQ(OnTheWire("", "a😀"), (Bytes{0, 0, 0, 0, 3, 0, 0, 0, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(OnTheWire(Bytes{9}), (Bytes{1, 0, 0, 0, 9}));
  // A list is its count followed by the bare fields of its elements, without names or separators.
  EXPECT_EQ(OnTheWire(std::vector<Line>{{"x", 2}}), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 'x', 0, 2, 0, 0, 0}));
}

TEST(RecordWire, AWriterStopsExactlyAtItsCap) {
  WireWriter writer(2, 1000);
  // Raw bytes go out without a count, so 1000 of them fill the cap exactly, and the refused bool
  // leaves the size unchanged.
  writer.WriteBytes(Bytes(1000));
  EXPECT_THROW(writer.Write(true), DataError);
  EXPECT_EQ(writer.View().size(), 1000u);
}

TEST(RecordWire, ACountIsCheckedBeforeAnythingIsAllocated) {
  // The counts are 2147483647 and, read as signed, -1, with a single byte behind them.
  for (const Bytes& claim : {Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 1}}) {
    EXPECT_THROW(WireReader(claim).Read<std::string>(), DataError);
    EXPECT_THROW(WireReader(claim).Read<Bytes>(), DataError);
    EXPECT_THROW(WireReader(claim).Read<std::vector<Sample>>(), DataError);
  }
}

TEST(RecordBinary, BothFormsRoundTripAndRefuseEveryTruncation) {
  Sample sample = Filled();
  // The smallest int has no positive counterpart, which makes it a good test of sign handling.
  sample.coins = std::numeric_limits<int>::min();
  const Bytes wire = OnTheWire(sample);
  const Bytes object = WriteObject(sample);

  Sample read;
  ReadObject(object, read);
  EXPECT_EQ(read, sample);
  EXPECT_EQ(WireReader(wire).Read<Sample>(), sample);

  // Starts at the empty input and stops one byte short of the full length, the only length that
  // may succeed.
  for (std::size_t size = 0; size < wire.size(); ++size) {
    EXPECT_THROW(WireReader(ByteView(wire).first(size)).Read<Sample>(), DataError);
  }
  for (std::size_t size = 0; size < object.size(); ++size) {
    EXPECT_THROW(ReadObject(ByteView(object).first(size), read), DataError);
  }
}

TEST(RecordBinary, AnObjectOfAnotherTypeOrVersionIsRefused) {
  for (const ObjectType& other : {ObjectType{"Other", 1}, ObjectType{"Sample", 2}}) {
    ObjectWriter writer;
    other.Write(writer);
    // The payload is a valid sample, so only the differing tag or version can cause the refusal.
    writer.Write(Filled());
    Sample read;
    EXPECT_THROW(ReadObject(writer.View(), read), DataError) << other.tag;
  }
}

}  // namespace
}  // namespace DravikEngine
