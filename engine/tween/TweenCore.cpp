/*
 * Turns elapsed time into Render calls. Advance uses up the delay and hands the rest to MoveTo,
 * which seeks and then fires the callbacks; SeekTo splits a move at loop borders, so that each
 * Render stays within one loop. The loop, the position in it and the total elapsed time must move
 * together, since the next seek starts from them.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// A playhead crossing more loops than this in one move (tiny loops, a long stall) skips the
// callbacks of the loops in between instead of replaying each one.
constexpr int64_t kMaxLoopsPerMove = 100;

}  // namespace

void LogCallbackFailure(const char* what) {
  if (what) {
    log::Error("tween callback threw: {}", what);
  } else {
    log::Error("tween callback threw");
  }
}

double TweenCore::TotalLength() const {
  // Written as a negation so that a NaN duration counts as zero too. This comes before the endless
  // check: an endless tween of no length has total 0.
  if (!(duration > 0)) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return duration * std::max(loops, 1);
}

TweenCore::CallbackPair& TweenCore::Callbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<CallbackPair>();
  return *callbacks_;
}

bool TweenCore::DependsOn(std::span<const Object* const> targets) const {
  return targetId && std::binary_search(targets.begin(), targets.end(), targetId, std::less<const Object*>());
}

void TweenCore::Advance(double delta) {
  if (killed || !playing || complete_) return;
  if (delayElapsed_ < delay) {
    delayElapsed_ += delta;
    if (delayElapsed_ + kTimeTolerance < delay) return;
    // Time beyond the delay goes into the first loop: with delay 0.5, 0.4 already waited and a
    // delta of 0.25, the playhead moves by 0.15.
    delta = std::max(delayElapsed_ - delay, 0.0);
    delayElapsed_ = delay;
  }
  MoveTo(elapsed_ + delta, true);
  if (lost_ || (complete_ && autoKill)) killed = true;
}

void TweenCore::MoveTo(double to, bool callbacks) {
  const bool wasComplete = complete_;
  SeekTo(to, callbacks);
  if (!callbacks || lost_ || killed) return;
  if (hasOnUpdate_) CallTweenCallback(callbacks_->onUpdate);
  // The update callback may kill the tween, so the flag is read again before completion fires.
  if (complete_ && !wasComplete && !killed && hasOnComplete_) CallTweenCallback(callbacks_->onComplete);
}

void TweenCore::SeekTo(double to, bool callbacks) {
  if (to < 0) {
    Rewind();
    return;
  }
  if (!(duration > 0)) {
    // A zero-length tween shows its end at once, whatever its loops.
    if (complete_) return;
    Render(LastLoop(), 0, 0, atStart_, callbacks);
    atStart_ = false;
    rendered_ = true;
    complete_ = true;
    return;
  }
  const double total = TotalLength();
  if (to + kTimeTolerance >= total) to = total;
  if (to < elapsed_) {
    // Backwards: replayed silently from the start, so that every nested state is right.
    Rewind();
    callbacks = false;
  }
  // The exact end belongs to the last loop at full position. With 3 loops of 2 seconds, 6 would
  // otherwise floor to loop 3, one past the last; 5 gives loop 2 at position 1.
  int64_t targetLoop = LastLoop();
  double targetPosition = duration;
  if (to < total) {
    const double loop = std::floor(to / duration);
    // A quotient too large for the integer stays in the current loop, and the clamp below then
    // puts it at that loop's end.
    targetLoop =
        loop < static_cast<double>(std::numeric_limits<int64_t>::max() / 2) ? static_cast<int64_t>(loop) : loop_;
    targetPosition = std::clamp(to - static_cast<double>(targetLoop) * duration, 0.0, duration);
  }
  // Jumps to the loop before the target, which the loop below still plays in full. Going from loop
  // 0 to 500 renders only 499 and 500.
  if (targetLoop - loop_ > kMaxLoopsPerMove) {
    loop_ = targetLoop - 1;
    position_ = 0;
    if (loopType != LoopType::Yoyo) {
      OnLoopRestart();
      atStart_ = true;
    }
  }
  while (loop_ < targetLoop) {
    Render(loop_, position_, duration, atStart_, callbacks);
    atStart_ = false;
    rendered_ = true;
    // The target may be gone or a callback may have killed the tween; stopping here leaves the
    // elapsed time and completion as they were.
    if (lost_ || killed) return;
    ++loop_;
    position_ = 0;
    // A yoyo loop begins where the last one ended, so nothing is reset.
    if (loopType != LoopType::Yoyo) {
      OnLoopRestart();
      atStart_ = true;
    }
  }
  Render(loop_, position_, targetPosition, atStart_, callbacks);
  atStart_ = false;
  rendered_ = true;
  position_ = targetPosition;
  elapsed_ = to;
  complete_ = to >= total;
}

void TweenCore::Rewind() {
  // Start values are captured at the first render, as in ShakeTweener; without one, this would
  // write values never read from the target.
  if (rendered_ && !lost_) RenderBeforeStart();
  loop_ = 0;
  position_ = 0;
  elapsed_ = 0;
  atStart_ = true;
  complete_ = false;
}

void TweenCore::Complete() {
  if (killed || complete_) return;
  delayElapsed_ = std::max(delay, 0.0);
  // An endless tween has no finite total to seek to, so its current loop is rendered to the end
  // directly.
  if (loops < 0 && duration > 0) {
    Render(loop_, position_, duration, atStart_, false);
    atStart_ = false;
    rendered_ = true;
    position_ = duration;
    complete_ = true;
  } else {
    SeekTo(TotalLength(), false);
  }
  if (lost_) {
    killed = true;
    return;
  }
  if (hasOnComplete_) CallTweenCallback(callbacks_->onComplete);
  if (autoKill) killed = true;
}

void TweenCore::Kill(bool complete) {
  if (killed) return;
  // Complete returns early on a completed tween, so completion does not fire a second time.
  if (complete) Complete();
  killed = true;
}

void TweenCore::Restart() {
  if (killed) return;
  Rewind();
  delayElapsed_ = 0;
  playing = true;
}

}  // namespace engine::detail
