/*
 * Checks how panels fade, how notices and dialogs close, and how tabs switch the panels tied to
 * them. Time is moved by the loop, so the alpha after a given delay can be worked out exactly.
 */
#include <gmock/gmock.h>

#include "support/screen/screen_fixture.h"
#include "ui/notification_panel.h"
#include "ui/tab_button.h"

namespace DravikEngine::UI {
namespace {

using testing::ElementsAre;

class PanelsTest : public Testing::ScreenTest {};

TEST_F(PanelsTest, APanelStartsHiddenFadesAndTurnsBackWithoutAJump) {
  Load("Item { UIPanel { id: panel } }");
  UIPanel& panel = Find<UIPanel>("panel");
  std::string calls;
  panel.onShow.Subscribe([&] { calls += "show "; });
  panel.onHide.Subscribe([&] { calls += "hide "; });
  EXPECT_FALSE(panel.IsActive());

  panel.Show();
  loop.RunFor(0.2);
  // The fade gains 4 per second: 0.2 s gives 0.8.
  EXPECT_NEAR(panel.GetAlpha(), 0.8, 1e-4);
  EXPECT_FALSE(panel.IsFullyVisible());
  // The panel is already showing, so this raises no second "show".
  panel.SetVisible(true);
  panel.Toggle();
  loop.RunFor(0.1);
  // Toggle began hiding at 0.8, and 0.1 s took off 0.4. Showing again goes on from 0.4 instead of
  // restarting.
  panel.Show();
  EXPECT_NEAR(panel.GetAlpha(), 0.4, 1e-4);
  Settle();
  EXPECT_TRUE(panel.IsFullyVisible());

  panel.Hide(true);
  // Even an instant hide leaves the panel active until the next frame.
  EXPECT_TRUE(panel.IsActive());
  Frames();
  EXPECT_FALSE(panel.IsActive());
  EXPECT_EQ(calls, "show hide show hide ");

  // A speed this near zero means no fade: alpha is 1 at once, before any frame.
  panel.display_speed = 0.005f;
  panel.Show();
  EXPECT_EQ(panel.GetAlpha(), 1);
}

TEST_F(PanelsTest, ANoticeGoesByItselfAndADialogIsAnsweredOnce) {
  Load("Item { NotificationPanelView {} }");
  NotificationPanel& panel = *NotificationPanel::Get();
  panel.Show("Saved");
  // A plain notice is still there after 2.9 s and gone by 3.4 s.
  loop.RunFor(2.9);
  EXPECT_TRUE(IsShown("Saved"));
  loop.RunFor(0.5);
  EXPECT_FALSE(IsShown("Saved"));

  std::vector<std::string> answers;
  panel.Show(
      "Sure?", "", [&] { answers.push_back("stale"); }, [&] { answers.push_back("no"); });
  Settle();
  Click("Cancel");
  // Takes the place of the first dialog's callbacks, so "stale" is not called. Without a cancel
  // callback there is no Cancel button, and the 10 s that follow do not close it.
  panel.Show("Failed", "Try again", [&] { answers.push_back("ok"); });
  loop.RunFor(10);
  EXPECT_FALSE(IsShown("Cancel"));
  Click("OK");
  // The panel is already closing, so this click adds no second "ok".
  Click("OK");
  Settle();
  EXPECT_THAT(answers, ElementsAre("no", "ok"));
  EXPECT_FALSE(panel.IsActive());
}

TEST_F(PanelsTest, ATabShowsItsPanelAndHidesOnlyItsOwnGroups) {
  Load(R"(Row {
    Tab { text: "One"; group: "a"; ui_panel: first; quantity: count; active: true }
    Tab { id: two; text: "Two"; group: "a"; ui_panel: second }
    Tab { text: "Other"; group: "b"; ui_panel: third; active: true }
    UIPanel { id: first } UIPanel { id: second } UIPanel { id: third } Item { id: count }
  })");
  // The event is static and outlives this test; the subscription is tied to a local owner.
  Owner listener;
  TabButton* clicked = nullptr;
  TabButton::onClickAny.Subscribe(listener, [&](TabButton* tab) { clicked = tab; });
  const auto shown = [&] {
    Settle();
    return std::vector<bool>{IsShown("first"), IsShown("count"), IsShown("second"), IsShown("third")};
  };
  EXPECT_THAT(shown(), ElementsAre(true, true, false, true));
  Click("Two");
  // The count goes with its tab's panel, while "third" stays because its tab is in group "b".
  EXPECT_THAT(shown(), ElementsAre(false, false, true, true));
  EXPECT_EQ(clicked, &Find("two"));
  EXPECT_TRUE(IsShown("two/mark"));

  Load("Item {}");
  // Tabs must leave the static list when their scene is replaced.
  EXPECT_TRUE(TabButton::GetAll().empty());
}

}  // namespace
}  // namespace DravikEngine::UI
