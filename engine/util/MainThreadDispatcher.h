#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Hands work from any thread to the main thread, which runs it once per frame with Drain.
class MainThreadDispatcher {
 public:
  // Safe from any thread; tasks from one thread run in the order they were posted.
  void Post(std::function<void()> task);

  // Runs the tasks queued when it starts, in order, without holding the lock, so tasks may post;
  // what they post runs at the next Drain. A task that throws is logged and the rest still run.
  // Returns how many tasks ran.
  size_t Drain();

  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace engine
