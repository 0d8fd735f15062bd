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
  for (auto& timer : joining_) {
    const TimeMode mode = timer->mode;
    timers_.push_back({std::move(timer), mode});
  }
  joining_.clear();
  // Timers registered by callbacks go to joining_, so this pass covers exactly the ones above.
  const size_t count = timers_.size();
  bool anyDone = false;
  for (size_t i = 0; i < count; ++i) {
    Waiting& waiting = timers_[i];
    if ((waiting.mode == TimeMode::Unscaled ? clock_->unscaledTime : clock_->time) < waiting.wakeAt) continue;
    detail::TimerState& timer = *waiting.state;
    if (timer.OwnerGone()) timer.Cancel();  // keeps its elapsed time for the queries
    if (!timer.Done() && !timer.paused) Run(timer);
    waiting.wakeAt = WakeAt(timer);
    anyDone = anyDone || timer.Done();
  }
  updating_ = false;
  if (anyDone) DropDone();
}

// Never later than the timer could next call back: a pause, a resume and a cancel only put that off.
double TimerScheduler::WakeAt(const detail::TimerState& timer) {
  if (timer.Done()) return INFINITY;
  if (timer.onUpdate) return -INFINITY;
  // A margin over the due test's own tolerance, so that rounding never makes a timer late.
  const double margin = 2 * kDueTolerance;
  if (timer.paused) return timer.Now() + (timer.duration - timer.frozenElapsed) - margin;
  return timer.periodStart + timer.duration - margin;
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
  // Only the timers found done: one cancelled through its handle goes when it would have woken.
  std::erase_if(timers_, [](Waiting& waiting) {
    if (waiting.wakeAt != INFINITY) return false;
    // Handles may keep the record; what the callbacks captured is let go now.
    waiting.state->onFire = nullptr;
    waiting.state->onUpdate = nullptr;
    return true;
  });
}

void TimerScheduler::CancelOwnedBy(std::span<const Object* const> owners) {
  auto cancelOwned = [&](detail::TimerState& timer) {
    if (timer.ownerId && std::binary_search(owners.begin(), owners.end(), timer.ownerId, std::less<const Object*>()))
      timer.Cancel();
  };
  for (Waiting& waiting : timers_) cancelOwned(*waiting.state);
  for (auto& timer : joining_) cancelOwned(*timer);
}

void TimerScheduler::CancelAll() {
  for (Waiting& waiting : timers_) waiting.state->Cancel();
  for (auto& timer : joining_) timer->Cancel();
}

int TimerScheduler::activeCount() const {
  auto live = [](const detail::TimerState& timer) { return !timer.Done(); };
  return static_cast<int>(
      std::count_if(timers_.begin(), timers_.end(), [&](const Waiting& waiting) { return live(*waiting.state); }) +
      std::count_if(joining_.begin(), joining_.end(), [&](const auto& timer) { return live(*timer); }));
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
