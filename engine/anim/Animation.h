#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/render/ResetOnCopy.h"

#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;

// Plays clips by name on its object, one at a time, in scaled time. A clip that does not loop
// stops at its end, leaving its last pose; a looping one plays until stopped. Disabling the
// component (or deactivating its object) stops it; with `playAutomatically` (as by default)
// enabling it plays the default clip. A copy (a clone) starts stopped.
// Template fields: "clips" (resource paths; the first is the default), "playAutomatically".
class Animation : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  // Adds a clip under its name (a clip of the same name is replaced).
  void AddClip(AnimationClipPtr clip);
  // Null when there is none of that name.
  AnimationClipPtr GetClip(std::string_view name) const;
  int clipCount() const { return static_cast<int>(clips_.size()); }

  // The default clip; false when there is none.
  bool Play();
  // From its start, stopping what played; an unknown name is logged and gives false.
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_->clip() != nullptr; }
  bool IsPlaying(std::string_view name) const;

  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  std::vector<AnimationClipPtr> clips_;
  bool playAutomatically_ = true;
  ResetOnCopy<ClipPlayer> playing_;
};

}  // namespace engine
