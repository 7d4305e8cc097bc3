// dravik-load's report and exit status: the figures of its processes merged, and a run that lost a match or was cut
// short never passing for a good one.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

#include "apps/load/figures.h"
#include "base/json_value.h"
#include "base/text.h"
#include "support/io/child_process.h"
#include "support/io/io_fixture.h"
#include "support/io/lagging_relay.h"
#include "support/io/loopback.h"

namespace DravikEngine::Testing {
namespace {

using namespace std::chrono_literals;
using Load::Clock;
using Load::Tally;
using Load::WaveReport;

TEST(LoadFigures, OneWaveCountsEveryProcessAndTakesPercentilesOverAllReplies) {
  Tally first{.commands = 4, .matches_finished = 1, .reply_ms = {4, 1, 3, 2}, .rubbish = 2};
  Tally second{.commands = 2,
               .matches_lost = 1,
               .reply_ms = {100},
               .drop_outs = 1,
               .cut_off = 1,
               .seats_regained = 3,
               .cut_by_blink = 2,
               .regained_after_blink = 2};

  const WaveReport wave = WaveReport::Of({first, second, Tally()});
  EXPECT_EQ(wave.commands, 6);
  EXPECT_EQ(wave.replies_timed, 5);
  EXPECT_EQ(wave.reply_p50_ms, 3);  // Of 1, 2, 3, 4 and 100; not a mean of each process's median.
  EXPECT_EQ(wave.reply_p99_ms, 100);
  EXPECT_EQ(wave.reply_max_ms, 100);
  EXPECT_EQ(std::tuple(wave.matches_finished, wave.matches_lost, wave.rubbish, wave.drop_outs, wave.cut_off,
                       wave.seats_regained, wave.cut_by_blink, wave.regained_after_blink),
            std::tuple(1, 1, 2, 1, 1, 3, 2, 2));
  EXPECT_EQ(WaveReport::Of({}).reply_p99_ms, 0);
}

TEST(LoadFigures, OnlyRepliesToTheWindowsOwnCommandsAreTimed) {
  Tally tally;
  const Clock::time_point began = Clock::now();
  tally.commands = 3;
  tally.matches_lost = 1;
  tally.cut_by_blink = 2;
  tally.regained_after_blink = 2;
  tally.NoteReply(began - 2s, began);
  tally.BeginWindow(began);
  EXPECT_EQ(std::tuple(tally.commands, tally.reply_ms.size()), std::tuple(0, 0u));
  // What befell the connections and the matches as they opened stays counted.
  EXPECT_EQ(std::tuple(tally.matches_lost, tally.cut_by_blink, tally.regained_after_blink), std::tuple(1, 2, 2));

  tally.NoteReply(began - 1ms, began + 5ms);  // Asked before the window: a reply without its command.
  tally.NoteReply(began + 1ms, began + 8ms);
  EXPECT_THAT(tally.reply_ms, testing::ElementsAre(testing::DoubleNear(7, 1e-6)));
}

TEST(LoadFigures, ARunPassesOnlyWholeAndWithNoMatchLost) {
  const auto report = [](bool cut_short, int lost) {
    return Load::Report{.cut_short = cut_short, .waves = {WaveReport(), WaveReport{.matches_lost = lost}}};
  };
  EXPECT_TRUE(report(false, 0).Passed());
  EXPECT_FALSE(report(false, 1).Passed());
  EXPECT_FALSE(report(true, 0).Passed());
}

// Against the servers of `./run servers`.
class LoadRun : public IoTest {
 protected:
  void SetUp() override {
    servers = std::make_unique<ChildProcess>(
        SourceDir() / "scripts/servers",
        std::vector<std::string>{ProgramPath("dravik-server").parent_path(), "--home", home, "--port",
                                 std::to_string(port), "--quick-hashing", "--settings",
                                 temp.Write("server.json", server_settings.Dump())});
    ASSERT_EQ(servers->WaitForLine("ready"), "ready");
  }

