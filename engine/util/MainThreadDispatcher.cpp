/*
 * Tasks collect in a mutex-guarded queue, which Drain takes whole and runs on its caller's thread.
 */
#include "engine/util/MainThreadDispatcher.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
}

size_t MainThreadDispatcher::Drain() {
  std::deque<std::function<void()>> batch;
  {
    // The lock covers only the swap: a task that calls Post would otherwise lock this
    // non-recursive mutex a second time on the same thread.
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (const std::exception& e) {
      log::Error("Main-thread task failed:{}", e.what());
    } catch (...) {
      log::Error("Main-thread task failed:{}", "unknown exception");
    }
  }
  return batch.size();
}

size_t MainThreadDispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
