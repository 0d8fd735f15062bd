/*
 * Runs the life cycle of one effect object. Awake caches the renderers, particles and animator
 * below it and enters a reusable effect in EffectManager under its order. Update then counts the
 * time, and at the end of its life the object is either destroyed or cleaned for reuse. SetParent
 * adjusts the sorting orders of the cached renderers, so it needs Awake to have run.
 */
#include "game/battle/effects/EffectBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/EffectManager.h"
#include "game/widgets/ParticleSystemWidget.h"

#include <cmath>
#include <limits>

namespace drovelGame {

void EffectBehaviour::Register(engine::ComponentRegistry& registry) {
  registry.Register<EffectBehaviour>("EffectBehaviour")
      .Field("deathtimer", &EffectBehaviour::deathtimer)
      .Field("isDestroy", &EffectBehaviour::isDestroy)
      .Field("effectOrder", &EffectBehaviour::effectOrder);
}

void EffectBehaviour::Awake() {
  const engine::GameObject& object = gameObject();
  // True includes inactive children, so parts hidden in the template are found as well.
  _particleSystem = object.GetComponentInChildren<engine::ParticleSystem>(true);
  for (auto* renderer : object.GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
    _renderers.emplace_back(renderer);
  for (auto* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
    _sprRenderers.emplace_back(renderer);
  particleWidget_ = object.GetComponentInChildren<ParticleSystemWidget>(true);
  animCtrl_ = object.GetComponentInChildren<engine::Animator>(true);
  // Joins the pool once, here, so `isDestroy` and `effectOrder` must hold their values before
  // Awake.
  if (!isDestroy) EffectManager::Instance().Add(effectOrder, *this);
}

void EffectBehaviour::Update() {
  _timer += world().time().deltaTime;
  if (_timer < deathtimer) return;
  if (isDestroy) {
    world().Destroy(&gameObject());
  } else {
    Clean();
  }
}

void EffectBehaviour::SetParent(engine::Transform& parent) {
  transform().SetParent(&parent, false);
  const float z = parent.localPosition().z;
  // Truncated as the layer keys are whole; a z beyond int's range lifts nothing.
  const int lift = std::isfinite(z) && std::fabs(z) < static_cast<float>(std::numeric_limits<int>::max() / 2)
                       ? static_cast<int>(z)
                       : 0;
  // The lift is added to the current order, not to a stored one: under z 40 an order of 3 becomes
  // 43, and a second call would make it 83. Call it once per object.
  for (const auto& ref : _renderers) {
    if (auto* renderer = ref.Get()) renderer->SetSortingOrder(renderer->sortingOrder() + lift);
  }
  for (const auto& ref : _sprRenderers) {
    if (auto* renderer = ref.Get()) renderer->SetSortingOrder(renderer->sortingOrder() + lift);
  }
}

void EffectBehaviour::Play() {
  if (auto* system = _particleSystem.Get()) {
    system->SetTime(0);
    system->Play();
  }
}

void EffectBehaviour::Play(const std::string& state) {
  if (auto* animator = animCtrl_.Get()) animator->Play(state);
}

void EffectBehaviour::Pause() {
  if (auto* system = _particleSystem.Get()) system->Pause();
}

void EffectBehaviour::Stop() {
  if (auto* system = _particleSystem.Get()) system->Stop();
}

void EffectBehaviour::Clean() {
  Stop();
  // Without the reset, a reused effect would start with its time used up and vanish at its first
  // Update.
  _timer = 0;
  gameObject().SetActive(false);
}

// Indexes follow the order in which Awake found the renderers; a renderer destroyed since then
// gives null.
engine::Transform* EffectBehaviour::GetSpriteRenderer(int index) const {
  if (index < 0 || index >= static_cast<int>(_sprRenderers.size())) return nullptr;
  auto* renderer = _sprRenderers[static_cast<size_t>(index)].Get();
  return renderer ? &renderer->transform() : nullptr;
}

}  // namespace drovelGame
