#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace drovelGame {

// Clips particles to a widget rectangle: when the scene starts it hands the rectangle's world
// corners to the shared material of each system's renderer as "_MinX", "_MinY", "_MaxX", "_MaxY",
// which the particles' shader reads. Template fields: "_maskRectTran", "_particlesSystems".
class ParticleSystemMask : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::RectTransform> _maskRectTran;
  std::vector<engine::Ref<engine::ParticleSystem>> _particlesSystems;

  void Start() override;
};

}  // namespace drovelGame
