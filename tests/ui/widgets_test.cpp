/*
 * Exercises the composite widgets: selectors, dropdowns, sliders, icon buttons, tooltips and value
 * displays. Each test loads its own small scene, changes it by input or by code, and reads the
 * result from the scene or from recorded events. The event lists matter for what is absent too,
 * since they show which changes by code stay silent.
 */
#include <gmock/gmock.h>

#include "support/screen/screen_fixture.h"
#include "ui/dropdown_value.h"
#include "ui/hover_text.h"
#include "ui/icon_bar.h"
#include "ui/icon_button.h"
#include "ui/number_selector.h"
#include "ui/option_selector.h"
#include "ui/slider_drag.h"

namespace DravikEngine::UI {
namespace {

using testing::ElementsAre;

class WidgetsTest : public Testing::ScreenTest {};

TEST_F(WidgetsTest, OptionSelectorsWrapAndALockedOneObeysOnlyCode) {
  Load(R"(Column {
    OptionSelectorView { id: words; options: [{value: "a", title: "A"}, {value: "b", title: "B"}, {value: "c", title: "C"}] }
    OptionSelectorIntView { id: numbers; options: [{value: 5}, {value: 9, title: "Nine"}] }
    OptionSelectorImageView { id: none }
  })");
  // Going back from the first option wraps to the last, and going on from there returns to "A".
  Click("words/less");
  EXPECT_EQ(Find<OptionSelector>("words").GetSelectedValue(), "c");
  Click("words/more");
  EXPECT_EQ(TextOf("words/value"), "A");
  // With no options there is nothing to wrap around; the click must simply do no harm.
  Click("none/more");

  auto& numbers = Find<OptionSelectorInt>("numbers");
  int changes = 0;
  numbers.onChange.Subscribe([&] { ++changes; });
  Click("numbers/more");
  EXPECT_EQ(TextOf("numbers/value"), "Nine");
  numbers.SetLocked(true);
  // Calls the handler directly, to show that the lock holds there and not just in the button.
  numbers.OnClickLeft();
  EXPECT_EQ(numbers.GetSelectedValue(), 9);
  numbers.SetValue(5);
  EXPECT_EQ(TextOf("numbers/value"), "5");
  // Only the click before the lock counted: neither the refused one nor SetValue raises onChange.
  EXPECT_EQ(changes, 1);
}

TEST_F(WidgetsTest, ANumberStaysInItsRange) {
  Load("Item { NumberSelectorView { id: number; value_max: 2 } }");
  auto& number = Find<NumberSelector>("number");
  std::vector<int> values;
  number.onChange.Subscribe([&] { values.push_back(number.value); });
  for (const char* button : {"less", "more", "more", "more"}) Click(button);
  // Clicks at either end still report, with the value held: "less" at 0 gives 0, and the third
  // "more" gives 2 again.
  EXPECT_THAT(values, ElementsAre(0, 1, 2, 2));
  // The minimum is now above the maximum of 2, and the minimum wins: setting 0 shows 7.
  number.SetMin(7);
  number.SetValue(0);
  EXPECT_EQ(TextOf("value"), "7");
}

TEST_F(WidgetsTest, ADropdownReportsIdsAndASliderItsDrag) {
  Load("Column { DropdownValueView { id: decks } SliderDragView { id: volume } }");
  std::vector<std::string> events;
  auto& decks = Find<DropdownValue>("decks");
  decks.onValueChanged.Subscribe([&](int, const std::string& id) { events.push_back(id); });
  for (const std::string id : {"a", "b", "c"}) decks.AddOption(id, "Deck " + id);
  Choose("decks", "Deck b");
  // An unknown id keeps the selection and raises nothing, whereas setting "c" does raise an event.
  decks.SetValue("unknown");
  EXPECT_EQ(decks.GetSelectedText(), "Deck b");
  decks.SetValue("c");
  // Clears the selected value as well, again without an event.
  decks.ClearOptions();
  EXPECT_EQ(decks.GetSelectedValue(), "");

  auto& volume = Find<SliderDrag>("volume");
  volume.SetMaxValue(100);
  volume.onStartDrag.Subscribe([&] { events.push_back("start"); });
  volume.onEndDrag.Subscribe([&] { events.push_back(std::to_string(RoundToInt(volume.value()))); });
  // A plain click counts as a whole drag, start and end. It lands in the middle, so the value is
  // 50 of 100.
  Click("volume");
  EXPECT_THAT(events, ElementsAre("b", "c", "start", "50"));
}

TEST_F(WidgetsTest, AtMostOneIconButtonOfAGroupIsActive) {
  Load(R"(Row {
    IconButtonView { id: all; group: "g"; on_if_all_off: true }
    IconButtonView { id: one; group: "g" }
    IconButtonView { id: two; group: "g" }
  })");
  const auto lit = [&] { return std::vector<bool>{IsShown("all/ring"), IsShown("one/ring"), IsShown("two/ring")}; };
  // Nothing was clicked yet: on_if_all_off lights this button while the others of its group are
  // off.
  EXPECT_THAT(lit(), ElementsAre(true, false, false));
  Click("one");
  Click("two");
  EXPECT_THAT(lit(), ElementsAre(false, false, true));
  // A second click on the lit button turns it off, and the fallback lights up again.
  Click("two");
  EXPECT_THAT(lit(), ElementsAre(true, false, false));
  // True although the ring of "all" is showing, so the fallback does not count as a button that is
  // on.
  EXPECT_TRUE(IconButton::IsAllOff("g"));
}

