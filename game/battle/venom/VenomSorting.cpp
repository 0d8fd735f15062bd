/*
 * Turns a layer's local z into a whole sorting depth and adds it to a sprite's order, clamped to
 * the int range.
 */
#include "game/battle/venom/VenomSorting.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <climits>
#include <cmath>

namespace drovelGame {

int SortingDepth(const engine::Transform* layer) {
  if (!layer) return 0;
  const float z = layer->localPosition().z;
  // The cast drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2.
  return std::isfinite(z) && std::fabs(z) < static_cast<float>(INT_MAX / 2) ? static_cast<int>(z) : 0;
}

void LiftSortingOrder(engine::SpriteRenderer* renderer, int depth) {
  if (!renderer) return;
  // Each call adds to the current order, so a second call lifts again.
  const long long order = static_cast<long long>(renderer->sortingOrder()) + depth;
  renderer->SetSortingOrder(order > INT_MAX ? INT_MAX : order < INT_MIN ? INT_MIN : static_cast<int>(order));
}

}  // namespace drovelGame
