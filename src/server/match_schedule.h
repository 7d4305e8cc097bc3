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
  // Ticked from the next round on.
  void Add(GameServer& game);
  void Remove(GameServer& game);

  // Something is about to change the match: it catches up, if it slept, and is ticked in every round until a tick
  // finds nothing more to do.
  void Wake(GameServer& game);

  // One round of ticks, at the loop's time: `tick` is called for each match that is due, and afterwards the match
  // is planned anew. `tick` must not remove matches.
  template <class Tick>
  void Round(Tick&& tick) {
    const std::vector<GameServer*>& due = StartRound();
    for (GameServer* game : due) {
      if (TickNow(*game)) tick(*game);
      Plan(*game);
    }
  }

  // Every sleeping match catches up to the last round, for a look at all of them.
  void CatchUpAll();

  std::size_t CountAwake() const { return awake_.size(); }
  std::size_t CountAsleep() const { return asleep_.size(); }

 private:
  static constexpr std::size_t kNotAwake = SIZE_MAX;

  struct Slot {
    double ticked_at = 0;           // The loop's time of its last tick.
    std::uint64_t frame = 0;        // And the frame.
    double due = 0;                 // While asleep.
    std::size_t awake = kNotAwake;  // Its place among the awake.
  };

  const std::vector<GameServer*>& StartRound();
  bool TickNow(GameServer& game);  // False for one that a wake in this round has ticked already.
  void CatchUp(GameServer& game, Slot& slot);
  void Plan(GameServer& game);
  void MakeAwake(GameServer& game, Slot& slot);
  void LeaveAwake(Slot& slot);

  std::unordered_map<GameServer*, Slot> slots_;
  std::vector<GameServer*> awake_;
  std::set<std::pair<double, GameServer*>> asleep_;  // By due time.
  std::vector<GameServer*> round_;                   // This round's, since the awake change while it runs.
  double round_time_ = 0;
  std::uint64_t round_frame_ = 0;
};

}  // namespace DravikEngine::Server
