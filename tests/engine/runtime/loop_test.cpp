/*
 * Steps a loop by hand and compares the words that components and routines leave behind, or the
 * numbers of the frames they ran in, with the expected order. Each Witness appends to a string
 * that the fixture owns, and Calls() hands that string over and empties it, so a check sees what
 * happened since the one before.
 */
#include <gmock/gmock.h>

#include "engine/runtime/time_tool.h"
#include "support/log_capture.h"
#include "support/test_loop.h"

namespace DravikEngine {
namespace {

using testing::ElementsAre;

// Writes down each call that it gets.
class Witness : public Component, public Singleton<Witness>, public Listed<Witness> {
 public:
  explicit Witness(std::string& calls) : calls_(calls) {}

  Task<int> Answer(double after) {
    co_await WaitSeconds(after);
    calls_ += "answer ";
    co_return 42;
  }

  std::function<void()> each_frame;

 private:
  void OnCreate() override {
    BecomeInstance();
    Enlist();
    calls_ += "create ";
  }
  void OnActivate() override { calls_ += "on "; }
  void OnBegin() override { calls_ += "begin "; }
  void OnFrame() override {
    if (each_frame) each_frame();
  }
  void OnDeactivate() override { calls_ += "off "; }
  void OnRemove() override { calls_ += "remove "; }

  std::string& calls_;
};

class LoopTest : public testing::Test {
 protected:
  std::string Calls() { return std::exchange(calls, ""); }

  // Members are destroyed in reverse order, so the loop goes first, while the strings and the log
  // that its objects may still write to exist.
  std::string calls;
  std::string kept_calls;
  Testing::LogCapture log;
  Testing::TestLoop loop;
};

TEST_F(LoopTest, AComponentBeginsOnceActiveAndGoesAtTheEndOfTheFrame) {
  Witness& witness = loop.Spawn<Witness>(calls);
  witness.each_frame = [&] { calls += "frame "; };
  witness.SetComponentActive(false);
  loop.StepFrame();
  EXPECT_EQ(Calls(), "create on off ");

  witness.SetComponentActive(true);
  loop.StepFrame();
  loop.StepFrame();
  EXPECT_EQ(Calls(), "on begin frame frame ");

  witness.each_frame = [&] {
    // The running lambda is stored in the Witness itself, so an immediate removal would destroy it
    // in mid-call. The trail shows the delay: "last" comes before "off" and "remove".
    witness.Remove();
    calls += "last ";
  };
  loop.StepFrame();
  EXPECT_EQ(Calls(), "last off remove ");
  EXPECT_EQ(Witness::Get(), nullptr);
  EXPECT_THAT(Witness::GetAll(), testing::IsEmpty());
}

TEST_F(LoopTest, ASceneChangeEndsAllButTheKept) {
  loop.AddScene("First", [&] {
    loop.Spawn<Witness>(calls);
    loop.Spawn<Witness>(kept_calls).KeepAcrossScenes();
    calls += "built ";
  });
  loop.AddScene("Second", [&] { calls += "second "; });
  loop.LoadScene(0);
  loop.RunFor(0.1);
  EXPECT_EQ(Calls(), "built create on begin ");

  SceneNav::GoTo("Nowhere");
  loop.StepFrame();
  EXPECT_EQ(loop.SceneName(), "First");
  EXPECT_THAT(log.Problems(), ElementsAre(testing::HasSubstr("Nowhere")));

  // This timer would be due within the two seconds below, but it ends with First. The one started
  // in Second does fire.
  TimeTool::WaitFor(1, [&] { calls += "never "; });
  SceneNav::GoTo("Second");
  loop.RunFor(2);
  EXPECT_EQ(Calls(), "off remove second ");
  EXPECT_EQ(kept_calls, "create on begin ");

  TimeTool::WaitFor(0.5, [&] { calls += "timed "; });
  loop.RunFor(2);
  EXPECT_EQ(Calls(), "timed ");
}

TEST_F(LoopTest, WaitsEndInTheirFrame) {
  loop.frame_time = 0.1;
  std::vector<std::uint64_t> frames;
  const auto note = [&] { frames.push_back(loop.Frame()); };
  // At 0.1 seconds a frame, 0.3 is frame 3, and each further second adds ten frames: 13 and 23.
  // The single wait adds frame 5. Without the stop at frame 25, the last run would add 33 and 43.
  const Routine repeating = loop.Start(Repeat(0.3, 1, note));
  TimeTool::WaitUntil([&] { return loop.Frame() >= 5; }, note);
  loop.RunFor(2.5);
  repeating.Stop();
  loop.RunFor(2);
  EXPECT_THAT(frames, ElementsAre(3, 5, 13, 23));
}

TEST_F(LoopTest, ARoutineEndsWithItsOwnerOrWithAnObjectThatItAwaits) {
  for (const bool owner_goes : {true, false}) {
    Witness& owner = loop.Spawn<Witness>(calls);
    Witness& asked = loop.Spawn<Witness>(calls);
    const auto held = std::make_shared<int>();
    // The closure holds a second reference to held, so a count of 1 at the end shows that it was
    // destroyed and not just left suspended.
    const Routine routine = owner.Start([&, held]() -> Task<> { *held = co_await asked.Answer(1); });
    loop.RunFor(0.5);
    EXPECT_TRUE(routine.IsRunning());

    (owner_goes ? owner : asked).Remove();
    loop.RunFor(1);
    EXPECT_THAT(Calls(), testing::Not(testing::HasSubstr("answer")));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(held.use_count(), 1);
  }
}

TEST_F(LoopTest, ARoutineThatEndsItsOwnOwnerGoesNoFurtherThanItsNextWait) {
  auto owner = std::make_unique<Owner>();
  const auto inner = [&]() -> Task<> {
    // This wait lets Start return before the owner is destroyed. The inner task then runs to its
    // end, but the outer one is not resumed.
    co_await NextFrame();
    owner.reset();
    calls += "inner ";
  };
  owner->Start([&]() -> Task<> {
    co_await inner();
    calls += "outer ";
  });
  loop.RunFor(1);
  EXPECT_EQ(calls, "inner ");
}

TEST_F(LoopTest, TasksPassOnResultsAndFailures) {
  EXPECT_EQ(loop.Await(loop.Spawn<Witness>(calls).Answer(300), 301), 42);

  const auto one = []() -> Task<int> { co_return 1; };
  const auto sum = [&]() -> Task<int> {
    int total = 0;
    // Each one() ends without a wait, so an await that left a stack frame behind would exhaust the
    // stack here.
    for (int i = 0; i < 200000; ++i) total += co_await one();
    co_return total;
  };
  EXPECT_EQ(loop.Await(sum()), 200000);

  loop.Start([]() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("out of cheese");
  });
  loop.StepFrame();
  EXPECT_THAT(log.Problems(), ElementsAre(testing::HasSubstr("out of cheese")));
}

}  // namespace
}  // namespace DravikEngine
