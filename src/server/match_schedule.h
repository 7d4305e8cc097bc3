// MatchSchedule: which matches a host ticks in a frame, so that its cost follows the matches that have something to
// do. A match with work in every frame (a held command, a computer seat, a start) is ticked in every frame. Any other
// sleeps until its next timer runs out, or until something is about to change it; it is then first ticked for the
// frames that it slept through, so that every timer ends in the frame in which it would have ended had the match been
// ticked all along.
#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DravikEngine::Server {

class GameServer;

class MatchSchedule {
 public:
  // A match's place in the schedule, from Add until Remove.
  class Entry {
   private:
    friend class MatchSchedule;
    static constexpr std::size_t kNotAwake = SIZE_MAX;

    GameServer* game = nullptr;
    double ticked_at = 0;           // The loop's time of its last tick.
    std::uint64_t frame = 0;        // And the frame.
    double due = 0;                 // While asleep.
    std::size_t awake = kNotAwake;  // Its place among the awake.
  };

  // Ticked from the next round on.
  Entry& Add(GameServer& game);
  void Remove(Entry& entry);

  // Something is about to change the match: it catches up, if it slept, and is ticked in every round until a tick
  // finds nothing more to do.
  void Wake(Entry& entry);

  // One round of ticks, at the loop's time: `tick` is called for each match that is due, and afterwards the match
  // is planned anew. `tick` must not remove matches.
  template <class Tick>
  void Round(Tick&& tick) {
    for (Entry* entry : StartRound()) {
      if (TickNow(*entry)) tick(*entry->game);
      Plan(*entry);
    }
  }

  // Every sleeping match catches up to the last round, for a look at all of them.
  void CatchUpAll();

  std::size_t CountAwake() const { return awake_.size(); }

 private:
  const std::vector<Entry*>& StartRound();
  bool TickNow(Entry& entry);  // False for one that a wake in this round has ticked already.
  void CatchUp(Entry& entry);
  void Tick(Entry& entry, float elapsed);  // Up to this round.
  void Plan(Entry& entry);
  void MakeAwake(Entry& entry);
  void LeaveAwake(Entry& entry);

  std::unordered_map<const GameServer*, Entry> entries_;  // Which do not move.
  std::vector<Entry*> awake_;
  std::set<std::pair<double, Entry*>> asleep_;  // By due time.
  std::vector<Entry*> round_;                   // This round's, since the awake change while it runs.
  double round_time_ = 0;
  std::uint64_t round_frame_ = 0;
};

}  // namespace DravikEngine::Server
