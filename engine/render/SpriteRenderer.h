#pragma once

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tintable.h"

#include <optional>
#include <utility>

namespace engine {

class ComponentRegistry;

// Draws one atlas sprite at its object's transform, tinted by `color`, placed around the sprite's
// pivot. Template fields: "sprite", "color", "sortingOrder", "flipX", "flipY", "size", "material".
class SpriteRenderer : public Component, public Drawable, public Tintable {
 public:
  static void Register(ComponentRegistry& registry);

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // The drawn size in local units: the one set, else the sprite's own (pixels / pixels per unit),
  // zero without a sprite.
  Vec2 size() const;
  void SetSize(Vec2 size) { size_ = size; }
  // Back to the sprite's own size.
  void ResetSize() { size_.reset(); }

  // Null: the default look.
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  // The drawn rectangle in local units (bottom-left, top-right), around the pivot.
  std::pair<Vec2, Vec2> localBounds() const;

  bool IsDrawn() const override { return sprite_ != nullptr && color_.a > 0; }

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
  int sortingOrder_ = 0;
  bool flipX_ = false, flipY_ = false;
  std::optional<Vec2> size_;
  MaterialPtr material_;
};

}  // namespace engine
