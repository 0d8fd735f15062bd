#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>

namespace engine {
class ComponentRegistry;
class SpriteRenderer;
}  // namespace engine

namespace drovelGame {

// A sprite stretched between two world points (tentacles, beams): after every frame's updates it
// sits at their midpoint, turned along the segment and scaled so that a sprite of 100 pixels per
// unit spans it exactly, whatever its parent's scale. A hidden line is not placed: a crowded field
// holds hundreds that are hidden most of the time.
class LineSprite : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  std::array<engine::Vec3, 2> Positions{};

  // Sets end 0 or 1; other indices are ignored.
  void SetPosition(int index, engine::Vec3 point);
  engine::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }
  // Shows or hides the sprite; the line is shown and hidden only through this. Shown by a
  // component that comes before it in the frame, it is placed in the same frame.
  void Show(bool shown);

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace drovelGame
