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

void MatchSchedule::Add(GameServer& game) {
  Slot& slot = slots_[&game];
  slot.ticked_at = round_time_;
  slot.frame = round_frame_;
  MakeAwake(game, slot);
}

void MatchSchedule::Remove(GameServer& game) {
  const auto found = slots_.find(&game);
  if (found == slots_.end()) return;
  Slot& slot = found->second;
  if (slot.awake == kNotAwake) {
    asleep_.erase({slot.due, &game});
  } else {
    LeaveAwake(slot);
  }
  slots_.erase(found);
}

void MatchSchedule::Wake(GameServer& game) {
  const auto found = slots_.find(&game);
  if (found == slots_.end() || found->second.awake != kNotAwake) return;
  Slot& slot = found->second;
  asleep_.erase({slot.due, &game});
  // Awake first: the ticks that it missed may themselves change it.
  MakeAwake(game, slot);
  CatchUp(game, slot);
}

void MatchSchedule::CatchUpAll() {
  for (auto& [game, slot] : slots_) {
    if (slot.awake == kNotAwake) CatchUp(*game, slot);
  }
}

const std::vector<GameServer*>& MatchSchedule::StartRound() {
  round_time_ = Time::Now();
  round_frame_ = Loop::Get().Frame();
  while (!asleep_.empty() && asleep_.begin()->first <= round_time_ + kTimeTolerance) {
    GameServer* game = asleep_.begin()->second;
    asleep_.erase(asleep_.begin());
    MakeAwake(*game, slots_.at(game));
  }
  round_ = awake_;
  return round_;
}

bool MatchSchedule::TickNow(GameServer& game) {
  Slot& slot = slots_.at(&game);
  if (slot.frame == round_frame_) return false;
  // A match ticked in every frame gets the frame's own time, as if no schedule were there.
  const float elapsed =
      slot.frame + 1 == round_frame_ ? Time::Delta() : static_cast<float>(round_time_ - slot.ticked_at);
  slot.ticked_at = round_time_;
  slot.frame = round_frame_;
  game.Update(elapsed);
  return true;
}

void MatchSchedule::CatchUp(GameServer& game, Slot& slot) {
  if (slot.ticked_at >= round_time_) return;
  const auto elapsed = static_cast<float>(round_time_ - slot.ticked_at);
  slot.ticked_at = round_time_;
  slot.frame = round_frame_;
  game.Update(elapsed);
}

void MatchSchedule::Plan(GameServer& game) {
  const auto found = slots_.find(&game);
  if (found == slots_.end()) return;
  Slot& slot = found->second;
  const float wait = game.SecondsToNextTick();
  if (wait <= 0) return MakeAwake(game, slot);
  if (slot.awake != kNotAwake) {
    LeaveAwake(slot);
  } else {
    asleep_.erase({slot.due, &game});
  }
  slot.due = wait == std::numeric_limits<float>::infinity() ? std::numeric_limits<double>::infinity()
                                                            : slot.ticked_at + static_cast<double>(wait);
  asleep_.emplace(slot.due, &game);
}

void MatchSchedule::MakeAwake(GameServer& game, Slot& slot) {
  if (slot.awake != kNotAwake) return;
  slot.awake = awake_.size();
  awake_.push_back(&game);
}

// The last one takes its place.
void MatchSchedule::LeaveAwake(Slot& slot) {
  assert(slot.awake < awake_.size());
  GameServer* last = awake_.back();
  awake_[slot.awake] = last;
  slots_.at(last).awake = slot.awake;
  awake_.pop_back();
  slot.awake = kNotAwake;
}

}  // namespace DravikEngine::Server
