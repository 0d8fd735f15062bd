#pragma once

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/timing/TimeMode.h"

#include <functional>
#include <memory>

namespace engine {

class TimerScheduler;

namespace detail {

// One registered timer, shared by the scheduler and every handle to it.
struct TimerState {
  const Time* clock = nullptr;
  TimeMode mode = TimeMode::Scaled;
  float duration = 0;  // the period of a repeating timer
  bool repeating = false;
  std::function<void()> onFire;
  std::function<void(float)> onUpdate;
  const Object* ownerId = nullptr;  // identity only, for cancelling by owner; never dereferenced
  Ref<const Object> owner;
  double periodStart = 0;   // clock reading at which the current period began
  float frozenElapsed = 0;  // the elapsed time kept while paused or after a cancel
  bool paused = false;
  bool cancelled = false;
  bool completed = false;

  double Now() const { return mode == TimeMode::Unscaled ? clock->unscaledTime : clock->time; }
  bool OwnerGone() const { return ownerId && !owner; }
  bool Done() const { return completed || cancelled || OwnerGone(); }
  // Seconds into the current period, at most the duration.
  float Elapsed() const;
  void Cancel();
};

}  // namespace detail

// A handle to a registered timer. Copies share the timer. A handle stays safe to use after its
// timer ended and keeps answering the queries; a default handle refers to no timer and every call
// on it does nothing.
class Timer {
 public:
  Timer() = default;

  void Cancel();
  // Freezes the timer; Resume continues with the remaining time it had.
  void Pause();
  void Resume();

  // Cancelled by a call or because its owner was destroyed.
  bool IsCancelled() const;
  bool IsPaused() const;
  // A one-shot timer that fired; a repeating timer never completes.
  bool IsCompleted() const;
  // Completed or cancelled: it will not call back again.
  bool IsDone() const;
  // Seconds into the current period (0 .. duration).
  float Elapsed() const;
  float Remaining() const;
  float duration() const;
  explicit operator bool() const { return state_ != nullptr; }

 private:
  friend class TimerScheduler;
  explicit Timer(std::shared_ptr<detail::TimerState> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::TimerState> state_;
};

}  // namespace engine
