#pragma once

#include "engine/core/Object.h"

#include <cstddef>

namespace engine {

// Who a timer, a value tween or a sequence lives with. Usually an object: it is cancelled when the
// object is destroyed and never calls back after it. The few that belong to no object say so with
// `Owner::World()` (they live until the world cancels them), so one that outlives its object cannot
// be written by accident.
class Owner {
 public:
  Owner(const Object* object) : object_(object) {}  // implicit: an object (`this`) is the usual owner
  Owner(const Object& object) : object_(&object) {}
  Owner(std::nullptr_t) = delete;  // no owner is said with Owner::World()
  static Owner World() { return Owner(); }

  const Object* object() const { return object_; }

 private:
  Owner() = default;
  const Object* object_ = nullptr;
};

}  // namespace engine
