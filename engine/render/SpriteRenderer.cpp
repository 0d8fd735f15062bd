/*
 * Binds the template fields of a sprite renderer and works out the rectangle it covers. An
 * explicit size overrides the sprite's own, and localBounds builds on whichever size() picks, so
 * both follow a later change of sprite or size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderFieldCodecs.h"

namespace engine {

void SpriteRenderer::Register(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color_)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder_)
      .Field("flipX", &SpriteRenderer::flipX_)
      .Field("flipY", &SpriteRenderer::flipY_)
      .Setter("size",
              [](SpriteRenderer& renderer, const nlohmann::json& value) {
                Vec2 size;
                if (!ReadVec2(value, size)) return false;
                renderer.size_ = size;
                return true;
              })
      .Field("material", &SpriteRenderer::material_);
}

Vec2 SpriteRenderer::size() const {
  if (size_) return *size_;
  return sprite_ ? sprite_->sizeInUnits() : Vec2{};
}

// With a 2 x 1 size, pivot (0.25, 0.5) spans x from -0.5 to 1.5; flipX makes the pivot 0.75 and
// the span -1.5 to 0.5.
std::pair<Vec2, Vec2> SpriteRenderer::localBounds() const {
  const Vec2 extent = size();
  Vec2 pivot = sprite_ ? sprite_->pivot : Vec2{0.5f, 0.5f};
  // Flipping mirrors the sprite about its pivot.
  if (flipX_) pivot.x = 1 - pivot.x;
  if (flipY_) pivot.y = 1 - pivot.y;
  const Vec2 min{-pivot.x * extent.x, -pivot.y * extent.y};
  return {min, min + extent};
}

}  // namespace engine
