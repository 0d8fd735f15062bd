#include "engine/tween/TweenManager.h"

#include "engine/core/World.h"
#include "engine/tween/SequenceCore.h"
#include "engine/util/Prefetch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// How many tweens ahead of the update the memory is asked for what a tween will read elsewhere;
// twice as far ahead, for the tween itself.
constexpr size_t kPrefetchAhead = 8;
// A property tween of a transform's axis, the most common, is read whole.
constexpr size_t kTweenBytes = sizeof(detail::PropertyTweener<detail::Axis<detail::LocalScale>>);

// A duration that is not a positive finite number makes an instant tween.
double Seconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

TweenManager::TweenManager(const Time& clock, Random& random) : clock_(&clock), random_(&random) {}

TweenManager::~TweenManager() = default;

void TweenManager::Register(const std::shared_ptr<detail::TweenCore>& tween) {
  if (!(std::isfinite(tween->duration) && tween->duration > 0)) tween->duration = 0;
  tween->createdFrame = clock_->frameCount;
  tweens_.push_back(tween);
  if (!tween->targetId) return;
  TargetTweens& listed = byTarget_[tween->targetId];
  tween->previousOfTarget = listed.last;
  (listed.last ? listed.last->nextOfTarget : listed.first) = tween.get();
  listed.last = tween.get();
}

void TweenManager::Unindex(const detail::TweenCore& tween) {
  if (tween.nests) {
    // The list's order does not matter: the last sequence takes the leaver's place.
    detail::TweenCore* last = sequences_.back();
    sequences_[tween.sequenceSlot] = last;
    last->sequenceSlot = tween.sequenceSlot;
    sequences_.pop_back();
  }
  if (!tween.targetId) return;
  detail::TweenCore* previous = tween.previousOfTarget;
  detail::TweenCore* next = tween.nextOfTarget;
  if (previous) previous->nextOfTarget = next;
  if (next) next->previousOfTarget = previous;
  if (previous && next) return;  // the target's list keeps its ends
  auto listed = byTarget_.find(tween.targetId);
  if (!previous && !next) {
    byTarget_.erase(listed);
  } else if (!previous) {
    listed->second.first = next;
  } else {
    listed->second.last = previous;
  }
}

Tween TweenManager::Move(Transform& transform, Vec3 to, float seconds) {
  return Add<detail::PropertyTweener<detail::WorldPosition>>(detail::WorldPosition(transform.gameObject()), to,
                                                             seconds);
}

Tween TweenManager::LocalMove(Transform& transform, Vec3 to, float seconds) {
  return Add<detail::PropertyTweener<detail::LocalPosition>>(detail::LocalPosition(transform.gameObject()), to,
                                                             seconds);
}

Tween TweenManager::MoveAxis(Transform& transform, int axis, float to, float seconds, bool local) {
  if (local) return AddAxis<detail::LocalPosition>(transform.gameObject(), axis, to, seconds);
  return AddAxis<detail::WorldPosition>(transform.gameObject(), axis, to, seconds);
}

Tween TweenManager::Scale(Transform& transform, Vec3 to, float seconds) {
  return Add<detail::PropertyTweener<detail::LocalScale>>(detail::LocalScale(transform.gameObject()), to, seconds);
}

Tween TweenManager::ScaleAxis(Transform& transform, int axis, float to, float seconds) {
  return AddAxis<detail::LocalScale>(transform.gameObject(), axis, to, seconds);
}

Tween TweenManager::Rotate(Transform& transform, float degrees, float seconds) {
  return Add<detail::PropertyTweener<detail::WorldRotation>>(detail::WorldRotation(transform.gameObject()), degrees,
                                                             seconds);
}

Tween TweenManager::LocalRotate(Transform& transform, float degrees, float seconds) {
  return Add<detail::PropertyTweener<detail::LocalRotation>>(detail::LocalRotation(transform.gameObject()), degrees,
                                                             seconds);
}

Tween TweenManager::Path(Transform& transform, std::vector<Vec3> points, float seconds, int resolution) {
  return Add<detail::PathTweener<detail::WorldPosition>>(detail::WorldPosition(transform.gameObject()),
                                                         std::move(points), seconds, resolution);
}

Tween TweenManager::LocalPath(Transform& transform, std::vector<Vec3> points, float seconds, int resolution) {
  return Add<detail::PathTweener<detail::LocalPosition>>(detail::LocalPosition(transform.gameObject()),
                                                         std::move(points), seconds, resolution);
}

Tween TweenManager::ShakePosition(Transform& transform, float seconds, Vec3 strength, int vibrato, float randomness,
                                  bool snapping, bool fadeOut) {
  return Add<detail::ShakeTweener<detail::WorldPosition>>(
      detail::WorldPosition(transform.gameObject()), Seconds(seconds),
      detail::ShakeSettings{strength, vibrato, randomness, snapping, fadeOut}, *random_);
}

Tween TweenManager::Shake(Owner owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, float seconds,
                          Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Add<detail::ShakeTweener<detail::Accessor<Vec3>>>(
      detail::Accessor<Vec3>(std::move(getter), std::move(setter), owner.object()), Seconds(seconds),
      detail::ShakeSettings{strength, vibrato, randomness, false, fadeOut}, *random_);
}

