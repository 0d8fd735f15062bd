#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace engine

namespace drovelGame {

// The particle systems below an object, coloured, sorted and played as one group.
class ParticleSystemWidget : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  // Recolours the systems and every particle already alive, so that the change shows at once;
  // the colour already set changes nothing.
  void SetColor(engine::Color color);
  // Adds `order` to the sorting order of each system's renderer.
  void SetOrderInLayer(int order);
  // Starts each system that is not playing.
  void Play();
  // Stops each system that is not stopped.
  void Stop();

  const std::vector<engine::Ref<engine::ParticleSystem>>& systems() const { return particleSystems; }

  void Awake() override;

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  std::vector<engine::Ref<engine::ParticleSystemRenderer>> particleSystemRenderers;
  engine::Color _cacheColor = engine::Color::Clear();
};

}  // namespace drovelGame
