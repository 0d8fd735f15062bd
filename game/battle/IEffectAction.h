#pragma once

#include "engine/core/Math.h"

namespace drovelGame {

// Places one kind of pooled effect; positions and scales are in the local space of sprite layer 40.
class IEffectAction {
 public:
  virtual ~IEffectAction() = default;
  virtual void Spawn(engine::Vec3 position) = 0;
  virtual void Spawn(engine::Vec3 position, engine::Vec3 scale) = 0;
  virtual void Spawn(engine::Vec3 position, engine::Vec3 scale, int index) = 0;
  virtual void Clean() = 0;
};

}  // namespace drovelGame
