/*
 * Checks a task queue that accepts posts from many threads and runs them on the thread that calls
 * Drain. Each Drain takes the tasks waiting when it starts and returns how many it ran. Order
 * within a posting thread is kept, and a task that throws does not stop those behind it.
 */
#include "engine/util/MainThreadDispatcher.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

using engine::MainThreadDispatcher;

TEST(MainThreadDispatcher, PostsFromManyThreadsAllRunInTheirOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  MainThreadDispatcher dispatcher;
  std::vector<std::vector<int>> seen(kThreads);  // touched only by the draining thread

  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value, since the loop changes it while the threads run.
    posters.emplace_back([&dispatcher, &seen, t] {
      for (int i = 0; i < kPerThread; ++i) dispatcher.Post([&seen, t, i] { seen[t].push_back(i); });
    });
  }
  // Drain while the posters are still at work, as the frame loop would.
  size_t ran = 0;
  for (int frame = 0; frame < 50; ++frame) ran += dispatcher.Drain();
  // Joining first guarantees that all posts are queued before the final drain. How many tasks each
  // earlier drain caught depends on timing, so only the total of 8000 is checked.
  for (auto& poster : posters) poster.join();
  ran += dispatcher.Drain();

  EXPECT_EQ(ran, size_t{kThreads * kPerThread});
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t{kPerThread});
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

// Because new posts wait for the next drain, a task that posts itself again cannot keep Drain from
// returning.
TEST(MainThreadDispatcher, TaskPostedDuringDrainRunsAtTheNextDrain) {
  MainThreadDispatcher dispatcher;
  std::vector<int> order;
  dispatcher.Post([&] {
    order.push_back(1);
    dispatcher.Post([&] { order.push_back(3); });
  });
  dispatcher.Post([&] { order.push_back(2); });

  EXPECT_EQ(dispatcher.Drain(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(dispatcher.Pending(), 1u);
  EXPECT_EQ(dispatcher.Drain(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(dispatcher.Drain(), 0u);
}

TEST(MainThreadDispatcher, ThrowingTaskIsLoggedAndTheRestRun) {
  engine::log::Capture capture;
  MainThreadDispatcher dispatcher;
  std::vector<int> order;
  dispatcher.Post([&] { order.push_back(1); });
  dispatcher.Post([] { throw std::runtime_error("reward sink broke"); });
  // An exception that is not a std::exception has no message, so it is logged as unknown.
  dispatcher.Post([] { throw 42; });
  dispatcher.Post([&] { order.push_back(2); });
  dispatcher.Post({});  // an empty task is dropped

  // Four, not five: the two throwing tasks count as run, the empty one was never queued.
  EXPECT_EQ(dispatcher.Drain(), 4u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(capture.Contains("Main-thread task failed:reward sink broke"));
  EXPECT_TRUE(capture.Contains("Main-thread task failed:unknown exception"));
}
