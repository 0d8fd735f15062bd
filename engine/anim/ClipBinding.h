#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Tintable;

// The tracks of one clip tied to the objects and components they animate below one root. Tracks
// whose object, component or field does not exist are left out; targets destroyed since binding
// are skipped.
class ClipBinding {
 public:
  ClipBinding() = default;
  ClipBinding(const AnimationClip& clip, GameObject& root);

  // Writes the pose at `time` (seconds into the clip).
  void Apply(const AnimationClip& clip, float time);

 private:
  enum class Target { Position, Scale, Rotation, Active, Color, Alpha, Field };
  struct Binding {
    size_t track = 0;
    Target target = Target::Position;
    int axis = -1;  // a single axis of position or scale, -1 for all the track has
    Ref<GameObject> object;
    Ref<Component> component;
    Tintable* tint = nullptr;  // the component, seen as tintable
    const ComponentRegistry::Field* field = nullptr;
    size_t writtenKey = SIZE_MAX;  // stepped fields: the key last written, not written again
  };

  static bool Resolve(const AnimationTrack& track, GameObject& object, Binding& binding);
  void ApplyOne(Binding& binding, const AnimationTrack& track, float time);

  std::vector<Binding> bindings_;
};

}  // namespace engine