  std::unique_ptr<ChildProcess> StartLoad(int matches, int clients, int seconds,
                                          std::vector<std::string> more = {}) const {
    std::vector<std::string> arguments{"--assets",   ShippedAssets(),
                                       "--data-dir", temp.path() / "load",
                                       "--settings", home / "settings.json",
                                       "--matches",  std::to_string(matches),
                                       "--clients",  std::to_string(clients),
                                       "--seconds",  std::to_string(seconds),
                                       "--unruly",   "50"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return std::make_unique<ChildProcess>(ProgramPath("dravik-load"), arguments);
  }

  // The clients' settings with the server reached through that port, beside its server.pid. Those laid over the
  // server's own are laid over them too, as dravik-load reads its grace time there.
  std::filesystem::path SettingsThrough(std::uint16_t relay) const {
    const JsonValue settings = JsonValue::Parse(ReadWholeFile(home / "settings.json")).Merged(server_settings);
    return temp.Write(
        home.filename() / "relayed.json",
        settings.Merged(JsonValue::Parse(fmt::format(R"({{"NetworkData": {{"port": {}}}}})", relay))).Dump());
  }

  // Its standard error comes first.
  static JsonValue ReportOf(const ChildProcess& load) {
    const std::string output = load.Output();
    return JsonValue::Parse(output.substr(std::min(output.find("{\n"), output.size())));
  }

  static void ExpectWholeWave(const JsonValue& wave, int clients) {
    EXPECT_GT(wave["commands"].AsInteger(), 0);
    EXPECT_LE(wave["replies_timed"].AsInteger(), wave["commands"].AsInteger());
    EXPECT_GT(wave["server"]["resident_mb"].AsNumber(), 0);
    EXPECT_EQ(wave["clients"].Items().size(), static_cast<std::size_t>(clients));
  }

  // Of a run of two processes, whose blinks cut `cut` connections in all: none lost, and every seat regained.
  static void ExpectEveryoneCutBack(const ChildProcess& load, int cut) {
    const JsonValue wave = ReportOf(load)["waves"].Items().at(0);
    ExpectWholeWave(wave, 2);
    EXPECT_EQ(wave["matches_lost"].AsInteger(), 0);
    EXPECT_EQ(wave["cut_by_blink"].AsInteger(), cut);
    EXPECT_EQ(wave["regained_after_blink"].AsInteger(), cut);
    EXPECT_GE(wave["seats_regained"].AsInteger(), cut);
  }

  const std::uint16_t port = FreePort(2);
  const std::filesystem::path home = temp.path() / "home";
  JsonValue server_settings = JsonValue::Parse("{}");  // Laid over the match server's, before SetUp.
  std::unique_ptr<ChildProcess> servers;
};

// The players' seats are kept long enough for a come-back that takes several of a table's paces.
class LoadRunWithLongGrace : public LoadRun {
 protected:
  LoadRunWithLongGrace() {
    server_settings = JsonValue::Parse(R"({"ServerManager": {"MaxTimeToRemoveDisconnectedUser": 40}})");
  }
};

TEST_F(LoadRun, ItsProcessesShareTheMatchesAndOneReportAddsThemUp) {
  const auto load = StartLoad(3, 2, 5);
  ASSERT_EQ(load->Wait(200), 0);
  const JsonValue report = ReportOf(*load);
  EXPECT_EQ(std::tuple(report["matches"].AsInteger(), report["clients"].AsInteger(),
                       report["unruly_matches"].AsInteger(), report["cut_short"].AsBool()),
            std::tuple(3, 2, 1, false));
  const JsonValue wave = report["waves"].Items().at(0);
  ExpectWholeWave(wave, 2);
  EXPECT_EQ(wave["matches_lost"].AsInteger(), 0);
}

TEST_F(LoadRun, ARunCutShortFailsAndReportsWhatItHadMeasured) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const auto load = StartLoad(2, 2, 600);
    ASSERT_TRUE(load->WaitForLine("measuring", 200));
    std::this_thread::sleep_for(6s);  // Long enough for every table to have sent a command.
    load->Signal(signal);
    ASSERT_EQ(load->Wait(60), 1) << signal;
    const JsonValue report = ReportOf(*load);
    EXPECT_EQ(report["cut_short"].AsBool(), true);
    ExpectWholeWave(report["waves"].Items().at(0), 2);
  }
}

// Half of the matches are well-behaved, and their players come back too.
TEST_F(LoadRun, AfterABlinkOfEveryConnectionEveryPlayerComesBackAndNoMatchIsLost) {
  const auto load = StartLoad(4, 2, 12, {"--blink", "3"});
  ASSERT_EQ(load->Wait(200), 0);
  ExpectEveryoneCutBack(*load, 8);
}

// The server stands still until the blink, so that it finds every player still connecting, before his join.
TEST_F(LoadRun, AfterABlinkOfEveryConnectionWhileTheMatchesOpenEveryTableOpensItsMatchAndPlays) {
  const int server = std::stoi(ReadWholeFile(home / "server.pid"));
  ASSERT_EQ(kill(server, SIGSTOP), 0);
  const auto load = StartLoad(4, 2, 8, {"--blink-opening", "1"});
  for (int worker = 0; worker < 2; ++worker) ASSERT_TRUE(load->WaitForLine("a blink cut 4 connections", 200));
  ASSERT_EQ(kill(server, SIGCONT), 0);
  ASSERT_EQ(load->Wait(200), 0);
  ExpectEveryoneCutBack(*load, 8);
}

// After the blink the network lets nobody through for 16 s, so that every player comes back several commands after
// his next one was due. A table's two players connect side by side, and the relay slows every other connection that
// it lets through, so that one's copy of the match lags a second behind the other's. Each player chooses from his own
// copy, once it holds the state that answers his previous command, and the commands missed are not made up: none is
// stale, which the server would drop without a reply, so each is answered and no match is lost.
TEST_F(LoadRunWithLongGrace, AfterAComeBackThatOverrunsThePaceOverASlowLinkNoCommandIsStaleAndNoMatchIsLost) {
  const LaggingRelay relay(port, {.lag = 1s, .refuse_after_end = 16s});
  const auto load =
      StartLoad(12, 1, 70, {"--unruly", "0", "--blink", "3", "--settings", SettingsThrough(relay.port())});
  ASSERT_EQ(load->Wait(300), 0);
  const JsonValue wave = ReportOf(*load)["waves"].Items().at(0);
  ExpectWholeWave(wave, 1);
  EXPECT_EQ(std::tuple(wave["matches_lost"].AsInteger(), wave["cut_by_blink"].AsInteger(),
                       wave["regained_after_blink"].AsInteger()),
            std::tuple(0, 24, 24));
  EXPECT_GE(relay.Refused(), 24);  // Each player's first try to come back, within 4 s of the blink.
}

// The server stands still throughout, so that no player is ever let in: each one comes back for as long as his seat
// could be kept, and then gives up for good. However often he tried, his connection is counted cut once, and his
// table's match lost once.
TEST_F(LoadRun, APlayerWhoCannotComeBackIsCountedCutOnceAndHisMatchLostOnce) {
  const int server = std::stoi(ReadWholeFile(home / "server.pid"));
  ASSERT_EQ(kill(server, SIGSTOP), 0);
  const auto load = StartLoad(2, 1, 1);
  ASSERT_EQ(load->Wait(200), 1);
  const JsonValue wave = ReportOf(*load)["waves"].Items().at(0);
  EXPECT_EQ(std::tuple(wave["cut_off"].AsInteger(), wave["matches_lost"].AsInteger(),
                       wave["seats_regained"].AsInteger(), wave["matches_finished"].AsInteger()),
            std::tuple(4, 2, 0, 0));
}

TEST_F(LoadRun, AMatchLostFailsTheRun) {
  const auto load = StartLoad(2, 2, 40);  // Long enough for the unruly table to give up coming back.
  ASSERT_TRUE(load->WaitForLine("measuring", 200));
  kill(std::stoi(ReadWholeFile(home / "server.pid")), SIGKILL);
  ASSERT_EQ(load->Wait(120), 1);
  const JsonValue report = ReportOf(*load);
  EXPECT_EQ(report["cut_short"].AsBool(), false);
  EXPECT_EQ(report["waves"].Items().at(0)["matches_lost"].AsInteger(), 2);
}

}  // namespace
}  // namespace DravikEngine::Testing
