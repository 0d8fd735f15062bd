#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstddef>

namespace engine {

// Names the object whose tweens a control by target applies to: an engine object (a component,
// a game object), or a transform, which stands for its game object.
class TweenTarget {
 public:
  TweenTarget(std::nullptr_t) {}
  TweenTarget(const Object* object) : id_(object) {}
  TweenTarget(const Object& object) : id_(&object) {}
  TweenTarget(const Transform* transform) : id_(transform ? &transform->gameObject() : nullptr) {}
  TweenTarget(const Transform& transform) : id_(&transform.gameObject()) {}

  // Identity only; never dereferenced.
  const Object* id() const { return id_; }

 private:
  const Object* id_ = nullptr;
};

}  // namespace engine
