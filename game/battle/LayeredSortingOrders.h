#pragma once

#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace engine {
class SpriteRenderer;
}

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

 private:
  static int Sum(int base, int layer);

  std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, int>> _bases;
};

}  // namespace drovelGame