TEST_F(WidgetsTest, ATooltipOpensAfterItsDelayTowardTheCentreAndGoesWithItsTarget) {
  Load(R"(Item {
    Button { id: west; x: 100; y: 10; HoverTargetUI { anchors.fill: parent; text: "<b>Hero Power:</b> West" } }
    Button { id: east; x: 1700; y: 500; HoverTargetUI { anchors.fill: parent; text: "East" } }
    Button { id: named; x: 100; y: 900; HoverTargetUI { anchors.fill: parent; text: "<b>Ann</b>"; markup: false } }
  })");
  Hover("west");
  loop.RunFor(0.4);
  // The pointer has rested for 0.4 s, still less than the delay.
  EXPECT_FALSE(ShowsText("West"));
  Settle();
  Screenshot("tooltip");
  // "west" is near the left edge, so its box opens to the right; the box of "east" opens to the
  // left.
  EXPECT_GT(CentreOf("<b>Hero Power:</b> West").x, CentreOf("west").x);
  // Moves the pointer onto "east", which then opens its tooltip as hovering would.
  Click("east");
  loop.RunFor(1);
  EXPECT_LT(CentreOf("East").x, CentreOf("east").x);
  // The pointer has not moved, so the box must notice by itself that its target is gone.
  Find("east").Destroy();
  Settle();
  EXPECT_FALSE(ShowsText("East"));

  // One box serves both kinds: a target of plain text shows its markup as it stands, and the next one has it again.
  const QQuickItem& words = HoverTextBox::Get()->text1->Item();
  Hover("named");
  Settle();
  EXPECT_EQ(words.property("text").toString(), "<b>Ann</b>");
  EXPECT_EQ(words.property("textFormat").toInt(), Qt::PlainText);
  Hover("west");
  Settle();
  EXPECT_NE(words.property("textFormat").toInt(), Qt::PlainText);
  EXPECT_FALSE(words.property("text").toString().contains("<b>Ann"));
}

TEST_F(WidgetsTest, IconsAndBarsFollowTheirValues) {
  Load(R"(Item {
    IconBarView { id: bar; count: 5; value: 2; sprite_full: "art/ui/star.svg" }
    IconValue { id: die; image: face; value: 1; values: ["art/ui/die_1.svg", "art/ui/die_2.svg"]; Picture { id: face } }
    ProgressBarView { id: progress; value: 1; value_max: 4 }
    DeviceVisibility { id: desktop_only; mobile: false }
    MobileResizeUI { id: moved; x: 100; y: 100; position_offset: Qt.point(10, 20); size: 2 }
  })");
  IconBar& bar = Find<IconBar>("bar");
  const auto icons = [&] {
    Frames();
    std::string row;
    // One character for each icon: a space when inactive, "*" when it has the full picture, "o"
    // otherwise.
    for (const Picture* icon : bar.icons)
      row += !icon->IsActive() ? ' ' : icon->Source() == bar.sprite_full ? '*' : 'o';
    return row;
  };
  EXPECT_EQ(icons(), "**oo ");
  // More than the five icons can show; the bar simply fills.
  bar.value = 9;
  Find<IconValue>("die").value = 2;
  EXPECT_EQ(icons(), "*****");
  // Values count from 1, so 2 picks the second picture. The call to icons() above ran the frames
  // that this needs.
  EXPECT_EQ(Find<Picture>("die/face").Source(), "art/ui/die_2.svg");
  // 1 of 4 is exactly 0.25 as a float, so comparing for equality is sound.
  EXPECT_EQ(Find<Picture>("progress/bar").FillAmount(), 0.25f);
  // Hidden because the test's scene counts as mobile, which is also why the offset below takes
  // effect.
  EXPECT_FALSE(IsShown("desktop_only"));
  // From (100, 100) with an offset of (10, 20): x grows to 110, but y falls to 80, since a
  // positive y offset moves up.
  EXPECT_EQ(Find("moved").Item().position(), QPointF(110, 80));
}

}  // namespace
}  // namespace DravikEngine::UI
