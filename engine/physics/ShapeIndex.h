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
// Per layer, a uniform grid of cells about a shape wide, whose cells are hashed into buckets:
// shapes far from the field (parked out of play) cost nothing more than others. A shape lives in the
// cell of its bounds' centre, and a query looks in the cells its bounds reach, widened by the
// layer's largest half extent. Shapes that come, go or move are changed in place; the layer is then
// sorted into buckets again, in one pass, before its next query.
class ShapeIndex {
 public:
  void Clear();
  bool Holds(const Collider& collider) const;
  // Puts `collider` on `layer` placed so, wherever it was before; layers out of range hold nothing.
  void Put(int layer, Collider& collider, const PlacedShape& placed);
  void Erase(const Collider& collider);

  // Hands `visit(collider, placed, sequence)` every shape on a layer of the mask whose bounds meet
  // `bounds`, each once, in no particular order.
  template <typename Visit>
  void ForEach(const Bounds2D& bounds, int layerMask, Visit visit);

 private:
  struct Shape {
    Bounds2D bounds;
    int32_t cellX = 0, cellY = 0;
    Vec2 half;  // of the bounds, from the centre each way; infinite when they are not finite
    PlacedShape placed;
    Collider* collider = nullptr;
    uint64_t sequence = 0;
  };
  struct Layer {
    std::vector<Shape> shapes;          // where the colliders' links point
    std::vector<uint32_t> byBucket;     // the shapes' slots, by bucket
    std::vector<uint32_t> bucketStart;  // into `byBucket`, one more than there are buckets
    float perCell = 0;                  // cells per world unit; 0 until the layer first held shapes
    Vec2 reach;                         // at least the largest half extent of a shape, each way
    bool unsorted = false;              // a shape came, went or changed cell since the layer was sorted into buckets
  };

  // Cell numbers are clamped to 2^30 each way, where floats are still whole numbers.
  static int32_t CellOf(float at, float perCell) {
    constexpr float kFarthest = 1 << 30;
    float cell = at * perCell;
    if (!(cell > -kFarthest)) cell = -kFarthest;  // NaN included
    if (!(cell < kFarthest)) cell = kFarthest;
    const auto truncated = static_cast<int32_t>(cell);
    return truncated - (static_cast<float>(truncated) > cell ? 1 : 0);  // rounded down
  }
  static uint32_t BucketOf(int32_t x, int32_t y, uint32_t mask) {
    return (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u) & mask;
  }
  // Works out the shape's half extents and its cell, and widens the layer's reach for it.
  static void Place(Layer& layer, Shape& shape);
  // Also sizes the cells afresh when the shapes' sizes moved far from what they were sized for, and
  // narrows the reach to the shapes there are now.
  void SortIntoBuckets(Layer& layer);

  std::array<Layer, PhysicsLayers::kCount> layers_;
  std::vector<uint32_t> counts_, bucketOf_;  // scratch of a sort
};

template <typename Visit>
void ShapeIndex::ForEach(const Bounds2D& bounds, int layerMask, Visit visit) {
  for (int index = 0; index < PhysicsLayers::kCount; ++index) {
    if (!PhysicsLayers::InMask(index, layerMask)) continue;
    Layer& layer = layers_[static_cast<size_t>(index)];
    if (layer.shapes.empty()) continue;
    if (layer.unsorted) SortIntoBuckets(layer);
    auto meets = [&](const Shape& shape) {
      if (shape.bounds.Overlaps(bounds)) visit(*shape.collider, shape.placed, shape.sequence);
    };
    // A little more than the reach, for the rounding of centres and half extents.
    auto widened = [](float reach, float at) { return reach + 1e-4f * (1 + reach + std::abs(at)); };
    const int32_t lowX = CellOf(bounds.min.x - widened(layer.reach.x, bounds.min.x), layer.perCell);
    const int32_t highX = CellOf(bounds.max.x + widened(layer.reach.x, bounds.max.x), layer.perCell);
    const int32_t lowY = CellOf(bounds.min.y - widened(layer.reach.y, bounds.min.y), layer.perCell);
    const int32_t highY = CellOf(bounds.max.y + widened(layer.reach.y, bounds.max.y), layer.perCell);
    const auto buckets = static_cast<uint32_t>(layer.bucketStart.size() - 1);
    const auto cells = static_cast<uint64_t>((int64_t{highX} - lowX + 1) * (int64_t{highY} - lowY + 1));
    if (cells >= buckets) {  // as many cells as buckets: every shape is looked at anyway
      for (const Shape& shape : layer.shapes) meets(shape);
      continue;
    }
    for (int32_t y = lowY; y <= highY; ++y) {
      for (int32_t x = lowX; x <= highX; ++x) {
        const uint32_t bucket = BucketOf(x, y, buckets - 1);
        for (uint32_t k = layer.bucketStart[bucket]; k < layer.bucketStart[bucket + 1]; ++k) {
          const Shape& shape = layer.shapes[layer.byBucket[k]];
          if (shape.cellX == x && shape.cellY == y) meets(shape);  // a bucket holds other cells too
        }
      }
    }
  }
}

}  // namespace engine
