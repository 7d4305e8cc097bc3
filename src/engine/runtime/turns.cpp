#include "engine/runtime/turns.h"

#include <cassert>

#include "engine/runtime/loop.h"

namespace DravikEngine {

struct Turns::State {
  explicit State(int at_once) : at_once(at_once) {}

  std::list<Waiter*>& QueueOf(Priority priority) { return priority == Priority::High ? urgent : patient; }

  // Hands the free turns to the first in the queues. Each is resumed by the loop, since another task may only just be
  // ending; or, when `now` is asked for and nothing is being handed on already, here.
  void Admit(bool now = false) {
    const bool here = now && !handing_on;
    handing_on |= here;
    while (running < at_once && !(urgent.empty() && patient.empty())) {
      std::list<Waiter*>& queue = urgent.empty() ? patient : urgent;
      Waiter& next = *queue.front();
      queue.pop_front();
      next.stage_ = Waiter::Stage::Given;
      ++running;
      here ? next.continuation_->Resume() : Loop::Get().Schedule(*next.continuation_, Time::Now());
    }
    if (here) handing_on = false;
  }

  void Leave(bool now = false) {
    --running;
    Admit(now);
  }

  bool handing_on = false;  // A task that was let through here runs on until it waits.

  const int at_once;
  int running = 0;
  // Nobody waits while a turn is free.
  std::list<Waiter*> urgent;
  std::list<Waiter*> patient;
};

Turns::Turns(int at_once) : state_(std::make_shared<State>(at_once)) { assert(at_once > 0); }

Turns::Waiter Turns::Take(Priority priority) { return Waiter(state_, priority); }

int Turns::Running() const { return state_->running; }

int Turns::Waiting() const { return static_cast<int>(state_->urgent.size() + state_->patient.size()); }

Turns::Turn::~Turn() {
  if (state_) state_->Leave();
}

void Turns::Turn::PassOn() {
  if (const auto state = std::exchange(state_, nullptr)) state->Leave(true);
}

bool Turns::Waiter::await_ready() {
  if (state_->running >= state_->at_once) return false;
  assert(state_->urgent.empty() && state_->patient.empty());
  ++state_->running;
  stage_ = Stage::Given;
  return true;
}

void Turns::Waiter::Queue() {
  std::list<Waiter*>& queue = state_->QueueOf(priority_);
  place_ = queue.insert(queue.end(), this);
  stage_ = Stage::Queued;
}

Turns::Turn Turns::Waiter::await_resume() {
  assert(stage_ == Stage::Given);
  stage_ = Stage::Taken;
  return Turn(state_);
}

Turns::Waiter::~Waiter() {
  if (stage_ == Stage::Queued) state_->QueueOf(priority_).erase(place_);
  // Dropped between being let through and going on.
  if (stage_ == Stage::Given) state_->Leave();
}

}  // namespace DravikEngine
