// What a load run measures: the tally that the tables of one process keep, and the report that the tallies of all its
// processes make together with the figures of the server and of each process.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "base/record.h"

namespace DravikEngine::Load {

using Clock = std::chrono::steady_clock;

// What the tables of one process add to. It travels between processes as JSON.
struct Tally {
  int commands = 0;
  int matches_finished = 0;
  int matches_lost = 0;
  std::vector<double> reply_ms;  // Of commands that found their match idle.
  int rubbish = 0;               // Malformed, oversized and unknown messages.
  int drop_outs = 0;             // Of a player who then came back.
  int cut_off = 0;               // Connections that the server closed.
  int seats_regained = 0;
  int cut_by_blink = 0;            // Connections that the process cut at once, as a fault of the network would.
  int regained_after_blink = 0;    // Seats of those, a part of seats_regained.
  Clock::time_point window_began;  // Each process's own; not a field.
  DRAVIK_FIELDS(commands, matches_finished, matches_lost, reply_ms, rubbish, drop_outs, cut_off, seats_regained,
                cut_by_blink, regained_after_blink)

  // Starts the timed window: what the tables send and finish is counted afresh, but what befell their connections and
  // matches while they opened stays counted, a match lost as a connection cut and a seat regained.
  void BeginWindow(Clock::time_point now);

  // Only a reply to a command of the window counts: one sent before it would be a reply without its command.
  void NoteReply(Clock::time_point asked_at, Clock::time_point heard_at);
};

// Of one process, over the time watched.
struct ProcessFigures {
  double cpu_percent = 0;  // Of one core.
  double resident_mb = 0;  // At the end of that time.
  double peak_resident_mb = 0;
  DRAVIK_FIELDS(cpu_percent, resident_mb, peak_resident_mb)
};

struct WaveReport {
  std::optional<ProcessFigures> idle_server;  // Before the wave.
  double seconds_to_open = 0;
  int commands = 0;
  int replies_timed = 0;
  double reply_p50_ms = 0;
  double reply_p99_ms = 0;
  double reply_max_ms = 0;
  int matches_finished = 0;
  int matches_lost = 0;
  int rubbish = 0;
  int drop_outs = 0;
  int cut_off = 0;
  int seats_regained = 0;
  int cut_by_blink = 0;
  int regained_after_blink = 0;
  std::optional<ProcessFigures> server;
  std::vector<ProcessFigures> clients;  // This tool's own processes, each in the timed window.
  DRAVIK_FIELDS(idle_server, seconds_to_open, commands, replies_timed, reply_p50_ms, reply_p99_ms, reply_max_ms,
                matches_finished, matches_lost, rubbish, drop_outs, cut_off, seats_regained, cut_by_blink,
                regained_after_blink, server, clients)

  // The counts of every process summed, and the replies' percentiles taken over all of their replies together.
  static WaveReport Of(const std::vector<Tally>& tallies);
};

struct Report {
  int matches = 0;
  int seconds = 0;
  int unruly_matches = 0;
  int clients = 1;
  bool cut_short = false;  // By a signal, or by a process of this tool that failed; the last wave is then partial.
  std::vector<WaveReport> waves;
  DRAVIK_FIELDS(matches, seconds, unruly_matches, clients, cut_short, waves)

  // Whether the run went as it should: whole, and with no match lost.
  bool Passed() const;
};

// Rounded to a tenth, as the report gives every figure.
double Tenths(double value);

}  // namespace DravikEngine::Load
