/*
 * Lets named tasks compete for a limited number of turns and checks the order in which they start
 * and end. Use() takes a turn, writes "name+", holds the turn for some seconds and writes "name-",
 * so one string shows who ran when.
 */
#include "engine/runtime/turns.h"

#include <gtest/gtest.h>

#include "engine/runtime/wait.h"
#include "support/log_capture.h"
#include "support/test_loop.h"

namespace DravikEngine {
namespace {

using Priority = Turns::Priority;

class TurnsTest : public testing::Test {
 protected:
  // Takes a turn, notes it, and holds it for `seconds`.
  Task<> Use(Turns& turns, std::string name, Priority priority, double seconds = 1) {
    // The local Turn gives its place back when the coroutine's frame is destroyed, be it at the
    // end or by a stop in the middle of the wait.
    const Turns::Turn turn = co_await turns.Take(priority);
    together = std::max(together, turns.Running());
    calls += name + "+ ";
    co_await WaitSeconds(seconds);
    calls += name + "- ";
  }

  std::string calls;
  int together = 0;
  Testing::LogCapture log;
  Testing::TestLoop loop;
};

TEST_F(TurnsTest, LetsSoManyThroughInTheOrderAskedAndHighBeforeLow) {
  Turns turns(2);
  for (const char* name : {"a", "b", "c", "d"}) loop.Start(Use(turns, name, Priority::Low));
  loop.Start(Use(turns, "X", Priority::High));
  EXPECT_EQ(calls, "a+ b+ ") << "a free turn is taken at once";
  EXPECT_EQ(turns.Waiting(), 3);

  // When a and b end after one second, X goes first although it asked last, then c. Only when
  // those two end does d get its turn.
  loop.RunFor(4);
  EXPECT_EQ(calls, "a+ b+ a- b- X+ c+ X- c- d+ d- ");
  EXPECT_EQ(together, 2);
  EXPECT_EQ(turns.Running(), 0);
  EXPECT_EQ(turns.Waiting(), 0);
}

TEST_F(TurnsTest, ATurnPassedOnLetsTheNextThroughAtOnce) {
  Turns turns(1);
  const auto pass_on = [&]() -> Task<> {
    Turns::Turn turn = co_await turns.Take();
    co_await NextFrame();
    // PassOn runs the next task up to its first wait before it returns. The Turn is still in scope
    // afterwards and must not give its place back twice.
    turn.PassOn();
    calls += "passed ";
  };
  loop.Start(pass_on());
  loop.Start(Use(turns, "next", Priority::High));
  loop.StepFrame();
  EXPECT_EQ(calls, "next+ passed ") << "in the same frame, before the first goes on";
  loop.RunFor(2);
  EXPECT_EQ(calls, "next+ passed next- ");
  EXPECT_EQ(turns.Running(), 0);
}

// However a task goes, its turn or its place goes to the next, and the turns may end before the tasks do.
TEST_F(TurnsTest, ATaskThatGoesPassesOnItsTurnOrItsPlace) {
  auto turns = std::make_unique<Turns>(1);
  Owner holder, queued, given;
  holder.Start(Use(*turns, "holder", Priority::Low, 100));
  queued.Start(Use(*turns, "queued", Priority::Low));
  given.Start(Use(*turns, "given", Priority::High));
  loop.Start(Use(*turns, "last", Priority::Low));
  loop.StepFrame();
  EXPECT_EQ(turns->Waiting(), 3);

  queued.StopRoutines();
  EXPECT_EQ(turns->Waiting(), 2);
  // This gives the turn to "given" but, unlike PassOn, does not run it at once, so "given+" is
  // missing from the trail.
  holder.StopRoutines();
  EXPECT_EQ(turns->Waiting(), 1) << "the high one is let through";
  given.StopRoutines();
  EXPECT_EQ(turns->Waiting(), 0) << "before it could go on";
  EXPECT_EQ(turns->Running(), 1);

  // Use() reads turns.Running() right after its await, so "last" has to resume in this step,
  // before the Turns object is destroyed.
  loop.StepFrame();
  turns.reset();
  loop.RunFor(2);
  EXPECT_EQ(calls, "holder+ last+ last- ");
}

}  // namespace
}  // namespace DravikEngine
