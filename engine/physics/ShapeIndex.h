#pragma once

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PlacedShape.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

// The shapes that the physics library does not hold (triggers, swept solids), placed for queries.
// Per layer, a uniform grid of cells about a shape wide over where most of the shapes are; shapes
// beyond it (parked out of play) count to its edge cells. A shape lives in the cell of its bounds'
// centre, and a query looks in the cells its bounds reach, widened by the layer's largest half
// extent: row by row, each row's shapes lying side by side. Shapes that come, go or move are
// changed in place; the layer is then sorted into its cells again, in one pass, before its next query.
class ShapeIndex {
 public:
  void Clear();
  bool Holds(const Collider& collider) const;
  // Puts `collider` on `layer` placed so, wherever it was before; layers out of range hold nothing.
  void Put(int layer, Collider& collider, const PlacedShape& placed);
  void Erase(const Collider& collider);
  // Asks the memory for where `collider` is kept, ahead of a Put.
  void Prefetch(const Collider& collider) const;

  // Hands `visit(collider, placed, sequence)` every shape on a layer of the mask whose bounds meet
  // `bounds`, each once, in no particular order.
  template <typename Visit>
  void ForEach(const Bounds2D& bounds, int layerMask, Visit visit);

 private:
  struct Shape {
    Bounds2D bounds;
    Vec2 center;  // of the bounds
    Vec2 half;    // of the bounds, from the centre each way; infinite when they are not finite
    uint32_t cell = 0;
    PlacedShape placed;
    Collider* collider = nullptr;
    uint64_t sequence = 0;
  };
  struct Grid {
    Vec2 origin;
    float perCell = 0;  // cells per world unit; 0 before the first sort
    uint32_t columns = 1, rows = 1;
    // Clamped to the grid, so that it never decreases as `at` grows.
    static uint32_t Clamped(float at, float origin, float perCell, uint32_t count) {
      const float cell = (at - origin) * perCell;
      if (!(cell >= 0)) return 0;  // NaN included
      return cell < static_cast<float>(count) ? static_cast<uint32_t>(cell) : count - 1;
    }
    uint32_t Column(float x) const { return Clamped(x, origin.x, perCell, columns); }
    uint32_t Row(float y) const { return Clamped(y, origin.y, perCell, rows); }
    uint32_t CellOf(Vec2 at) const { return Row(at.y) * columns + Column(at.x); }
  };
  struct Layer {
    std::vector<Shape> shapes;        // where the colliders' links point
    std::vector<uint32_t> byCell;     // the shapes' slots, by cell
    std::vector<uint32_t> cellStart;  // into `byCell`, one more than there are cells
    Grid grid;
    Vec2 reach;             // at least the largest half extent of a shape, each way
    bool unsorted = false;  // a shape came, went or changed cell since the layer was sorted into cells
    // The grid was fitted to this many shapes, this many sorts ago.
    size_t fittedShapes = 0;
    uint32_t sortsSinceFit = 0;
  };

  // Works out the shape's centre, half extents and cell, and widens the layer's reach for it.
  static void Place(Layer& layer, Shape& shape);
  // Fits the grid to the shapes there are now, and the reach.
  static void FitGrid(Layer& layer);
  // Sorts the shapes into their cells; the grid is fitted again first when the shapes grew or
  // shrank in number, or after a number of sorts, as the field drifts. Where the grid lies only
  // decides how many shapes a query looks at, never what it finds.
  void SortIntoCells(Layer& layer);

  std::array<Layer, PhysicsLayers::kCount> layers_;
  std::vector<uint32_t> counts_;  // scratch of a sort
};

template <typename Visit>
void ShapeIndex::ForEach(const Bounds2D& bounds, int layerMask, Visit visit) {
  for (int index = 0; index < PhysicsLayers::kCount; ++index) {
    if (!PhysicsLayers::InMask(index, layerMask)) continue;
    Layer& layer = layers_[static_cast<size_t>(index)];
    if (layer.shapes.empty()) continue;
    if (layer.unsorted) SortIntoCells(layer);
    // A little more than the reach, for the rounding of centres and half extents.
    auto widened = [](float reach, float at) { return reach + 1e-4f * (1 + reach + std::abs(at)); };
    const Grid& grid = layer.grid;
    const uint32_t left = grid.Column(bounds.min.x - widened(layer.reach.x, bounds.min.x));
    const uint32_t right = grid.Column(bounds.max.x + widened(layer.reach.x, bounds.max.x));
    const uint32_t bottom = grid.Row(bounds.min.y - widened(layer.reach.y, bounds.min.y));
    const uint32_t top = grid.Row(bounds.max.y + widened(layer.reach.y, bounds.max.y));
    for (uint32_t row = bottom; row <= top; ++row) {
      const uint32_t first = layer.cellStart[row * grid.columns + left];
      const uint32_t last = layer.cellStart[row * grid.columns + right + 1];
      for (uint32_t k = first; k < last; ++k) {
        const Shape& shape = layer.shapes[layer.byCell[k]];
        if (shape.bounds.Overlaps(bounds)) visit(*shape.collider, shape.placed, shape.sequence);
      }
    }
  }
}

}  // namespace engine
