/*
 * Checks that an event stays usable while its own callbacks change it: they end subscriptions, add
 * new ones, raise the event again or destroy it. Each test records the calls or the event's truth
 * value, which tells whether a subscription is left.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include <string>

namespace DravikEngine {
namespace {

TEST(Event, ASubscriberMayEndItselfAndOthersInsideTheEvent) {
  Event<> event;
  std::string calls;
  auto first = std::make_unique<Owner>();
  auto second = std::make_unique<Owner>();
  Owner third;
  // Forty characters normally exceed a string's inline buffer, so the mark lives on the heap.
  // Reading it after the reset shows that the running callback still owns its captures.
  event.Subscribe(*first, [&, mark = std::string(40, 'a')] {
    first.reset();
    second.reset();
    event.Unsubscribe(third);
    calls += mark.front();
  });
  event.Subscribe(*second, [&] { calls += 'b'; });
  event.Subscribe(third, [&] { calls += 'c'; });
  event.Subscribe([&] { calls += 'd'; });

  event();
  event();
  // The first raise gives "ad", since b and c end before their turn; the second gives only "d".
  EXPECT_EQ(calls, "add");
}

TEST(Event, MayBeSubscribedToAndRaisedAgainFromItsOwnCallback) {
  Event<int> event;
  std::string calls;
  event.Subscribe([&](int depth) {
    calls += "a" + std::to_string(depth);
    if (depth > 0) return;
    event.Subscribe([&](int seen) { calls += "b" + std::to_string(seen); });
    event(1);
  });
  event(0);
  // The nested raise reaches the new subscriber, but the outer one, begun earlier, does not: there
  // is no "b0".
  EXPECT_EQ(calls, "a0a1b1");
}

TEST(Event, MayBeDestroyedByItsCallback) {
  auto event = std::make_unique<Event<>>();
  event->Subscribe([&] { event.reset(); });
  (*event)();
  EXPECT_FALSE(event);
}

TEST(Event, ACopyHasSubscriptionsOfItsOwnThatEndWithTheSubscriber) {
  Event<> event;
  auto subscriber = std::make_unique<Owner>();
  event.Subscribe(*subscriber, [] {});
  const Event<> copy = event;
  event.Clear();
  EXPECT_FALSE(event);
  EXPECT_TRUE(copy);
  subscriber.reset();
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace DravikEngine
