/*
 * Works out a timer's elapsed time on demand from its clock reading and carries out what a handle
 * asks. Pausing and cancelling store a frozen elapsed time; resuming moves the period's start
 * instead of counting paused time.
 */
#include "engine/timing/Timer.h"

#include <algorithm>

namespace engine {
namespace detail {

float TimerState::Elapsed() const {
  if (completed) return duration;
  if (paused || cancelled) return frozenElapsed;
  const double elapsed = Now() - periodStart;
  return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(duration)));
}

void TimerState::Cancel() {
  if (completed || cancelled) return;
  // Read before the flag is set, because Elapsed() answers frozenElapsed once the timer is
  // cancelled.
  frozenElapsed = Elapsed();
  cancelled = true;
}

}  // namespace detail

void Timer::Cancel() {
  if (state_) state_->Cancel();
}

void Timer::Pause() {
  if (!state_ || state_->paused || state_->Done()) return;
  state_->frozenElapsed = state_->Elapsed();
  state_->paused = true;
}

void Timer::Resume() {
  if (!state_ || !state_->paused || state_->Done()) return;
  state_->paused = false;
  // Backdates the start: 2 s in, resumed at clock reading 10, the period now began at 8.
  state_->periodStart = state_->Now() - state_->frozenElapsed;
}

bool Timer::IsCancelled() const { return state_ && (state_->cancelled || state_->OwnerGone()); }
bool Timer::IsPaused() const { return state_ && state_->paused && !state_->Done(); }
bool Timer::IsCompleted() const { return state_ && state_->completed; }
bool Timer::IsDone() const { return state_ && state_->Done(); }
float Timer::Elapsed() const { return state_ ? state_->Elapsed() : 0.f; }
float Timer::Remaining() const { return state_ ? state_->duration - state_->Elapsed() : 0.f; }
float Timer::duration() const { return state_ ? state_->duration : 0.f; }

}  // namespace engine
