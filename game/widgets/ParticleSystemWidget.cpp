/*
 * Collects the particle systems and their renderers once in Awake and applies colour, order, play
 * and stop to those two lists. Systems added below the object afterwards are not part of the group
 * until Awake runs again. Entries whose reference is empty are skipped.
 */
#include "game/widgets/ParticleSystemWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace drovelGame {

void ParticleSystemWidget::Register(engine::ComponentRegistry& registry) {
  registry.Register<ParticleSystemWidget>("ParticleSystemWidget");
}

void ParticleSystemWidget::Awake() {
  particleSystems.clear();
  particleSystemRenderers.clear();
  for (auto* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
    particleSystems.emplace_back(system);
  for (auto* renderer : gameObject().GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
    particleSystemRenderers.emplace_back(renderer);
  }
}

void ParticleSystemWidget::SetColor(engine::Color color) {
  // The cache starts as the clear colour, so a first call with that colour changes nothing.
  if (color == _cacheColor) return;
  _cacheColor = color;
  for (const auto& ref : particleSystems) {
    engine::ParticleSystem* system = ref.Get();
    if (!system) continue;
    system->SetStartColor(color);
    system->SetColorOverLifetime(engine::Gradient::Constant(color));
    // Live particles carry their own start colour, which the system's new one does not reach. A
    // copy of the list is edited and handed back whole.
    std::vector<engine::Particle> particles = system->particles();
    for (auto& particle : particles) particle.startColor = color;
    system->SetParticles(std::move(particles));
  }
}

void ParticleSystemWidget::SetOrderInLayer(int order) {
  for (const auto& ref : particleSystemRenderers) {
    // Relative to the current order, so calls add up: from 2, a call with 5 and one with 3 end at
    // 10.
    if (auto* renderer = ref.Get()) renderer->SetSortingOrder(renderer->sortingOrder() + order);
  }
}

void ParticleSystemWidget::Play() {
  for (const auto& ref : particleSystems) {
    // Checked for each system separately, so those already playing are not started again.
    if (auto* system = ref.Get(); system && !system->isPlaying()) system->Play(false);
  }
}

void ParticleSystemWidget::Stop() {
  for (const auto& ref : particleSystems) {
    if (auto* system = ref.Get(); system && !system->isStopped()) system->Stop(false);
  }
}

}  // namespace drovelGame
