#include "engine/timing/TimerScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace engine {
namespace {

// Scaled frame times are sums of floats: a period of exactly n frames may come out a hair short.
constexpr double kDueTolerance = 1e-6;

template <typename Fn, typename... Args>
void CallGuarded(const Fn& fn, Args... args) {
  if (!fn) return;
  try {
    fn(args...);
  } catch (const std::exception& e) {
    log::Error("timer callback threw: {}", e.what());
  } catch (...) {
    log::Error("timer callback threw");
  }
}

}  // namespace

Timer TimerScheduler::Once(float seconds, Callback onFire, Owner owner, TimeMode mode) {
  return Register(seconds, false, std::move(onFire), nullptr, owner.object(), mode);
}

Timer TimerScheduler::Once(float seconds, Callback onFire, UpdateCallback onUpdate, Owner owner, TimeMode mode) {
  return Register(seconds, false, std::move(onFire), std::move(onUpdate), owner.object(), mode);
}

Timer TimerScheduler::Repeat(float period, Callback onFire, Owner owner, TimeMode mode) {
  return Register(period, true, std::move(onFire), nullptr, owner.object(), mode);
}

Timer TimerScheduler::Repeat(float period, Callback onFire, UpdateCallback onUpdate, Owner owner, TimeMode mode) {
  return Register(period, true, std::move(onFire), std::move(onUpdate), owner.object(), mode);
}

Timer TimerScheduler::Register(float duration, bool repeating, Callback onFire, UpdateCallback onUpdate,
                               const Object* owner, TimeMode mode) {
  auto timer = std::make_shared<detail::TimerState>();
  timer->clock = clock_;
  timer->mode = mode;
  timer->duration = std::isfinite(duration) && duration > 0 ? duration : 0.f;
  timer->repeating = repeating;
  timer->onFire = std::move(onFire);
  timer->onUpdate = std::move(onUpdate);
  timer->ownerId = owner;
  timer->owner = owner;
  timer->periodStart = timer->Now();
  joining_.push_back(timer);
  return Timer(std::move(timer));
}

void TimerScheduler::Update() {
  if (updating_) return;  // an update from inside a callback would run timers twice in one frame
  updating_ = true;
  timers_.insert(timers_.end(), std::make_move_iterator(joining_.begin()), std::make_move_iterator(joining_.end()));
  joining_.clear();
  // Timers registered by callbacks go to joining_, so this pass covers exactly the ones above.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    // A raw pointer: callbacks do not touch timers_, but keep the loop independent of its storage.
    detail::TimerState* timer = timers_[i].get();
    if (timer->OwnerGone()) timer->Cancel();  // keeps its elapsed time for the queries
    if (!timer->Done() && !timer->paused) Run(*timer);
  }
  updating_ = false;
  DropDone();
}

void TimerScheduler::Run(detail::TimerState& timer) {
  const double elapsed = timer.Now() - timer.periodStart;
  const bool due = elapsed + kDueTolerance >= timer.duration;
  if (timer.onUpdate) {
    CallGuarded(timer.onUpdate, due ? timer.duration : static_cast<float>(std::max(elapsed, 0.0)));
    if (timer.Done() || timer.paused || timer.OwnerGone()) return;
  }
  if (!due) return;
  if (timer.repeating) {
    timer.periodStart = timer.Now();
  } else {
    timer.completed = true;  // before the call, so that a callback cancelling its own timer is harmless
  }
  CallGuarded(timer.onFire);
}

void TimerScheduler::DropDone() {
  std::erase_if(timers_, [](const std::shared_ptr<detail::TimerState>& timer) {
    if (!timer->Done()) return false;
    // Handles may keep the record; what the callbacks captured is let go now.
    timer->onFire = nullptr;
    timer->onUpdate = nullptr;
    return true;
  });
}

void TimerScheduler::CancelOwnedBy(std::span<const Object* const> owners) {
  auto cancelOwned = [&](const std::shared_ptr<detail::TimerState>& timer) {
    if (timer->ownerId && std::binary_search(owners.begin(), owners.end(), timer->ownerId, std::less<const Object*>()))
      timer->Cancel();
  };
  std::for_each(timers_.begin(), timers_.end(), cancelOwned);
  std::for_each(joining_.begin(), joining_.end(), cancelOwned);
}

void TimerScheduler::CancelAll() {
  for (auto& timer : timers_) timer->Cancel();
  for (auto& timer : joining_) timer->Cancel();
}

int TimerScheduler::activeCount() const {
  auto live = [](const std::shared_ptr<detail::TimerState>& timer) { return !timer->Done(); };
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), live) +
                          std::count_if(joining_.begin(), joining_.end(), live));
}

namespace {
// The world's timers: updated after the Update of the frame, cancelled with their owner.
struct WorldTimers final : WorldSystem {
  explicit WorldTimers(World& world) : scheduler(world.time()) {}
  void AfterUpdate() override { scheduler.Update(); }
  void Release(std::span<const Object* const> dying) override { scheduler.CancelOwnedBy(dying); }
  TimerScheduler scheduler;
};
}  // namespace

TimerScheduler& World::timers() { return SystemIn<WorldTimers>(WorldSystem::kTimers).scheduler; }

}  // namespace engine
