#pragma once

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace drovelGame {

// A virus kind's own sprites are lifted by the play field's depth like the body's: the depth is
// the whole part of the layer's local z (0 without a layer or for a z far out of range).
int SortingDepth(const engine::Transform* layer);
void LiftSortingOrder(engine::SpriteRenderer* renderer, int depth);

}  // namespace drovelGame
