#pragma once

#include "engine/platform/AndroidBridge.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace drovelGame {

// Posts tasks to the Android UI thread through the activity's "runOnUiThread", each as a Java
// Runnable whose run reaches back here. A task waits here until the UI thread runs it; when this
// poster goes first, the task is dropped (the bridge logs the late run). The bridge must outlive
// every task that may still run.
class AndroidUiThread {
 public:
  AndroidUiThread(engine::AndroidBridge& bridge, engine::JavaObject activity);
  ~AndroidUiThread();
  AndroidUiThread(const AndroidUiThread&) = delete;
  AndroidUiThread& operator=(const AndroidUiThread&) = delete;

  void Post(std::function<void()> task);

 private:
  class Task;
  struct Waiting {
    std::mutex mutex;
    std::vector<std::shared_ptr<Task>> tasks;
  };

  engine::AndroidBridge& bridge_;
  engine::JavaObject activity_;
  std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
};

}  // namespace drovelGame
