#include "game/services/AndroidUiThread.h"

#include <algorithm>
#include <utility>

namespace drovelGame {

class AndroidUiThread::Task : public engine::JavaListener {
 public:
  Task(std::function<void()> run, std::weak_ptr<Waiting> waiting)
      : run_(std::move(run)), waiting_(std::move(waiting)) {}

  void OnJavaCall(const std::string& method, const engine::JavaArgs& args) override {
    (void)args;
    if (method != "run") return;
    // Once run, the task no longer waits; the bridge keeps it alive until this call returns.
    if (std::shared_ptr<Waiting> waiting = waiting_.lock()) {
      std::lock_guard lock(waiting->mutex);
      std::erase_if(waiting->tasks, [this](const std::shared_ptr<Task>& task) { return task.get() == this; });
    }
    if (run_) std::exchange(run_, nullptr)();
  }

 private:
  std::function<void()> run_;
  std::weak_ptr<Waiting> waiting_;
};

AndroidUiThread::AndroidUiThread(engine::AndroidBridge& bridge, engine::JavaObject activity)
    : bridge_(bridge), activity_(std::move(activity)) {}

AndroidUiThread::~AndroidUiThread() {
  // Tasks the UI thread has not run yet are dropped with this poster.
  std::vector<std::shared_ptr<Task>> dropped;
  std::lock_guard lock(waiting_->mutex);
  dropped.swap(waiting_->tasks);
}

void AndroidUiThread::Post(std::function<void()> task) {
  auto waiting = std::make_shared<Task>(std::move(task), waiting_);
  const engine::JavaObject runnable = bridge_.Implement("java.lang.Runnable", waiting);
  if (!runnable) return;  // the bridge said why
  {
    std::lock_guard lock(waiting_->mutex);
    waiting_->tasks.push_back(waiting);
  }
  bridge_.Call(activity_, "runOnUiThread", {runnable});
}

}  // namespace drovelGame
