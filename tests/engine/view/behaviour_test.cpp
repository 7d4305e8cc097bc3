/*
 * Loads small QML scenes into a window, plays input or frames into them, and checks what the
 * behaviours in them were told and where their nodes lie. Probes write into one static list, which
 * Notes() hands over and empties, so each check covers the time since the one before. Positions
 * are compared in world units as well as in pixels of the picture.
 */
#include <gmock/gmock.h>

#include <QQuickWindow>

#include "engine/view/probe/probe.h"
#include "engine/view/screen.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine::Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class BehaviourTest : public ScreenTest {
 protected:
  // The list is static and outlives the fixture, so what an earlier test left in it is dropped
  // first.
  BehaviourTest() { Probe::notes.clear(); }
  static std::vector<std::string> Notes() { return std::exchange(Probe::notes, {}); }
};

TEST_F(BehaviourTest, IsCreatedWhenAllIsWiredAndGetsFramesWhileVisible) {
  // The first probe can name c, which stands later in the text, so links are set before the first
  // OnCreate. Hidden b is created as well; it is only its frames that wait until the group is
  // shown.
  Load(R"(Probe { name: "a"; other: c
    Item { id: group; visible: false; Probe { id: b; name: "b" } }
    Probe { id: c; name: "c"; Button { id: go; onClicked: c.Note("clicked") } }
  })");
  Click("go");
  EXPECT_THAT(Notes(), ElementsAre("a created with c", "b created", "c created", "c clicked"));
  EXPECT_EQ(Find<Probe>("b").frames, 0);
  Find("group").SetActive(true);
  Frames(2);
  EXPECT_EQ(Find<Probe>("b").frames, 2);

  Load("Item {}");
  EXPECT_THAT(Notes(), ElementsAre("a removed", "b removed", "c removed"));
}

TEST_F(BehaviourTest, WrongWiringIsAnErrorThatNamesEveryFault) {
  EXPECT_THAT([&] { Load("Item { Wired { id: menu; buttons: [text]; Label { id: text } } }"); },
              testing::ThrowsMessage<SceneError>(AllOf(HasSubstr("Wired 'menu': label is not wired"),
                                                       HasSubstr("buttons is not a Button"), HasSubstr("line"))));
}

TEST_F(BehaviourTest, ATemplatesInstanceEndsWithAllInItAtTheEndOfTheFrame) {
  Load(R"(Wired { id: list; label: text; Label { id: text }
    line: Probe { name: "row"; width: parent.width; Probe { name: "cell"; width: parent.width; Button { id: drop } } }
  })");
  Wired& list = Find<Wired>("list");
  const Ref<Probe> row = list.line.Instantiate(list);
  // Destroy leaves all in place until the frame ends, so the button survives its own click
  // handler. The second call must add nothing: each removal is noted once.
  const Ref<Node> button = &Find("drop");
  Find<Button>("drop").onClick.Subscribe([&] {
    row->Destroy();
    row->Destroy();
    EXPECT_TRUE(button);
  });
  Click("drop");
  EXPECT_FALSE(row || button);
  EXPECT_THAT(Notes(), ElementsAre("row created", "cell created", "row removed", "cell removed"));

  list.label->DestroyAfter(1);
  // This Probe has no name, so its notes begin with the blank that Note() puts after the name.
  AddBehaviour<Probe>(*list.label);
  loop.RunFor(1.1);
  EXPECT_FALSE(list.label);
  EXPECT_THAT(Notes(), ElementsAre(" created", " removed"));
}

TEST_F(BehaviourTest, APersistentItemOutlivesScenes) {
  const Ref<Node> cover = Stage::Get().AddPersistent("BlackPanelView");
  Load("Item {}");
  Load("Item {}");
  EXPECT_TRUE(cover);
  EXPECT_EQ(Instantiate("NoSuchEffect", Screen::Scene()), nullptr);
}

