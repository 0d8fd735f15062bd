#pragma once

#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace drovelGame {

// Sprites lifted above the layer their object sits in. Each keeps the order its template gave it,
// so lifting again (a pooled object reused, moved between layers, a craft spawned twice) sets
// base + layer instead of adding up without end.
class LayeredSortingOrders {
 public:
  // Remembers the renderer's current order as its base.
  void Keep(engine::SpriteRenderer* renderer);
  // Each renderer: its base + `layer`, saturating at the int range.
  void Lift(int layer) const;
  // Every renderer: the first one's base + `layer`.
  void LiftAllAsFirst(int layer) const;
  bool empty() const { return _bases.empty(); }

  // How far a layer lifts: the whole part of its local z (0 without a layer or for a z far out of
  // range).
  static int LayerDepth(const engine::Transform* layer);

 private:
  static int Sum(int base, int layer);

  std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, int>> _bases;
};

}  // namespace drovelGame
