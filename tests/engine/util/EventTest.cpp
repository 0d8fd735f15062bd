/*
 * Exercises Event, a list of callbacks that Raise runs in the order they were added and that Add's
 * returned id can remove. Most of the cases change the list while it is being run: listeners that
 * remove themselves or others, add new ones, clear or destroy the event, raise it again or throw.
 * The heard vectors record which listeners ran and in what order.
 */
#include "engine/util/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Event;

TEST(Event, RaiseCallsListenersInOrderUntilRemoved) {
  Event<int, const std::string&> event;
  std::vector<std::string> heard;
  const auto first = event.Add([&](int n, const std::string& s) { heard.push_back("a" + s + std::to_string(n)); });
  event.Add([&](int n, const std::string& s) { heard.push_back("b" + s + std::to_string(n)); });
  // An empty function is not stored and yields id 0, so 0 never names a listener and Remove(0)
  // below returns false.
  EXPECT_EQ(event.Add({}), 0u);
  EXPECT_EQ(event.Count(), 2u);

  event.Raise(1, "x");
  EXPECT_TRUE(event.Remove(first));
  EXPECT_FALSE(event.Remove(first));
  EXPECT_FALSE(event.Remove(0));
  event.Raise(2, "y");
  EXPECT_EQ(heard, (std::vector<std::string>{"ax1", "bx1", "by2"}));

  event.RemoveAll();
  EXPECT_EQ(event.Count(), 0u);
  event.Raise(3, "z");
  EXPECT_EQ(heard.size(), 3u);
}

TEST(Event, ChangesDuringARaise) {
  Event<> event;
  std::vector<std::string> heard;
  // The ids are declared first and captured by reference, because Add returns them only after the
  // lambda has been built.
  Event<>::Id second = 0;
  Event<>::Id self = 0;
  self = event.Add([&] {
    heard.push_back("first");
    event.Remove(self);                            // removing itself while running
    event.Remove(second);                          // not reached yet: skipped in this raise
    event.Add([&] { heard.push_back("added"); });  // first heard at the next raise
  });
  second = event.Add([&] { heard.push_back("second"); });
  event.Add([&] { heard.push_back("third"); });

  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(event.Count(), 2u);
  heard.clear();
  event.Raise();
  // The first listener is gone, so nothing is added this time; the one added during the previous
  // raise comes last.
  EXPECT_EQ(heard, (std::vector<std::string>{"third", "added"}));
}

TEST(Event, RemoveAllOrDestroyDuringARaiseStopsTheRest) {
  int calls = 0;
  Event<> event;
  event.Add([&] {
    ++calls;
    event.RemoveAll();
  });
  event.Add([&] { ++calls; });
  event.Raise();
  EXPECT_EQ(calls, 1);

  auto owned = std::make_unique<Event<>>();
  calls = 0;
  owned->Add([&] {
    ++calls;
    // The event is destroyed while its own Raise is still on the stack, so Raise must not touch
    // the event's members once this listener returns.
    owned.reset();
  });
  owned->Add([&] { ++calls; });
  owned->Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(owned, nullptr);
}

// A raise inside a raise, a removal in the inner one and a listener that throws: the list is
// closed up once the outermost raise ends, however it ends, and the event is usable after.
TEST(Event, NestedRaisesAndAThrowingListenerLeaveTheListWhole) {
  Event<int> event;
  std::vector<std::string> heard;
  Event<int>::Id last = 0;
  event.Add([&](int depth) {
    heard.push_back("outer" + std::to_string(depth));
    // The inner raise runs inside the first listener, so outer1 and middle1 come before middle0.
    // middle1 removes the last listener, which is then skipped in both raises.
    if (depth == 0) event.Raise(1);
  });
  event.Add([&](int depth) {
    heard.push_back("middle" + std::to_string(depth));
    if (depth == 1) event.Remove(last);
  });
  last = event.Add([&](int depth) { heard.push_back("last" + std::to_string(depth)); });
  event.Raise(0);
  EXPECT_EQ(heard, (std::vector<std::string>{"outer0", "outer1", "middle1", "middle0"}));
  EXPECT_EQ(event.Count(), 2u);

  const auto thrower = event.Add([](int) { throw std::runtime_error("listener failed"); });
  EXPECT_THROW(event.Raise(2), std::runtime_error);
  EXPECT_TRUE(event.Remove(thrower));
  const auto token = std::make_shared<int>(0);
  // Had the throwing raise left the event believing it was still running, the removed lambda would
  // be kept and the token's count would be 2.
  EXPECT_TRUE(event.Remove(event.Add([token](int) {})));
  EXPECT_EQ(token.use_count(), 1) << "no raise is under way: a removed listener is let go at once";
  heard.clear();
  event.Raise(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"outer3", "middle3"}));
  EXPECT_EQ(event.Count(), 2u);
}
