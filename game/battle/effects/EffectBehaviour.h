#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class ComponentRegistry;
class ParticleSystem;
class ParticleSystemRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace drovelGame {

class ParticleSystemWidget;

// A short-lived effect on the play field. It lives `deathtimer` seconds after being shown, then
// goes back to the pool of `effectOrder` (inactive, free to be taken again), or is destroyed when
// `isDestroy` is set (such objects never join a pool).
// Template fields: "deathtimer", "isDestroy", "effectOrder".
class EffectBehaviour : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  float deathtimer = 10;
  bool isDestroy = false;
  std::string effectOrder;

  // Re-parents, keeping local values, and lifts every renderer below by the parent's whole local z
  // (40 under sprite layer 40), so that effects sort with the layer they live on.
  void SetParent(engine::Transform& parent);
  // Restarts the particles from time 0.
  void Play();
  // Plays an animation state; nothing without an animator.
  void Play(const std::string& state);
  void Pause();
  void Stop();
  // Stops, resets the life timer and deactivates: free again.
  void Clean();
  // The node of the index-th sprite renderer below, or null.
  engine::Transform* GetSpriteRenderer(int index) const;
  ParticleSystemWidget* particleWidget() const { return particleWidget_.Get(); }
  float timer() const { return _timer; }

  void Awake() override;
  void Update() override;

 private:
  float _timer = 0;
  engine::Ref<engine::ParticleSystem> _particleSystem;
  std::vector<engine::Ref<engine::ParticleSystemRenderer>> _renderers;
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprRenderers;
  engine::Ref<ParticleSystemWidget> particleWidget_;
  engine::Ref<engine::Animator> animCtrl_;
};

}  // namespace drovelGame
