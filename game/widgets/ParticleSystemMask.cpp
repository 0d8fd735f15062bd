/*
 * Reads a rectangle's world corners once at start and writes them as clip bounds into the
 * materials of the listed particle systems. Moving the rectangle later does not update them.
 */
#include "game/widgets/ParticleSystemMask.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/RectTransform.h"

namespace drovelGame {

void ParticleSystemMask::Register(engine::ComponentRegistry& registry) {
  registry.Register<ParticleSystemMask>("ParticleSystemMask")
      .Field("_maskRectTran", &ParticleSystemMask::_maskRectTran)
      .Field("_particlesSystems", &ParticleSystemMask::_particlesSystems);
}

void ParticleSystemMask::Start() {
  const engine::RectTransform* rect = _maskRectTran.Get();
  if (!rect) return;
  const auto corners = rect->GetWorldCorners();
  const engine::Vec3 min = corners[0];
  // Two opposite corners describe the whole box only while its sides are parallel to the world
  // axes.
  const engine::Vec3 max = corners[2];
  for (const auto& ref : _particlesSystems) {
    const engine::ParticleSystem* system = ref.Get();
    // An empty entry is passed over by itself, so the remaining systems still get their bounds.
    if (!system) continue;
    const auto* renderer = system->gameObject().GetComponent<engine::ParticleSystemRenderer>();
    // Without a material there is no shader to clip with.
    engine::Material* material = renderer ? renderer->sharedMaterial().get() : nullptr;
    if (!material) continue;
    // The material is shared: every renderer using it gets these bounds, and the last mask to
    // write them wins.
    material->SetFloat("_MinX", min.x);
    material->SetFloat("_MinY", min.y);
    material->SetFloat("_MaxX", max.x);
    material->SetFloat("_MaxY", max.y);
  }
}

}  // namespace drovelGame
