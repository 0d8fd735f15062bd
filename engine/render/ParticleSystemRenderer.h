#pragma once

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

class ComponentRegistry;
class ParticleSystem;

// Draws the live particles of the particle system on its object, each as its sprite (a soft dot
// without one) at the particle's size and current colour. Template fields: "sortingOrder",
// "sprite", "material".
class ParticleSystemRenderer : public Component, public Drawable {
 public:
  static void Register(ComponentRegistry& registry);

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // The material shared with every renderer that holds it; null: the default look.
  const MaterialPtr& sharedMaterial() const { return material_; }
  void SetSharedMaterial(MaterialPtr material) { material_ = std::move(material); }

  // The system it draws, or null.
  ParticleSystem* system() const;
  bool IsDrawn() const override;

 private:
  int sortingOrder_ = 0;
  SpritePtr sprite_;
  MaterialPtr material_;
};

}  // namespace engine
