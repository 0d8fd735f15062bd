#include "engine/physics/ShapeIndex.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr float kSmallestCell = 1e-2f;

}  // namespace

void ShapeIndex::Clear() {
  for (Layer& layer : layers_) {
    layer.shapes.clear();
    layer.perCell = 0;  // sized afresh
    layer.unsorted = true;
  }
}

bool ShapeIndex::Holds(const Collider& collider) const {
  const int layer = collider.link_.indexLayer;
  if (!PhysicsLayers::IsValid(layer)) return false;
  const std::vector<Shape>& shapes = layers_[static_cast<size_t>(layer)].shapes;
  const uint32_t slot = collider.link_.indexSlot;
  return slot < shapes.size() && shapes[slot].collider == &collider;
}

void ShapeIndex::Put(int layer, Collider& collider, const PlacedShape& placed) {
  if (Holds(collider) && collider.link_.indexLayer == layer) {
    Layer& own = layers_[static_cast<size_t>(layer)];
    Shape& shape = own.shapes[collider.link_.indexSlot];
    const int32_t cellX = shape.cellX, cellY = shape.cellY;
    shape.placed = placed;
    shape.bounds = placed.bounds();
    Place(own, shape);
    if (shape.cellX != cellX || shape.cellY != cellY) own.unsorted = true;
    return;
  }
  Erase(collider);
  if (!PhysicsLayers::IsValid(layer)) return;  // held nowhere
  Layer& own = layers_[static_cast<size_t>(layer)];
  collider.link_.indexLayer = layer;
  collider.link_.indexSlot = static_cast<uint32_t>(own.shapes.size());
  own.shapes.push_back({placed.bounds(), 0, 0, {}, placed, &collider, collider.sequence()});
  Place(own, own.shapes.back());
  own.unsorted = true;
}

void ShapeIndex::Erase(const Collider& collider) {
  if (!Holds(collider)) return;
  Layer& own = layers_[static_cast<size_t>(collider.link_.indexLayer)];
  const uint32_t slot = collider.link_.indexSlot;
  if (slot + 1 != own.shapes.size()) {
    own.shapes[slot] = own.shapes.back();
    own.shapes[slot].collider->link_.indexSlot = slot;
  }
  own.shapes.pop_back();
  own.unsorted = true;
}

void ShapeIndex::Place(Layer& layer, Shape& shape) {
  const Bounds2D& b = shape.bounds;
  const Vec2 center = (b.min + b.max) * 0.5f;
  shape.cellX = CellOf(center.x, layer.perCell);
  shape.cellY = CellOf(center.y, layer.perCell);
  shape.half = {std::max(b.max.x - center.x, center.x - b.min.x), std::max(b.max.y - center.y, center.y - b.min.y)};
  if (!(std::isfinite(shape.half.x) && std::isfinite(shape.half.y) && std::isfinite(center.x) &&
        std::isfinite(center.y))) {
    shape.half = {INFINITY, INFINITY};  // reaches everywhere: every query of the layer looks at every shape
  }
  layer.reach = {std::max(layer.reach.x, shape.half.x), std::max(layer.reach.y, shape.half.y)};
}

void ShapeIndex::SortIntoBuckets(Layer& layer) {
  layer.unsorted = false;
  if (layer.shapes.empty()) return;
  double extents = 0;
  Vec2 reach;
  for (const Shape& shape : layer.shapes) {
    const float extent = 2 * std::max(shape.half.x, shape.half.y);
    if (std::isfinite(extent)) extents += extent;
    reach = {std::max(reach.x, shape.half.x), std::max(reach.y, shape.half.y)};
  }
  layer.reach = reach;
  // Cells about as wide as the shapes: smaller ones cost a query more cells than they save it shapes.
  const auto cellSize =
      static_cast<float>(std::max(extents / static_cast<double>(layer.shapes.size()), double{kSmallestCell}));
  if (!(cellSize * layer.perCell > 0.5f && cellSize * layer.perCell < 2)) {
    layer.perCell = 1 / cellSize;
    for (Shape& shape : layer.shapes) Place(layer, shape);
  }

  const auto count = static_cast<uint32_t>(layer.shapes.size());
  const uint32_t buckets = std::bit_ceil(count * 2);
  counts_.assign(buckets + 1, 0);
  bucketOf_.resize(count);
  for (uint32_t slot = 0; slot < count; ++slot) {
    const Shape& shape = layer.shapes[slot];
    bucketOf_[slot] = BucketOf(shape.cellX, shape.cellY, buckets - 1);
    ++counts_[bucketOf_[slot] + 1];
  }
  for (uint32_t b = 0; b < buckets; ++b) counts_[b + 1] += counts_[b];
  layer.bucketStart = counts_;
  layer.byBucket.resize(count);
  for (uint32_t slot = 0; slot < count; ++slot) layer.byBucket[counts_[bucketOf_[slot]]++] = slot;
}

}  // namespace engine
