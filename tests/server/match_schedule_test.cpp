// A match that has nothing to do sleeps, and its timers still end in the frame in which they would have ended had it
// been ticked in every frame.
#include <gmock/gmock.h>

#include "net/messages.h"
#include "support/server/server_fixture.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sleeping : public ServerTest {
 protected:
  void SetUp() override {
    StartServer();
    StartMatch();
  }

  static Server::ServerManager& Manager() { return *Server::ServerManager::Get(); }

  // The frames in which a timer of `seconds` ends when each frame counts it down, and when each counts it up until
  // it is past.
  float Frame() const { return static_cast<float>(loop.frame_time); }
  int FramesToRunOut(float seconds) const {
    int frames = 0;
    for (float left = seconds; left > 0; left -= Frame()) ++frames;
    return frames;
  }
  int FramesToPass(float seconds) const {
    int frames = 0;
    for (float sum = 0; !(sum > seconds); sum += Frame()) ++frames;
    return frames;
  }

  // Frames until `done`, looking only from the outside, so that nothing wakes the match.
  int FramesUntil(const std::function<bool()>& done, int most) {
    for (int frames = 1; frames <= most; ++frames) {
      loop.StepFrame();
      if (done()) return frames;
      if (frames == most / 4) EXPECT_EQ(Manager().CountAwakeGames(), 0);
    }
    return -1;
  }
};

TEST_F(Sleeping, ATurnEndsInTheFrameItWouldEndIn) {
  ann->Command(GameAction::EndTurn);
  loop.RunFor(3);
  const int frames = FramesToRunOut(Match().turn_timer);
  bob->inbox.clear();

  // The notice reaches the client one frame after it was sent.
  const int taken = FramesUntil([&] { return bob->Count(GameAction::NewTurn) > 0; }, 2 * frames);
  EXPECT_NEAR(taken, frames + 1, 1);
  EXPECT_THAT(bob->Received<int>(GameAction::NewTurn), ElementsAre(0));
}

TEST_F(Sleeping, AnEndedMatchIsDroppedInTheFrameItWouldBeDroppedIn) {
  Owner subscriber;
  std::optional<std::uint64_t> dropped;
  Manager().onMatchDropped.Subscribe(subscriber, [&](const std::string&) { dropped = loop.Frame(); });
  ann->Command(GameAction::Resign);
  loop.StepFrame();  // The resignation comes in before this frame, which is the first to count the time since.
  const std::uint64_t first = loop.Frame();

  const int frames = FramesToPass(Server::GameServer::game_expire_time);
  ASSERT_GT(FramesUntil([&] { return dropped.has_value(); }, 2 * frames), 0);
  EXPECT_NEAR(static_cast<double>(*dropped), static_cast<double>(first + frames - 1), 1);
  EXPECT_EQ(ann->Count(GameAction::GameEnd), 1);
  EXPECT_FALSE(FindMatch(kMatch));
}

TEST_F(Sleeping, ARemovedMatchLeavesNoTraceAndTheOthersStayInOrder) {
  Join("cid", "second");
  Join("dan", "third");
  EXPECT_EQ(Manager().CountAwakeGames(), 0);
  Manager().RemoveGame("second");
  Join("eve", "fourth");
  Manager().RemoveGame(kMatch);  // A started match, asleep.
  loop.RunFor(1);

  const std::vector<std::string> lines = Manager().Describe();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("match third:"));
  EXPECT_THAT(lines[1], HasSubstr("match fourth:"));
  EXPECT_EQ(Manager().CountGames(), 2);
}

TEST_F(Sleeping, ALookAtTheMatchesShowsTheirTimersAsTheyStand) {
  bob->Disconnect();
  loop.RunFor(15 + 4);
  EXPECT_EQ(Manager().CountAwakeGames(), 0);
  EXPECT_THAT(Manager().Describe(), ElementsAre(HasSubstr("win_expiration 4.")));
}

}  // namespace
}  // namespace DravikEngine::Testing
