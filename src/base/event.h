// Event<Args...>: a list of callbacks, called in the order of subscription.
//
// A subscription ends with its subscriber. A callback may subscribe, unsubscribe, raise the event again or destroy
// it; one that is added during a raise is first called by the next.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/owner.h"

namespace DravikEngine {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& other) {
    if (!other.entries_) return;
    for (const auto& entry : *other.entries_) Add(*entry);
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event other) noexcept {
    Clear();
    entries_ = std::move(other.entries_);
    return *this;
  }

  void Subscribe(const Owner& subscriber, Callback callback) {
    Add({std::move(callback), &subscriber, subscriber.Alive()});
  }

  template <class Subscriber, class Base, class Result, class... Params>
  void Subscribe(Subscriber& subscriber, Result (Base::*method)(Params...)) {
    Subscribe(subscriber, [&subscriber, method](Args... args) { (subscriber.*method)(args...); });
  }

  // For a callback that refers to nothing that could end before the event does.
  void Subscribe(Callback callback) { Add({std::move(callback)}); }

  void Unsubscribe(const Owner& subscriber) {
    Cancel([&](const Entry& entry) { return entry.subscriber == &subscriber; });
  }

  void Clear() {
    Cancel([](const Entry&) { return true; });
  }

  // Whether anybody listens.
  explicit operator bool() const {
    if (!entries_) return false;
    for (const auto& entry : *entries_) {
      if (entry->IsLive()) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    if (!entries_) return;
    for (const auto entries = entries_; const auto& entry : *entries) {
      if (entry->IsLive()) entry->callback(args...);
    }
  }

 private:
  struct Entry {
    Callback callback;
    const Owner* subscriber = nullptr;
    Liveness alive;
    bool cancelled = false;

    bool IsLive() const { return !cancelled && (!subscriber || !alive.expired()); }
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  // The list is replaced and never edited, since a raise may be walking it.
  void Add(Entry entry) {
    if (!entry.callback) return;
    auto entries = std::make_shared<Entries>(entries_ ? *entries_ : Entries());
    std::erase_if(*entries, [](const auto& old) { return !old->IsLive(); });
    entries->push_back(std::make_shared<Entry>(std::move(entry)));
    entries_ = std::move(entries);
  }

  template <class Predicate>
  void Cancel(Predicate matches) {
    if (!entries_) return;
    for (const auto& entry : *entries_) entry->cancelled |= matches(*entry);
  }

  std::shared_ptr<const Entries> entries_;
};

}  // namespace DravikEngine