Tween TweenManager::Value(float from, float to, float seconds, std::function<void(float)> setter, Owner owner) {
  return Add<detail::PropertyTweener<detail::Accessor<float>>>(
      detail::Accessor<float>(nullptr, std::move(setter), owner.object()), from, to, seconds);
}

Sequence TweenManager::CreateSequence(Owner owner) {
  auto sequence = std::make_shared<detail::SequenceCore>(owner.object());
  Register(sequence);
  sequence->sequenceSlot = sequences_.size();
  sequences_.push_back(sequence.get());
  return Sequence(sequence);
}

template <typename Fn>
int TweenManager::ForTarget(TweenTarget target, Fn&& fn) const {
  const auto listed = byTarget_.find(target.id());
  if (listed == byTarget_.end()) return 0;
  // Each link read anew: a completion fired by `fn` may create tweens on the same target, and they
  // are reached too. The list itself stays put (see `controlling_`).
  struct Walk {
    explicit Walk(int& depth) : depth(depth) { ++depth; }
    ~Walk() { --depth; }
    int& depth;
  } walk(controlling_);
  int reached = 0;
  for (detail::TweenCore* tween = listed->second.first; tween; tween = tween->nextOfTarget) {
    if (tween->killed || tween->nested) continue;
    fn(*tween);
    ++reached;
  }
  return reached;
}

int TweenManager::Kill(TweenTarget target, bool complete) {
  return ForTarget(target, [&](detail::TweenCore& tween) { tween.Kill(complete); });
}

int TweenManager::Complete(TweenTarget target) {
  return ForTarget(target, [](detail::TweenCore& tween) { tween.Complete(); });
}

int TweenManager::Pause(TweenTarget target) {
  return ForTarget(target, [](detail::TweenCore& tween) { tween.playing = false; });
}

int TweenManager::Play(TweenTarget target) {
  return ForTarget(target, [](detail::TweenCore& tween) { tween.playing = true; });
}

int TweenManager::Restart(TweenTarget target) {
  return ForTarget(target, [](detail::TweenCore& tween) { tween.Restart(); });
}

bool TweenManager::IsActive(TweenTarget target) const {
  return ForTarget(target, [](const detail::TweenCore&) {}) > 0;
}

bool TweenManager::IsPlaying(TweenTarget target) const {
  bool playing = false;
  ForTarget(target, [&](const detail::TweenCore& tween) { playing = playing || (tween.playing && !tween.complete()); });
  return playing;
}

void TweenManager::KillTargets(std::span<const Object* const> targets) {
  for (const Object* target : targets) {
    const auto listed = byTarget_.find(target);
    if (listed == byTarget_.end()) continue;
    for (detail::TweenCore* tween = listed->second.first; tween; tween = tween->nextOfTarget) {
      if (!tween->nested) tween->killed = true;
    }
  }
  for (detail::TweenCore* sequence : sequences_) {
    if (!sequence->killed && !sequence->nested && sequence->DependsOn(targets)) sequence->killed = true;
  }
}

void TweenManager::Update() {
  if (updating_) return;  // an update from inside a callback would move tweens twice in one frame
  updating_ = true;
  const bool compact = controlling_ == 0;
  const long long frame = clock_->frameCount;
  const size_t count = tweens_.size();
  // One pass: each tween moves, then the dead ones are dropped, the living ones closing up in
  // their order. Tweens created by callbacks on the way (past `count`) only close up; one killed
  // by a callback after its turn goes at the next update. Swaps keep every entry a valid tween.
  size_t kept = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // The tweens lie scattered over the heap, and so do their targets: each is asked for well
    // before its turn, the tween first, then (once it has arrived) what it will read elsewhere
    // (the part of a transform that holds its local values is read whole).
    if (i + 2 * kPrefetchAhead < count) PrefetchLines<kTweenBytes>(tweens_[i + 2 * kPrefetchAhead].get());
    if (i + kPrefetchAhead < count) {
      const detail::PrefetchHints& hints = tweens_[i + kPrefetchAhead]->prefetch;
      __builtin_prefetch(hints.token);
      PrefetchLines<48>(hints.values);
      if (hints.tween) {
        PrefetchLines<kTweenBytes>(hints.tween);
        PrefetchLines<128>(hints.steps);
        __builtin_prefetch(hints.otherToken);
      }
    }
    detail::TweenCore* tween = tweens_[i].get();
    if (i < count && !tween->killed && !tween->nested && tween->createdFrame != frame) {
      tween->Advance(tween->mode == TimeMode::Unscaled ? clock_->unscaledDeltaTime : clock_->deltaTime);
    }
    if (compact && (tween->killed || tween->nested)) {
      Unindex(*tween);
      continue;
    }
    if (kept != i) std::swap(tweens_[kept], tweens_[i]);
    ++kept;
  }
  tweens_.resize(kept);
  updating_ = false;
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& tween) { return !tween->killed && !tween->nested; }));
}

namespace {
// The world's tweens: updated after the timers, killed with their target.
struct WorldTweens final : WorldSystem {
  explicit WorldTweens(World& world) : manager(world.time(), world.random()) {}
  void AfterUpdate() override { manager.Update(); }
  void Release(std::span<const Object* const> dying) override { manager.KillTargets(dying); }
  TweenManager manager;
};
}  // namespace

TweenManager& World::tweens() { return SystemIn<WorldTweens>(WorldSystem::kTweens).manager; }

}  // namespace engine
