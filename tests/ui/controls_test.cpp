/*
 * Works a sheet of basic controls through simulated pointer and keyboard input, and checks the
 * events and positions that result. The fixture finds a control by its id or its visible text, and
 * refuses with an exception a click that a player could not make.
 */
#include <gmock/gmock.h>

#include "support/screen/screen_fixture.h"
#include "ui/notification_panel.h"

namespace DravikEngine::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ControlsTest : public Testing::ScreenTest {
 protected:
  void SetUp() override { Load(Testing::ReadWholeFile(Testing::SourceDir() / "tests/ui/widget_sheet.qml")); }
};

TEST_F(ControlsTest, AnswerThePointerAndTheKeysAtAnyWindowSize) {
  Settle();
  Screenshot("widgets");
  // The gestures come after the resize, so they must land correctly in a 4:3 window too.
  Resize(1024, 768);

  std::vector<std::string> events;
  Find<Button>("play").onClick.Subscribe([&] { events.push_back("click"); });
  Find<Toggle>("owned").onValueChanged.Subscribe([&](bool on) { events.push_back(on ? "on" : "off"); });
  Find<Input>("user").onSubmit.Subscribe([&] { events.push_back(TextOf("user")); });
  Find<Dropdown>("order").onValueChanged.Subscribe([&](int index) { events.push_back(std::to_string(index)); });
  Find<Slider>("volume").onRelease.Subscribe([&] { events.push_back("released"); });

  Click("play");
  Click("owned");
  Type("user", "someone");
  // Replaces the first text instead of adding to it. Only Return submits, so just "Zoë" is
  // recorded.
  Type("user", "Zoë");
  PressKey(Key::Return);
  Choose("order", "Health");
  // The drag goes beyond the track's end, where the value stops at 100.
  Drag("volume", CentreOf("volume") + Vec2{400, 0});

  EXPECT_THAT(events, ElementsAre("click", "off", "Zoë", "2", "released"));
  EXPECT_EQ(Find<Slider>("volume").Value(), 100);
  EXPECT_FALSE(IsShown("dropdown_options"));
  Click("order");
  Screenshot("widgets_4x3");
}

TEST_F(ControlsTest, ListScrollsByWheelAndByDrag) {
  const float top = CentreOf("Row 5").y;
  Hover("Row 4");
  Wheel(-1);
  // One wheel notch moves the rows by 120.
  EXPECT_EQ(CentreOf("Row 5").y, top - 120);
  Drag("Row 5", CentreOf("Row 5") - Vec2{0, 300});
  // Counted from the position before the wheel: 120 and 300 would make 420, and the check asks
  // only for more than 250.
  EXPECT_LT(CentreOf("Row 5").y, top - 250);
  Find<ScrollList>("list").ScrollToTop();
  Settle();
  EXPECT_EQ(CentreOf("Row 5").y, top);
  Click("Row 20");
}

TEST_F(ControlsTest, WhatAPlayerCannotPressIsRefused) {
  EXPECT_THAT([&] { Click("locked"); }, ThrowsMessage<std::runtime_error>(HasSubstr("disabled")));
  EXPECT_THAT([&] { Click("ok"); }, ThrowsMessage<std::runtime_error>(HasSubstr("hidden")));
  Click("Shop");
  NotificationPanel::Get()->Show("Deck Save Failed!", "The server could not be reached.", {}, [] {});
  Settle();
  Screenshot("dialog");
  // The button itself is enabled and visible; the open dialog lies over it.
  EXPECT_THAT([&] { Click("play"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered")));
}

}  // namespace
}  // namespace DravikEngine::UI
