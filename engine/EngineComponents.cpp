#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

// Each engine module registers the component types a template may name.
void RegisterEngineComponents(ComponentRegistry& registry) {
  Camera::Register(registry);
  SpriteRenderer::Register(registry);
  ParticleSystem::Register(registry);
  ParticleSystemRenderer::Register(registry);
  LineRenderer::Register(registry);
  TrailRenderer::Register(registry);
  Animator::Register(registry);
  Animation::Register(registry);
  AudioSource::Register(registry);
  Rigidbody2D::Register(registry);
  CircleCollider2D::Register(registry);
  BoxCollider2D::Register(registry);
}

}  // namespace engine
