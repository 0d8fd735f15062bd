#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::detail {

SequenceCore::SequenceCore(const Object* owner) : owner_(owner) {
  targetId = owner;
  nests = true;
  ease = Ease::Linear;
  // Every update asks whether the owner still lives.
  if (owner) prefetch.token = Lives::Where(owner->lifeSlot());
}

bool SequenceCore::CanChange() const {
  if (!killed && !nested && !HasBegun()) return true;
  log::Warn("a tween sequence cannot change once it has begun or joined another sequence");
  return false;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  if (!CanChange()) return false;
  if (!tween || tween.get() == this || tween->killed || tween->nested || tween->HasBegun()) {
    log::Warn("a tween that was killed, has begun or belongs to a sequence cannot join a sequence");
    return false;
  }
  if (tween->loops < 0) {
    log::Warn("an endless tween plays a single loop inside a sequence");
    tween->loops = 1;
  }
  tween->nested = true;
  // The nested tween's own delay becomes a gap before it.
  const double at = duration + std::max(tween->delay, 0.0);
  tween->delay = 0;
  items_.push_back({at, tween->TotalLength(), tween, nullptr, tween->atStart(), tween->elapsed()});
  duration = at + tween->TotalLength();
  return true;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!CanChange()) return false;
  if (seconds > 0) duration += seconds;
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
  if (!CanChange()) return false;
  items_.push_back({duration, 0, nullptr, std::move(callback)});
  return true;
}

bool SequenceCore::DependsOn(std::span<const Object* const> targets) const {
  if (TweenCore::DependsOn(targets)) return true;
  return std::any_of(items_.begin(), items_.end(),
                     [&](const Item& item) { return item.tween && item.tween->DependsOn(targets); });
}

void SequenceCore::Render(int64_t loop, double from, double to, bool includeFrom, bool callbacks) {
  if (targetId && !owner_) {
    MarkLost();
    return;
  }
  // The way back of a yoyo loop plays the timeline in reverse.
  const bool mirrored = loopType == LoopType::Yoyo && loop % 2 == 1;
  const double a = mirrored ? duration - from : from;
  const double b = mirrored ? duration - to : to;
  if (b >= a) {
    Forward(a, b, includeFrom, callbacks);
  } else {
    Backward(a, b, includeFrom, callbacks);
  }
}

bool SequenceCore::Place(Item& item, double to, bool callbacks) {
  const bool inPlace = to < 0 ? item.shownAtStart : !item.shownAtStart && item.shownElapsed == to;
  if (inPlace) return true;  // nor can it have lost its target: only a move finds that out
  TweenCore& child = *item.tween;
  child.MoveTo(to < 0 ? -1 : to, to >= 0 && callbacks);
  item.shownAtStart = child.atStart();
  item.shownElapsed = child.elapsed();
  if (!child.lost()) return true;
  MarkLost();
  return false;
}

void SequenceCore::Forward(double from, double to, bool includeFrom, bool callbacks) {
  const TweenCore* playing = nullptr;
  for (Item& item : items_) {
    if (item.at > to + kTimeTolerance) break;
    if (item.tween) {
      playing = item.tween.get();
      if (!Place(item, std::clamp(to - item.at, 0.0, item.length), callbacks)) return;
    } else if (callbacks && (includeFrom || item.at > from + kTimeTolerance)) {
      CallTweenCallback(item.callback);
    }
    if (killed) return;
  }
  if (playing && playing != prefetch.tween) Aim(*playing);
}

// The next updates read the steps, the tween being played and its target: the manager asks for them
// with the sequence. Set when the sequence moves on to it, so while it was just moved and at hand.
void SequenceCore::Aim(const TweenCore& playing) {
  prefetch.steps = items_.data();
  prefetch.values = playing.prefetch.values;
  prefetch.otherToken = playing.prefetch.token;
  prefetch.tween = &playing;
}

void SequenceCore::Backward(double from, double to, bool includeFrom, bool callbacks) {
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (item->tween) {
      const double local = to - item->at;
      if (!Place(*item, local < 0 ? local : std::min(local, item->length), false)) return;
    } else if (callbacks && item->at + kTimeTolerance >= to && (includeFrom || item->at < from - kTimeTolerance)) {
      CallTweenCallback(item->callback);
    }
    if (killed) return;
  }
}

void SequenceCore::RenderBeforeStart() {
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (item->tween && !Place(*item, -1, false)) return;
  }
}

}  // namespace engine::detail
