/*
 * Finds the particle system on its own object at each call instead of keeping a pointer to it.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFieldCodecs.h"

namespace engine {

void ParticleSystemRenderer::Register(ComponentRegistry& registry) {
  registry.Register<ParticleSystemRenderer>("ParticleSystemRenderer")
      .Field("sortingOrder", &ParticleSystemRenderer::sortingOrder_)
      .Field("sprite", &ParticleSystemRenderer::sprite_)
      .Field("material", &ParticleSystemRenderer::material_);
}

ParticleSystem* ParticleSystemRenderer::system() const { return gameObject().GetComponent<ParticleSystem>(); }

bool ParticleSystemRenderer::IsDrawn() const {
  const ParticleSystem* drawn = system();
  // A paused system keeps its particles and is still drawn; disabling the system clears them,
  // which takes this renderer out of the draw list.
  return drawn && drawn->particleCount() > 0;
}

}  // namespace engine