TEST_F(BehaviourTest, CollidersHearThePointerDuringADragButNotThroughACover) {
  Load(R"(Item {
    Layer { name: "World"
      Probe { id: a; name: "a"; collider: true; width: 200; height: 200 }
      Probe { id: b; name: "b"; collider: true; x: 800; width: 200; height: 200 }
    }
    Layer { id: cover; name: "UI"; visible: false; anchors.fill: parent; Blocker {} }
  })");
  Notes();
  // The release goes to a, where the press began, although the pointer is over b by then.
  Drag("a", "b");
  EXPECT_THAT(Notes(), ElementsAre("a entered", "a down", "a left", "b entered", "a up"));
  EXPECT_TRUE(Pointer::WasReleased());
  EXPECT_FALSE(Pointer::IsOverUI());

  Find("cover").SetActive(true);
  Frames();
  EXPECT_FALSE(Pointer::WasReleased());
  // The cover takes the press: b hears that the pointer left it, but no "down".
  Press();
  EXPECT_THAT(Notes(), ElementsAre("b left"));
  EXPECT_TRUE(Pointer::IsOverUI() && Pointer::IsOverLayer("UI") && Pointer::WasPressed());
  Wheel(-2);
  EXPECT_EQ(Pointer::Wheel(), -2);
  PressKey(Key::Escape);
  EXPECT_TRUE(Keyboard::WasPressed(Key::Escape));
  EXPECT_EQ(Pointer::Wheel(), 0);
}

TEST_F(BehaviourTest, ThePictureIsBoxedAndWorldPointsHoldAtEverySize) {
  Load("Item { Item { x: 50; scale: 2; rotation: 30; Item { id: card; width: 100; height: 140 } } }");
  // A window wider than 16:9 gets bars at the sides: 1800 by 900 leaves a picture of 1600 by 900,
  // with 100 on each side. One taller than 16:10 gets them above and below: 1280 by 960 leaves
  // 1280 by 800, with 80 on each side.
  const std::pair<QSize, QRectF> kCases[] = {
      {{960, 540}, {0, 0, 960, 540}}, {{1800, 900}, {100, 0, 1600, 900}}, {{1280, 960}, {0, 80, 1280, 800}}};
  for (const auto& [window, picture] : kCases) {
    Resize(window.width(), window.height());
    QQuickItem& scene = Screen::Scene().Item();
    EXPECT_EQ(scene.mapRectToScene(scene.boundingRect()).toRect(), picture);
    // A world unit is 100 units of the picture, counted from its centre with y upwards, so (2.5,
    // 1) lies 250 to the right and 100 up. The parent's offset, scale and rotation have to be
    // undone to get there.
    Find("card").SetWorldPosition({2.5, 1});
    MoveTo(CentreOf("card"));
    EXPECT_LT(Distance(Pointer::Position(), Screen::Size() / 2 + Vec2{250, -100}), 0.01);
    EXPECT_TRUE(Pointer::IsOver(Find("card")));
  }
}

TEST_F(BehaviourTest, ANodeTurnsAndTiltsAboutItsCentre) {
  Load("Item { Item { id: card; width: 200; height: 20 } }");
  Node& card = Find("card");
  card.SetPosition({100, 200});
  card.SetRotation(45);
  // The point is about 0.71 world units from the centre along the diagonal, inside the card's half
  // length of 1 when it is turned by 45 degrees.
  EXPECT_TRUE(card.ContainsWorldPoint({1.5, 2.5}));
  card.SetRotation(0);
  // Tilted by 60 degrees, the half width of 1 shrinks to cos 60 = 0.5, so the edge is near x =
  // 1.5, between the two points tested.
  card.SetTilt({0, 60});
  EXPECT_LT(Distance(card.WorldPosition(), {1, 2}), 1e-4);
  EXPECT_TRUE(card.ContainsWorldPoint({1.4, 2}));
  EXPECT_FALSE(card.ContainsWorldPoint({1.6, 2}));
}

TEST_F(BehaviourTest, AnimationsFollowTheLoopsClock) {
  Load(R"(Item { Item { id: mover }
    TriggerAnimator { id: animator
      SequentialAnimation { objectName: "play"
        PauseAnimation { duration: 10000 }
        NumberAnimation { target: mover; property: "x"; from: 0; to: 1000; duration: 10000 }
      }
    }
  })");
  Find<TriggerAnimator>("animator").SetTrigger("play");
  // Ten seconds go to the pause and five to a movement of ten, so the item is halfway, at 500.
  loop.RunFor(15);
  EXPECT_NEAR(Find("mover").Item().x(), 500, 5);
}

}  // namespace
}  // namespace DravikEngine::Testing
