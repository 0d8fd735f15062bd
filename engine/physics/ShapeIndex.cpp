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
    layer.unsorted = true;
  }
}

void ShapeIndex::Add(int layer, Collider& collider, const PlacedShape& placed) {
  if (!PhysicsLayers::IsValid(layer)) return;
  layers_[static_cast<size_t>(layer)].shapes.push_back({placed.bounds(), 0, 0, placed, &collider, collider.sequence()});
  collider.link_.indexLayer = layer;
}

void ShapeIndex::Build() {
  for (Layer& layer : layers_) SortIntoBuckets(layer);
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
  if (!PhysicsLayers::IsValid(layer)) return;
  Layer& own = layers_[static_cast<size_t>(layer)];
  collider.link_.indexLayer = layer;
  collider.link_.indexSlot = static_cast<uint32_t>(own.shapes.size());
  own.shapes.push_back({placed.bounds(), 0, 0, placed, &collider, collider.sequence()});
  if (own.perCell > 0) Place(own, own.shapes.back());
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
  const Vec2 half{std::max(b.max.x - center.x, center.x - b.min.x), std::max(b.max.y - center.y, center.y - b.min.y)};
  if (std::isfinite(half.x) && std::isfinite(half.y) && std::isfinite(center.x) && std::isfinite(center.y)) {
    layer.reach = {std::max(layer.reach.x, half.x), std::max(layer.reach.y, half.y)};
  } else {  // reaches everywhere: every query of the layer looks at every shape
    layer.reach = {INFINITY, INFINITY};
  }
}

void ShapeIndex::SortIntoBuckets(Layer& layer) {
  layer.unsorted = false;
  if (layer.shapes.empty()) return;
  // Cells about half as wide as the shapes: a query then looks at little more than its own area.
  double extents = 0;
  for (const Shape& shape : layer.shapes) {
    const float extent = std::max(shape.bounds.max.x - shape.bounds.min.x, shape.bounds.max.y - shape.bounds.min.y);
    if (std::isfinite(extent)) extents += extent;
  }
  const auto cellSize =
      static_cast<float>(std::max(extents / static_cast<double>(layer.shapes.size()) * 0.5, double{kSmallestCell}));
  if (!(cellSize * layer.perCell > 0.5f && cellSize * layer.perCell < 2)) layer.perCell = 1 / cellSize;
  // The reach shrinks again once the shapes that made it large are gone or smaller.
  layer.reach = {};
  for (Shape& shape : layer.shapes) Place(layer, shape);

  const uint32_t buckets = std::bit_ceil(static_cast<uint32_t>(layer.shapes.size()) * 2);
  counts_.assign(buckets + 1, 0);
  for (const Shape& shape : layer.shapes) ++counts_[BucketOf(shape.cellX, shape.cellY, buckets - 1) + 1];
  for (uint32_t b = 0; b < buckets; ++b) counts_[b + 1] += counts_[b];
  layer.bucketStart = counts_;
  scratch_.resize(layer.shapes.size());
  for (const Shape& shape : layer.shapes) {
    const uint32_t slot = counts_[BucketOf(shape.cellX, shape.cellY, buckets - 1)]++;
    scratch_[slot] = shape;
    shape.collider->link_.indexSlot = slot;
  }
  layer.shapes.swap(scratch_);
}

}  // namespace engine
