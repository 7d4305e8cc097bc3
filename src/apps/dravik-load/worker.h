// Worker: one of the processes of a load run. It makes the accounts of its share of the matches and plays them when
// dravik-load says, over the lines of worker_process.h.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "apps/bot/wire_client.h"
#include "apps/dravik-load/worker_process.h"
#include "apps/load/table.h"
#include "engine/io/program.h"

namespace DravikEngine::Load {

// Accounts that are being made, or tables that are being opened, at one time by all processes together: the
// server's handshakes, not this tool, set the pace of opening.
inline constexpr int kAtOnce = 32;

// The latest second of an opening at which a blink may come.
inline constexpr int kMostOpeningSecond = 3600;

class Worker : public Owner {
 public:
  explicit Worker(const CommandLine& line);

  // Ends the program.
  Task<> Run();

  // Once the loop has ended: for a run that was cut short, the tally so far. Gives the exit code.
  int Finish();

 private:
  static void Fail(std::string_view why);
  Task<> ForEach(int count, std::function<Task<>(int)> job);
  Task<> MakeAccount(int number);
  Task<> ReadOrders();
  Task<std::string> NextOrder();
  Task<bool> Expect(std::string_view word);
  Task<> PlayWave();
  Task<> Blink(double seconds);

  int at_once_;                       // This process's share of kAtOnce.
  std::vector<int> matches_;          // Of the run, those of this process.
  int unruly_matches_;                // Those of the run that are unruly: the first ones.
  std::optional<int> blink_;          // The second of the timed window at which every connection is cut.
  std::optional<int> blink_opening_;  // And of each wave's opening.
  const std::string run_id_;
  std::vector<Bot::Identity> accounts_;  // Two for each of its matches, in their order.
  LineReader input_{0};
  std::deque<std::string> orders_;
  Tally tally_;
  std::deque<Table> tables_;
  bool in_wave_ = false;
  bool finished_ = false;
};

}  // namespace DravikEngine::Load
