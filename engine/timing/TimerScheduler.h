#pragma once

#include "engine/core/Object.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "engine/timing/TimeMode.h"
#include "engine/timing/Timer.h"

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// Runs one-shot and repeating timers from the frame loop (the World updates it once a frame).
//
// Rules the game relies on:
// - Timers update in the order they were registered. A timer registered during an update (from a
//   callback) joins at the next update; one registered between updates joins at the coming one.
// - Time is measured from the clock reading at registration, so a timer registered in frame N
//   counts the time from frame N on: a duration <= 0 fires at the next update, a duration of d
//   fires at the first update at least d seconds later.
// - At each update a live timer first calls `onUpdate(elapsed)`, then fires when due. `elapsed` is
//   the time into the current period, at most the duration: exactly the duration at the update
//   that fires.
// - A repeating timer fires one period after registration, then one period after each fire: the
//   next period starts at the update that fired, time past the period is not carried over. A period
//   <= 0 fires once at every update, never more.
// - A timer bound to an owner object is cancelled when the owner is destroyed and never calls back
//   after it, even before the owner's destruction is reported.
// - Callbacks may cancel, pause or register any timer, themselves included. A timer cancelled or
//   paused before its turn in an update does not fire in it; one cancelled or paused by its own
//   onUpdate does not fire either.
class TimerScheduler {
 public:
  using Callback = std::function<void()>;
  using UpdateCallback = std::function<void(float elapsed)>;

  explicit TimerScheduler(const Time& clock) : clock_(&clock) {}
  TimerScheduler(const TimerScheduler&) = delete;
  TimerScheduler& operator=(const TimerScheduler&) = delete;

  // Each timer names what it lives with (see Owner).
  Timer Once(float seconds, Callback onFire, Owner owner, TimeMode mode = TimeMode::Scaled);
  Timer Once(float seconds, Callback onFire, UpdateCallback onUpdate, Owner owner, TimeMode mode = TimeMode::Scaled);
  Timer Repeat(float period, Callback onFire, Owner owner, TimeMode mode = TimeMode::Scaled);
  Timer Repeat(float period, Callback onFire, UpdateCallback onUpdate, Owner owner, TimeMode mode = TimeMode::Scaled);

  void Update();
  // Cancels the timers whose owner is in `owners` (sorted with std::less).
  void CancelOwnedBy(std::span<const Object* const> owners);
  void CancelAll();
  // Timers registered and not yet done.
  int activeCount() const;

 private:
  Timer Register(float duration, bool repeating, Callback onFire, UpdateCallback onUpdate, const Object* owner,
                 TimeMode mode);
  // A registered timer, and the clock reading before which it has nothing to do: no update
  // callback to call and not due yet. Most timers wait seconds to fire; their records are not read
  // in the meantime.
  struct Waiting {
    std::shared_ptr<detail::TimerState> state;
    TimeMode mode = TimeMode::Scaled;
    double wakeAt = -INFINITY;
  };
  static double WakeAt(const detail::TimerState& timer);
  void Run(detail::TimerState& timer);
  void DropDone();

  const Time* clock_;
  std::vector<Waiting> timers_;
  std::vector<std::shared_ptr<detail::TimerState>> joining_;  // registered since the last update began
  bool updating_ = false;
};

}  // namespace engine
