/*
 * Covers the small helpers for text, numbers, dates, random values and object reuse, mostly with
 * tables of inputs and expected results. The cases lie at the edges: malformed encodings, halves,
 * overflow, leap days, empty picks and recycled objects. Random results are checked by their
 * properties, such as the set of lengths, and not by exact values.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "base/date.h"
#include "base/game_tool.h"
#include "base/numbers.h"
#include "base/pool.h"
#include "base/text.h"

namespace DravikEngine {
namespace {

using testing::ElementsAre;

TEST(Text, ConvertsBetweenEncodingsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(Text::ToUtf16("aé€😀"), u"aé€😀");
  EXPECT_EQ(Text::ToUtf8(u"aé€😀"), "aé€😀");
  // In turn a stray continuation byte, an overlong slash, a cut-off sequence, an encoded surrogate
  // and a value above U+10FFFF. Each gives one replacement character, not one per byte, and the
  // "x" after it survives.
  for (const std::string bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(Text::ToUtf16(bad + "x"), u"\uFFFDx");
  }
  // Three surrogates stand without a partner: a low one first, a high one before "x", and a high
  // one at the end.
  EXPECT_EQ(Text::ToUtf8(std::u16string{0xDC00, 0xD800, 'x', 0xD800}), "\uFFFD\uFFFDx\uFFFD");
}

TEST(Text, EscapesAValueAsOneSegment) {
  EXPECT_EQ(Text::EscapeUrl("a/b?c=é ~"), "a%2Fb%3Fc%3D%C3%A9%20~");
  // Lower-case hex digits are accepted, while a percent sign without two hex digits stays as it
  // is.
  EXPECT_EQ(Text::UnescapeUrl("a%2fb%C3%A9%zz%4"), "a/bé%zz%4");
}

TEST(Text, HidesEveryQueryValueOfAnAddressAndNothingElse) {
  // A null second entry means that the message must come back unchanged. In the first case the
  // closing quote is hidden too, because a value runs on to the next "&", "#" or space.
  const std::pair<const char*, const char*> cases[] = {
      {"Unable to detect a web browser to launch 'https://p.example/thirdparty-login?token=ey.J-9&redirect=/panel'",
       "Unable to detect a web browser to launch 'https://p.example/thirdparty-login?token=***&redirect=***"},
      {"Launch failed (xdg-open http://h/a?x=1&&y#frag)", "Launch failed (xdg-open http://h/a?x=***&&***#***"},
      {"dravik://open?token=a=b&odd and /users?name=ann=x done",
       "dravik://open?token=***&*** and /users?name=*** done"},
      {"file:///s/Menu.qml:12: TypeError: Cannot read property 'x' of null", nullptr},
      {"Really? Yes.", nullptr},
      {"", nullptr},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(Text::WithoutQueryValues(message), shown ? shown : message);
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(Text::Parse(" +12 "), 12);
  EXPECT_EQ(Text::Parse<double>("-2.5"), -2.5);
  // The last entry is one more than the largest int.
  for (const char* bad : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(Text::Parse(bad)) << bad;
}

TEST(Numbers, HalvesRoundToEven) {
  // 2.5 goes down to 2 while 1.5 goes up to 2, and a value far out of range is held at INT_MAX.
  for (const auto& [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}}) {
    EXPECT_EQ(RoundToInt(value), rounded) << value;
  }
}

TEST(Date, ReadsTheUsualFormsAsUtc) {
  // Digits beyond milliseconds are cut off. In the last case 01:00 less 3:30 is 21:30 on the day
  // before, which in 2026 is 28 February.
  for (const auto& [text, utc] : {std::pair{"2024-02-29", "2024-02-29T00:00:00.000Z"},
                                  {"2026-03-01 18:30", "2026-03-01T18:30:00.000Z"},
                                  {"2026-03-01T18:30:05.123456Z", "2026-03-01T18:30:05.123Z"},
                                  {"2026-03-01T01:00:00+03:30", "2026-02-28T21:30:00.000Z"}}) {
    EXPECT_EQ(FormatDate(ParseDate(text).value()), utc);
  }
  for (const char* bad : {"", "2026-02-29", "2026-3-1", "2026-03-01T24:00", "2026-03-01T10:00 sharp"}) {
    EXPECT_FALSE(ParseDate(bad)) << bad;
  }
}

TEST(Random, ASeedRepeatsOnItsOwnThreadOnly) {
  Random::Seed(5);
  const std::uint64_t first = Random::Bits();
  Random::Seed(5);
  // The other thread neither sees this seed nor advances this thread's sequence, so the next draw
  // here still repeats the first.
  std::thread([&] { EXPECT_NE(Random::Bits(), first); }).join();
  EXPECT_EQ(Random::Bits(), first);
}

TEST(GameTool, IdsCoverTheirLengthsAndTheWholeAlphabet) {
  Random::Seed(1);
  std::set<std::size_t> lengths;
  std::set<char> characters;
  for (int i = 0; i < 500; ++i) {
    const std::string id = GameTool::GenerateRandomID(11, 15);
    lengths.insert(id.size());
    characters.insert(id.begin(), id.end());
  }
  // The upper bound is exclusive, so 15 never occurs, yet equal bounds are allowed and give that
  // length. The 62 characters match two cases of 26 letters plus ten digits.
  EXPECT_THAT(lengths, ElementsAre(11, 12, 13, 14));
  EXPECT_EQ(characters.size(), 62u);
  EXPECT_EQ(GameTool::GenerateRandomID(4, 4).size(), 4u);
}

TEST(GameTool, PicksMoveOutOfTheSourceUnlessThereIsNoChoice) {
  std::vector source{1, 2, 3, 4, 5};
  std::vector dest{9};
  // Addresses are compared: asking for all five or for none returns the source itself and leaves
  // the destination alone.
  EXPECT_EQ(&GameTool::PickXRandom(source, dest, 5), &source);
  EXPECT_EQ(&GameTool::PickXRandom(source, dest, 0), &source);
  EXPECT_THAT(dest, ElementsAre(9));

  EXPECT_EQ(&GameTool::PickXRandom(source, dest, 2), &dest);
  EXPECT_EQ(dest.size(), 2u);
  // The old 9 is gone from the destination. Putting the two picks back restores 1 to 5, so they
  // were moved and not copied.
  source.insert(source.end(), dest.begin(), dest.end());
  EXPECT_THAT(source, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

TEST(Pool, HandsOutTheLastReturnedObjectAsItWas) {
  Pool<int> pool;
  int* first = pool.Create();
  int* second = pool.Create();
  *first = 7;
  pool.Dispose(first);
  EXPECT_THAT(pool.GetAllActive(), ElementsAre(second));
  // The object comes back with its old value, so whoever creates one must set it up again.
  EXPECT_EQ(*pool.Create(), 7);
  pool.DisposeAll();
  EXPECT_EQ(pool.Count(), 0);
  // Three calls to Create needed only two objects, and disposing of them all keeps both for reuse.
  EXPECT_EQ(pool.CountCapacity(), 2);
}

TEST(ListSwap, NeverHandsOutTheListBeingRead) {
  ListSwap<int> swap;
  std::vector<int>* current = &swap.Get();
  for (int step = 0; step < 3; ++step) {
    current->push_back(step);
    std::vector<int>& next = swap.GetOther(*current);
    // The list in hand must survive the call. The third step reuses the list that once held 0 and
    // finds only its own 2 there, so a list is emptied before it is handed out.
    EXPECT_THAT(*current, ElementsAre(step));
    current = &next;
  }
}

}  // namespace
}  // namespace DravikEngine
