#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenConcepts.h"
#include "engine/tween/TweenProperties.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TypingTweener.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Random;

// Creates the game's tweens and plays them from the frame loop (the World updates it once a frame).
// A call reads: target, what, to, duration, then options on the returned handle:
//   tweens.Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(...);
//
// Rules:
// - A tween reads its start value when it first plays (after its delay), not when it is created.
// - A tween created during a frame first moves at the next update, like a timer: its time counts
//   from the frame it was created in, so a tween of d seconds and a timer of d seconds registered
//   in the same frame end in the same frame.
// - A tween drives one object: a transform's tweens belong to its game object, a component's to the
//   component. It dies, without completing, when that object is destroyed (never touching it again);
//   a sequence dies with its owner or with the target of any tween in it.
// - Tweens update in the order they were created; callbacks may create, kill or control any tween.
class TweenManager {
 public:
  TweenManager(const Time& clock, Random& random);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // Positions, world or local, all axes or one (0 x, 1 y, 2 z).
  Tween Move(Transform& transform, Vec3 to, float seconds);
  Tween MoveX(Transform& transform, float to, float seconds) { return MoveAxis(transform, 0, to, seconds, false); }
  Tween MoveY(Transform& transform, float to, float seconds) { return MoveAxis(transform, 1, to, seconds, false); }
  Tween MoveZ(Transform& transform, float to, float seconds) { return MoveAxis(transform, 2, to, seconds, false); }
  Tween LocalMove(Transform& transform, Vec3 to, float seconds);
  Tween LocalMoveX(Transform& transform, float to, float seconds) { return MoveAxis(transform, 0, to, seconds, true); }
  Tween LocalMoveY(Transform& transform, float to, float seconds) { return MoveAxis(transform, 1, to, seconds, true); }
  Tween LocalMoveZ(Transform& transform, float to, float seconds) { return MoveAxis(transform, 2, to, seconds, true); }
  // Local scale, all axes or one.
  Tween Scale(Transform& transform, Vec3 to, float seconds);
  Tween Scale(Transform& transform, float uniform, float seconds) {
    return Scale(transform, {uniform, uniform, uniform}, seconds);
  }
  Tween ScaleX(Transform& transform, float to, float seconds) { return ScaleAxis(transform, 0, to, seconds); }
  Tween ScaleY(Transform& transform, float to, float seconds) { return ScaleAxis(transform, 1, to, seconds); }
  Tween ScaleZ(Transform& transform, float to, float seconds) { return ScaleAxis(transform, 2, to, seconds); }
  // Z rotation in degrees, world or local, never wrapped: from 0 to 720 turns twice.
  Tween Rotate(Transform& transform, float degrees, float seconds);
  Tween LocalRotate(Transform& transform, float degrees, float seconds);
  // Along a Catmull-Rom curve from the current position through `points`, at constant speed
  // (`resolution` samples per segment measure the curve).
  Tween Path(Transform& transform, std::vector<Vec3> points, float seconds, int resolution = 10);
  Tween LocalPath(Transform& transform, std::vector<Vec3> points, float seconds, int resolution = 10);
  // Shakes the world position around where it is at the start (see ShakeWave) and ends there.
  // `snapping` rounds every position to whole units.
  Tween ShakePosition(Transform& transform, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
  // The same shake around the getter's value at the start, written through the setter; it lives
  // with `owner`.
  Tween Shake(Owner owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, float seconds, Vec3 strength,
              int vibrato = 10, float randomness = 90, bool fadeOut = true);
  // A number from `from` to `to`, written through the setter; it lives with `owner`.
  Tween Value(float from, float to, float seconds, std::function<void(float)> setter, Owner owner);

  // Anchored position of a rect transform, both axes or one.
  template <AnchoredTarget T>
  Tween AnchorPos(T& target, Vec2 to, float seconds) {
    return Add<detail::PropertyTweener<detail::AnchoredPosition<T>>>(detail::AnchoredPosition<T>(target), to, seconds);
  }
  template <AnchoredTarget T>
  Tween AnchorPosX(T& target, float to, float seconds) {
    return AddAxis<detail::AnchoredPosition<T>>(target, 0, to, seconds);
  }
  template <AnchoredTarget T>
  Tween AnchorPosY(T& target, float to, float seconds) {
    return AddAxis<detail::AnchoredPosition<T>>(target, 1, to, seconds);
  }
  // Colour of a sprite, image or text.
  template <ColorTarget T>
  Tween Tint(T& target, Color to, float seconds) {
    return Add<detail::PropertyTweener<detail::ColorOf<T>>>(detail::ColorOf<T>(target), to, seconds);
  }
  // Alpha of a canvas group, or the colour's alpha of a sprite, image or text.
  template <FadeTarget T>
  Tween Fade(T& target, float alpha, float seconds) {
    return Add<detail::PropertyTweener<detail::AlphaOf<T>>>(detail::AlphaOf<T>(target), alpha, seconds);
  }
  // Types `text` into the target over the duration (see TextTyping).
  template <TextTarget T>
  Tween TypeText(T& target, std::string text, float seconds, bool richText = true) {
    return Add<detail::TypingTweener<detail::TextOf<T>>>(detail::TextOf<T>(target), std::move(text), seconds, richText);
  }

  // An empty sequence that lives with `owner` (it dies with it, and is controlled by it).
  Sequence CreateSequence(Owner owner);

  // Controls by target, over the tweens created on that object (a sequence: by its owner). Each
  // returns how many tweens it reached.
  int Kill(TweenTarget target, bool complete = false);
  int Complete(TweenTarget target);
  int Pause(TweenTarget target);
  int Play(TweenTarget target);
  int Restart(TweenTarget target);
  bool IsActive(TweenTarget target) const;
  bool IsPlaying(TweenTarget target) const;

  // Kills, without completing, every tween that drives one of `targets` (sorted with std::less):
  // the world calls it for what it destroys.
  void KillTargets(std::span<const Object* const> targets);
  void Update();
  // Tweens alive at top level (not counting those inside sequences).
  int activeCount() const;

 private:
  Tween MoveAxis(Transform& transform, int axis, float to, float seconds, bool local);
  Tween ScaleAxis(Transform& transform, int axis, float to, float seconds);

  template <typename Tweener, typename... Args>
  Tween Add(Args&&... args) {
    auto tween = std::make_shared<Tweener>(std::forward<Args>(args)...);
    Register(tween);
    return Tween(tween);
  }
  template <typename Whole, typename T>
  Tween AddAxis(T& target, int axis, float to, float seconds) {
    return Add<detail::PropertyTweener<detail::Axis<Whole>>>(detail::Axis<Whole>(target, axis), to, seconds);
  }
  void Register(const std::shared_ptr<detail::TweenCore>& tween);
  // Takes a tween that leaves `tweens_` out of its target's list (and the sequences).
  void Unindex(const detail::TweenCore& tween);
  template <typename Fn>
  int ForTarget(TweenTarget target, Fn&& fn) const;

  const Time* clock_;
  Random* random_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  // The tweens of `tweens_` that have a target, by target, each list in creation order: a control
  // by target reads only that target's tweens, and one for a target without any costs a lookup.
  // The lists are linked through the tweens, so that a tween joins and leaves without allocating.
  struct TargetTweens {
    detail::TweenCore* first = nullptr;
    detail::TweenCore* last = nullptr;
  };
  std::unordered_map<const Object*, TargetTweens> byTarget_;
  // The sequences of `tweens_`, which die with the targets of their tweens as well.
  std::vector<detail::TweenCore*> sequences_;
  bool updating_ = false;
  // Controls by target under way (their callbacks may control too): dead tweens stay listed until
  // the last one ends, so that the lists being walked keep their places.
  mutable int controlling_ = 0;
};

}  // namespace engine
