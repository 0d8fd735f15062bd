#pragma once

#include "engine/core/Object.h"
#include "engine/timing/TimeMode.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>

namespace engine {

// How a tween of several loops begins each new loop: from its start again, back and forth, or
// from where the last loop ended (each loop adding the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

void LogCallbackFailure(const char* what);

// Calls game code so that nothing it throws escapes the frame loop.
template <typename Fn>
void CallGuarded(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogCallbackFailure(e.what());
  } catch (...) {
    LogCallbackFailure(nullptr);
  }
}

inline void CallTweenCallback(const std::function<void()>& callback) {
  if (callback) CallGuarded(callback);
}

// Where an update of a tween reads outside the tween itself, for the manager to ask the memory
// for ahead of time: hints only, never read through, so a stale one does no harm. Addresses
// rather than a virtual "prefetch" call: GCC 12 drops the prefetches of a small member function as
// having no effect. A property gives its target's life count and values (TargetHints); a sequence
// adds its steps and the tween it plays with that tween's life count.
using TargetHints = std::array<const void*, 2>;
struct PrefetchHints {
  const void* token;   // one line
  const void* values;  // up to 48 bytes
  // Only a sequence's, once it plays a tween.
  const void* tween = nullptr;  // read whole
  const void* steps = nullptr;  // two lines
  const void* otherToken = nullptr;
};

// The playhead of one tween or sequence: delay, loops, completion and callbacks. Subclasses say
// what a position looks like (Render). Not used directly by the game: see Tween and TweenManager.
class TweenCore {
 public:
  // Scaled frame times are sums of floats: a length of exactly n frames may come out a hair short.
  // The timers' tolerance, so that a tween and a timer of one length end in the same frame.
  static constexpr double kTimeTolerance = 1e-6;

  TweenCore() : prefetch{this, this} {}
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // Options, set while building the tween.
  double duration = 0;  // of one loop
  double delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool relative = false;
  bool autoKill = true;
  TimeMode mode = TimeMode::Scaled;
  // After every update in which the tween moved, and once when it completes.
  void SetOnUpdate(std::function<void()> callback) {
    hasOnUpdate_ = static_cast<bool>(callback);
    Callbacks().onUpdate = std::move(callback);
  }
  void SetOnComplete(std::function<void()> callback) {
    hasOnComplete_ = static_cast<bool>(callback);
    Callbacks().onComplete = std::move(callback);
  }

  // Bookkeeping of the manager.
  const Object* targetId = nullptr;  // identity of the driven object, for control by target; never dereferenced
  PrefetchHints prefetch;            // without a property that gives them: the tween itself
  long long createdFrame = -1;
  size_t sequenceSlot = 0;                // a sequence: its place in the manager's list of sequences
  TweenCore* previousOfTarget = nullptr;  // the manager's list of the tweens created on the same target
  TweenCore* nextOfTarget = nullptr;
  bool killed = false;
  bool playing = true;
  bool nested = false;  // owned and driven by a sequence
  bool nests = false;   // a sequence: it also dies with the targets of the tweens inside it

  bool complete() const { return complete_; }
  bool atStart() const { return atStart_; }
  double elapsed() const { return elapsed_; }
  // Its target was destroyed; the tween must die without touching it again.
  bool lost() const { return lost_; }
  // Something was shown or its delay began: it can no longer join a sequence.
  bool HasBegun() const { return rendered_ || delayElapsed_ > 0; }
  // All loops (infinite when endless); the delay is not part of it.
  double TotalLength() const;

  // One frame of a top-level tween: the delay, then the playhead with callbacks. Marks the tween
  // killed when it completes (with auto-kill) or when its target is gone.
  void Advance(double delta);
  // Jumps to the end (an endless tween: to the end of its current loop); only onComplete fires.
  void Complete();
  void Kill(bool complete);
  // Back to the start values, delay included, and playing.
  void Restart();
  // Moves the playhead to `to` seconds after the delay (negative: before the start, showing the
  // start values). Forward moves fire onUpdate, onComplete and a sequence's callbacks when asked.
  void MoveTo(double to, bool callbacks);

  // Drives (itself or through a nested tween) one of `targets`, sorted with std::less.
  virtual bool DependsOn(std::span<const Object* const> targets) const;

 protected:
  // Shows position `to` of loop `loop` (0 .. duration), coming from `from` in the same loop; a
  // sequence fires the callbacks in between. `includeFrom`: the loop just began, so what lies
  // exactly at `from` is reached too.
  virtual void Render(int64_t loop, double from, double to, bool includeFrom, bool callbacks) = 0;
  // Shows the values from before the start; only called after something was rendered.
  virtual void RenderBeforeStart() = 0;
  // A new loop begins from the start (restart and incremental loops).
  virtual void OnLoopRestart() {}

  // Progress through loop `loop` at `position`, 0 .. 1, mirrored on the way back of a yoyo.
  float Progress(int64_t loop, double position) const {
    float progress = duration > 0 ? static_cast<float>(std::clamp(position / duration, 0.0, 1.0)) : 1.f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    return progress;
  }
  float EasedProgress(int64_t loop, double position) const { return EaseValue(ease, Progress(loop, position)); }
  // How many whole changes earlier incremental loops have added.
  float LoopOffset(int64_t loop) const { return loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f; }
  void MarkLost() { lost_ = true; }
  // Takes the identity of the property's object, and where the property reads when it has them.
  template <typename Property>
  void Drive(const Property& property) {
    targetId = property.TargetId();
    if constexpr (requires { property.Hints(); }) {
      const TargetHints hints = property.Hints();
      prefetch.token = hints[0];
      prefetch.values = hints[1];
    }
  }

 private:
  void SeekTo(double to, bool callbacks);
  void Rewind();
  int64_t LastLoop() const { return loops > 1 ? loops - 1 : 0; }

  // Apart from the tween and made on first use: most tweens have none, and what an update reads
  // of a tween stays in fewer cache lines. The flags say which are set, so that an update of a
  // tween with only a completion does not read the pair every frame.
  struct CallbackPair {
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };
  CallbackPair& Callbacks();

  std::unique_ptr<CallbackPair> callbacks_;
  int64_t loop_ = 0;
  double position_ = 0;  // within the current loop
  double elapsed_ = 0;   // over all loops
  double delayElapsed_ = 0;
  bool atStart_ = true;  // nothing shown since creation or the last rewind
  bool rendered_ = false;
  bool complete_ = false;
  bool lost_ = false;
  bool hasOnUpdate_ = false;
  bool hasOnComplete_ = false;
};

}  // namespace detail
}  // namespace engine
