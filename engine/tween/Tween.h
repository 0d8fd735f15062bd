#pragma once

#include "engine/timing/TimeMode.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class SequenceCore;
}

class Sequence;
class TweenManager;

// Options and controls of a tween or a sequence. The handle is weak: once the tween is dead
// (killed, completed with auto-kill, or its target destroyed) every call on it does nothing and
// the queries answer false. Options belong in the creating statement: the ones that change the
// timing (delay, loops, relative) are ignored once the tween has begun or joined a sequence, and a
// tween inside a sequence is controlled only through its sequence.
template <typename Self>
class TweenHandle {
 public:
  // The default ease is OutQuad (a sequence's time always runs linearly).
  Self& SetEase(Ease ease);
  // Waits this long before the first loop only.
  Self& SetDelay(float seconds);
  // `loops` -1: endless; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The target value is an offset from the value at the start.
  Self& SetRelative(bool relative = true);
  // Off: a completed tween stays alive, not playing, so that it can be restarted.
  Self& SetAutoKill(bool autoKill);
  Self& SetTimeMode(TimeMode mode);
  // After every update in which the tween moved, and once when it completes.
  Self& OnUpdate(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);

  // With `complete`, first jumps to the end and fires the completion.
  void Kill(bool complete = false);
  // Jumps to the end (an endless tween: the end of its current loop) and fires the completion.
  void Complete();
  void Pause();
  void Play();
  // Back to the start values and playing, delay included.
  void Restart();
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;

 protected:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  std::shared_ptr<detail::TweenCore> Alive() const;
  std::shared_ptr<detail::TweenCore> Controllable() const;
  std::shared_ptr<detail::TweenCore> Configurable() const;
  Self& self() { return static_cast<Self&>(*this); }

  std::weak_ptr<detail::TweenCore> core_;

 private:
  friend class Sequence;
};

class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;

 private:
  friend class Sequence;
  friend class TweenManager;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
};

// Tweens, gaps and callbacks played one after another, built in the creating statement:
// tweens.CreateSequence().AppendInterval(1).AppendCallback(...).Append(tweens.Scale(...)).
// An appended tween's delay becomes a gap before it; an endless one plays a single loop. An instant
// set is an appended tween of zero duration, e.g. Append(tweens.Scale(transform, 0, 0)).
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

  operator Tween() const { return Tween(core_); }

 private:
  friend class TweenManager;
  explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
  std::shared_ptr<detail::SequenceCore> Core() const;
  Sequence& AppendCore(const std::shared_ptr<detail::TweenCore>& tween);
};

}  // namespace engine
