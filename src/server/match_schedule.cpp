/*
 * Keeps each match in one of two places: the awake list, or the asleep set ordered by due time.
 * StartRound wakes the sleepers that are due, TickNow updates a match at most once in a round, and
 * Plan asks it for its next timer to choose its place anew. Wake and CatchUpAll make up the time
 * that sleepers have missed.
 */
#include "server/match_schedule.h"

#include <cassert>
#include <limits>

#include "engine/runtime/loop.h"
#include "server/game_server.h"

namespace DravikEngine::Server {
namespace {

// Sums of frame times carry rounding errors, which must not cost a timer an extra frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

MatchSchedule::Entry& MatchSchedule::Add(GameServer& game) {
  Entry& entry = entries_[&game];
  entry.game = &game;
  // Counts as ticked in the current round, so the match is not charged for time before it was
  // added.
  entry.ticked_at = round_time_;
  entry.frame = round_frame_;
  MakeAwake(entry);
  return entry;
}

void MatchSchedule::Remove(Entry& entry) {
  if (entry.awake == Entry::kNotAwake) {
    asleep_.erase({entry.due, &entry});
  } else {
    LeaveAwake(entry);
  }
  entries_.erase(entry.game);
}

void MatchSchedule::Wake(Entry& entry) {
  if (entry.awake != Entry::kNotAwake) return;
  asleep_.erase({entry.due, &entry});
  // Awake first: the ticks that it missed may themselves change it.
  MakeAwake(entry);
  CatchUp(entry);
}

// They stay asleep under the same due time, which is absolute and so is not shifted by an early
// tick.
void MatchSchedule::CatchUpAll() {
  for (auto& [game, entry] : entries_) {
    if (entry.awake == Entry::kNotAwake) CatchUp(entry);
  }
}

const std::vector<MatchSchedule::Entry*>& MatchSchedule::StartRound() {
  round_time_ = Time::Now();
  round_frame_ = Loop::Get().Frame();
  // With the tolerance, a match due at 5.0000005 s is taken in a round at 5.0 s, not a frame
  // later.
  while (!asleep_.empty() && asleep_.begin()->first <= round_time_ + kTimeTolerance) {
    Entry* entry = asleep_.begin()->second;
    asleep_.erase(asleep_.begin());
    MakeAwake(*entry);
  }
  round_ = awake_;
  return round_;
}

// A match last ticked in frame 10 gets the frame's delta in frame 11. One that slept from 2.0 s to
// 5.0 s gets 3.0 s in a single update.
bool MatchSchedule::TickNow(Entry& entry) {
  if (entry.frame == round_frame_) return false;
  // A match ticked in every frame gets the frame's own time, as if no schedule were there.
  Tick(entry, entry.frame + 1 == round_frame_ ? Time::Delta() : static_cast<float>(round_time_ - entry.ticked_at));
  return true;
}

void MatchSchedule::CatchUp(Entry& entry) {
  if (entry.ticked_at < round_time_) Tick(entry, static_cast<float>(round_time_ - entry.ticked_at));
}

void MatchSchedule::Tick(Entry& entry, float elapsed) {
  // Stamped before the update, so that a catch-up reached from inside it finds no time left to
  // make up.
  entry.ticked_at = round_time_;
  entry.frame = round_frame_;
  entry.game->Update(elapsed);
}

void MatchSchedule::Plan(Entry& entry) {
  const float wait = entry.game->SecondsToNextTick();
  if (wait <= 0) return MakeAwake(entry);
  if (entry.awake != Entry::kNotAwake) {
    LeaveAwake(entry);
  } else {
    // The due time is part of the key in the set, so the entry must come out before that time
    // changes.
    asleep_.erase({entry.due, &entry});
  }
  entry.due = wait == std::numeric_limits<float>::infinity() ? std::numeric_limits<double>::infinity()
                                                             : entry.ticked_at + static_cast<double>(wait);
  asleep_.emplace(entry.due, &entry);
}

void MatchSchedule::MakeAwake(Entry& entry) {
  if (entry.awake != Entry::kNotAwake) return;
  entry.awake = awake_.size();
  awake_.push_back(&entry);
}

// The last one takes its place.
void MatchSchedule::LeaveAwake(Entry& entry) {
  assert(entry.awake < awake_.size());
  Entry* last = awake_.back();
  awake_[entry.awake] = last;
  last->awake = entry.awake;
  awake_.pop_back();
  // Must come last: if the entry was itself at the end of the list, `last` is the same entry and
  // has just been given its old place again.
  entry.awake = Entry::kNotAwake;
}

}  // namespace DravikEngine::Server
