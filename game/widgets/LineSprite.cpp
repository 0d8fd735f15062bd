/*
 * Recomputes the node's position, scale and rotation from two end points in every late update, so
 * moving the line only means storing points. Show switches the renderer and the idle flag
 * together, and Awake derives the flag from the renderer's initial state.
 */
#include "game/widgets/LineSprite.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace drovelGame {
namespace {

// A zero parent scale would divide by zero; such a parent hides its children anyway.
float Inverse(float scale) { return scale != 0 ? 1 / scale : 0; }

}  // namespace

void LineSprite::Register(engine::ComponentRegistry& registry) { registry.Register<LineSprite>("LineSprite"); }

void LineSprite::Awake() {
  _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  const engine::SpriteRenderer* renderer = _spriteRenderer.Get();
  SetFrameIdle(!renderer || !renderer->enabled());
}

void LineSprite::Show(bool shown) {
  if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetEnabled(shown);
  SetFrameIdle(!shown);
}

void LineSprite::SetPosition(int index, engine::Vec3 point) {
  if (index < 0 || index >= static_cast<int>(Positions.size())) return;
  Positions[static_cast<size_t>(index)] = point;
}

void LineSprite::LateUpdate() {
  // Length and angle use x and y only; depth still counts in the midpoint.
  const engine::Vec2 d = (Positions[1] - Positions[0]).xy();
  engine::Transform& node = transform();
  node.SetPosition((Positions[0] + Positions[1]) * 0.5f);

  const engine::SpriteRenderer* renderer = _spriteRenderer.Get();
  const float spriteWidth = renderer && renderer->sprite() ? static_cast<float>(renderer->sprite()->width) : 0;
  const engine::Vec3 parentScale = node.parent() ? node.parent()->lossyScale() : engine::Vec3{1, 1, 1};
  // A 200 pixel sprite is 2 units wide, so a segment of length 5 needs 5 / 200 * 100 = 2.5.
  // Without a sprite the length collapses to 0.
  const float length = spriteWidth > 0 ? d.Length() / spriteWidth * 100 : 0;
  // The parent's scale is divided out: under a parent scaled by 2, that 2.5 becomes 1.25.
  node.SetLocalScale({length * Inverse(parentScale.x), Inverse(parentScale.y), 1});
  node.SetRotation(std::atan2(d.y, d.x) * engine::kRadToDeg);
}

}  // namespace drovelGame
