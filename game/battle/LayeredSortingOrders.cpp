/*
 * Sets sorting orders as stored base plus layer, so repeated lifts do not add up. Keep has to run
 * before the first lift, or the lifted order would be stored as the base. Renderers that are gone
 * are skipped.
 */
#include "game/battle/LayeredSortingOrders.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <climits>
#include <cmath>

namespace drovelGame {

void LayeredSortingOrders::Keep(engine::SpriteRenderer* renderer) {
  if (renderer) _bases.emplace_back(renderer, renderer->sortingOrder());
}

int LayeredSortingOrders::Sum(int base, int layer) {
  // Added in long long, as two ints may overflow; the result then stops at the int limit.
  const long long sum = static_cast<long long>(base) + layer;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

void LayeredSortingOrders::Lift(int layer) const {
  for (const auto& [renderer, base] : _bases) {
    if (engine::SpriteRenderer* r = renderer.Get()) r->SetSortingOrder(Sum(base, layer));
  }
}

int LayeredSortingOrders::LayerDepth(const engine::Transform* layer) {
  if (!layer) return 0;
  const float z = layer->localPosition().z;
  // 40.7 gives 40 and -1.5 gives -1.
  return std::isfinite(z) && std::fabs(z) < static_cast<float>(INT_MAX / 2) ? static_cast<int>(z) : 0;
}

void LayeredSortingOrders::LiftAllAsFirst(int layer) const {
  if (_bases.empty()) return;
  // The first base counts even when its own renderer is gone.
  const int order = Sum(_bases.front().second, layer);
  for (const auto& entry : _bases) {
    if (engine::SpriteRenderer* r = entry.first.Get()) r->SetSortingOrder(order);
  }
}

}  // namespace drovelGame
