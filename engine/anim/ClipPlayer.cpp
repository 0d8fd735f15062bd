/*
 * Moves a playhead through one clip, poses the bound objects and gathers the events it crosses.
 * Start binds the clip and sets the time; Advance adds to that time, collects events over the span
 * just covered, then writes the pose at its end. The stored time is never wrapped: loops are
 * worked out from it when posing and collecting.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame never fires more than this many rounds of a looping clip's events.
constexpr double kMaxRoundsPerAdvance = 100;

// The span is open at its start, so an event on the border of two advances fires in only one of
// them.
bool InRange(double t, double from, double to, bool includeFrom) {
  return (t > from || (includeFrom && t >= from)) && t <= to;
}

}  // namespace

void ClipPlayer::Start(AnimationClipPtr clip, GameObject& root, double time) {
  // Bound before the move below, which leaves the parameter empty.
  binding_ = clip ? ClipBinding(*clip, root) : ClipBinding();
  clip_ = std::move(clip);
  time_ = std::isfinite(time) ? std::max(time, 0.0) : 0.0;
  fresh_ = true;
}

bool ClipPlayer::loops() const { return clip_ && clip_->loop() && clip_->length() > 0; }

float ClipPlayer::normalizedTime() const {
  if (!clip_) return 0;
  return clip_->length() > 0 ? static_cast<float>(time_ / clip_->length()) : 1.f;
}

void ClipPlayer::Advance(double seconds, std::vector<AnimationEvent>& passed) {
  if (!clip_) return;
  const double from = time_;
  if (seconds > 0) time_ += seconds;
  CollectEvents(from, time_, fresh_, passed);
  fresh_ = false;
  ApplyPose();
}

void ClipPlayer::ApplyPose() {
  if (!clip_) return;
  const double length = clip_->length();
  const double at = loops() ? std::fmod(time_, length) : std::min(time_, length);
  binding_.Apply(*clip_, static_cast<float>(at));
}

void ClipPlayer::CollectEvents(double from, double to, bool includeFrom, std::vector<AnimationEvent>& passed) const {
  const auto& events = clip_->events();
  if (events.empty()) return;
  if (!loops()) {
    const double end = std::min(to, static_cast<double>(clip_->length()));
    for (const AnimationEvent& event : events) {
      if (InRange(event.time, from, end, includeFrom)) passed.push_back(event);
    }
    return;
  }
  // Every round k of the loop puts each event at event.time + k * length.
  const double length = clip_->length();
  const double lastRound = std::floor(to / length);
  // Begins one round early because an event at the clip's very end lands on the next round's
  // start: with length 2, from 4 and an event at 2, round 1 puts it at 4, which counts when
  // includeFrom is set.
  const double firstRound = std::max({0.0, std::floor(from / length) - 1, lastRound - kMaxRoundsPerAdvance});
  for (double round = firstRound; round <= lastRound; ++round) {
    for (const AnimationEvent& event : events) {
      if (InRange(event.time + round * length, from, to, includeFrom)) passed.push_back(event);
    }
  }
}

}  // namespace engine
