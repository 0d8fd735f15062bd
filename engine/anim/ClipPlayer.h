#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipBinding.h"

#include <vector>

namespace engine {

class GameObject;

// The playhead of one clip on one object: its time, the pose it writes and the events it passes.
// Time runs on past the end of a clip that does not loop (its pose holds at the end), so that
// the normalized time tells how far past the end playback is, as it does for a looping clip.
class ClipPlayer {
 public:
  // Plays `clip` on `root` from `time` seconds; events at exactly that time fire with the next
  // advance.
  void Start(AnimationClipPtr clip, GameObject& root, double time);
  void Clear() { *this = ClipPlayer(); }

  const AnimationClipPtr& clip() const { return clip_; }
  double time() const { return time_; }
  // Time in clip lengths: 0 at the start, 1 at the end; 1 for a clip without length.
  float normalizedTime() const;
  bool loops() const;
  // A clip that does not loop has played to its end.
  bool reachedEnd() const { return clip_ && !loops() && normalizedTime() >= 1; }

  // Moves the playhead `seconds` on, writes the pose there and appends the events passed on the
  // way, in order.
  void Advance(double seconds, std::vector<AnimationEvent>& passed);
  void ApplyPose();

 private:
  void CollectEvents(double from, double to, bool includeFrom, std::vector<AnimationEvent>& passed) const;

  AnimationClipPtr clip_;
  ClipBinding binding_;
  double time_ = 0;
  bool fresh_ = false;  // no advance since Start: events at the start time are still due
};

}  // namespace engine
