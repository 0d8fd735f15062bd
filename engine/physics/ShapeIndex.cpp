/*
 * Keeps each layer's shapes in an unordered vector and, when a query needs it, sorts their slots
 * into the cells of a grid. Each collider's link holds its layer and slot, so Put and Erase reach
 * a shape without searching, and both must keep links and slots in step. They mark the layer
 * unsorted once its cell lists no longer match. The next ForEach then runs SortIntoCells, which
 * calls FitGrid first if the grid is stale. The scratch counts are shared by all layers.
 */
#include "engine/physics/ShapeIndex.h"

#include "engine/physics/Collider.h"
#include "engine/util/Prefetch.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kSmallestCell = 1e-2f;
constexpr uint32_t kMostCellsPerShape = 4, kFewestCells = 64;
constexpr double kSpreadsCovered = 3;  // the grid reaches this many deviations either side of the mean
// A grid is kept for this many sorts (the crowded field sorts twice a frame), or while the number
// of shapes stays within a quarter of what it was fitted to.
constexpr uint32_t kSortsPerFit = 16;

}  // namespace

void ShapeIndex::Clear() {
  for (Layer& layer : layers_) {
    layer.shapes.clear();
    layer.unsorted = true;
  }
}

bool ShapeIndex::Holds(const Collider& collider) const {
  const int layer = collider.link_.indexLayer;
  if (!PhysicsLayers::IsValid(layer)) return false;
  const std::vector<Shape>& shapes = layers_[static_cast<size_t>(layer)].shapes;
  const uint32_t slot = collider.link_.indexSlot;
  // Clear and Erase leave the collider's link as it was, so a slot in range proves nothing:
  // another shape may sit there now. Only the pointer back to the collider settles it.
  return slot < shapes.size() && shapes[slot].collider == &collider;
}

void ShapeIndex::Prefetch(const Collider& collider) const {
  if (!Holds(collider)) return;
  const Shape& shape = layers_[static_cast<size_t>(collider.link_.indexLayer)].shapes[collider.link_.indexSlot];
  PrefetchLines<sizeof(Shape)>(&shape);
}

void ShapeIndex::Put(int layer, Collider& collider, const PlacedShape& placed) {
  if (Holds(collider) && collider.link_.indexLayer == layer) {
    Layer& own = layers_[static_cast<size_t>(layer)];
    Shape& shape = own.shapes[collider.link_.indexSlot];
    // Read before Place overwrites it. A move within one cell needs no new sort, because the cell
    // lists store slots and queries read the bounds from the shape itself.
    const uint32_t cell = shape.cell;
    shape.placed = placed;
    shape.bounds = placed.bounds();
    Place(own, shape);
    if (shape.cell != cell) own.unsorted = true;
    return;
  }
  // Must run before the link is overwritten, since the old slot is found through it.
  Erase(collider);
  if (!PhysicsLayers::IsValid(layer)) return;  // held nowhere
  Layer& own = layers_[static_cast<size_t>(layer)];
  collider.link_.indexLayer = layer;
  collider.link_.indexSlot = static_cast<uint32_t>(own.shapes.size());
  own.shapes.push_back({placed.bounds(), {}, {}, 0, placed, &collider, collider.sequence()});
  Place(own, own.shapes.back());
  own.unsorted = true;
}

void ShapeIndex::Erase(const Collider& collider) {
  if (!Holds(collider)) return;
  Layer& own = layers_[static_cast<size_t>(collider.link_.indexLayer)];
  const uint32_t slot = collider.link_.indexSlot;
  // The last shape fills the gap: erasing slot 1 of 4 moves slot 3 to slot 1 and redirects that
  // collider's link.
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
  shape.center = center;
  // Rounding can put the centre nearer one side, so the larger distance is taken.
  shape.half = {std::max(b.max.x - center.x, center.x - b.min.x), std::max(b.max.y - center.y, center.y - b.min.y)};
  if (!(std::isfinite(shape.half.x) && std::isfinite(shape.half.y) && std::isfinite(center.x) &&
        std::isfinite(center.y))) {
    shape.half = {INFINITY, INFINITY};  // reaches everywhere: every query of the layer looks at every shape
  }
  // Only grows here; after a large shape leaves, queries stay wide until FitGrid measures the
  // reach afresh.
  layer.reach = {std::max(layer.reach.x, shape.half.x), std::max(layer.reach.y, shape.half.y)};
  shape.cell = layer.grid.CellOf(center);
}

void ShapeIndex::SortIntoCells(Layer& layer) {
  layer.unsorted = false;
  if (layer.shapes.empty()) return;
  const size_t count = layer.shapes.size();
  // A grid fitted to 100 shapes is kept from 75 to 125 of them.
  if (layer.grid.perCell == 0 || ++layer.sortsSinceFit >= kSortsPerFit || count * 4 < layer.fittedShapes * 3 ||
      count * 4 > layer.fittedShapes * 5) {
    FitGrid(layer);
  }
  const Grid& grid = layer.grid;
  const uint32_t cells = grid.columns * grid.rows;
  counts_.assign(cells + 1, 0);
  // Counted one place on, so that the running sum leaves each cell's start at its own index: cells
  // holding 2, 0 and 3 shapes give 0, 2, 2, 5.
  for (const Shape& shape : layer.shapes) ++counts_[shape.cell + 1];
  for (uint32_t c = 0; c < cells; ++c) counts_[c + 1] += counts_[c];
  // Copied now because the placing loop below advances the starts.
  layer.cellStart = counts_;
  layer.byCell.resize(count);
  for (uint32_t slot = 0; slot < count; ++slot) layer.byCell[counts_[layer.shapes[slot].cell]++] = slot;
}

void ShapeIndex::FitGrid(Layer& layer) {
  layer.sortsSinceFit = 0;
  layer.fittedShapes = layer.shapes.size();
  // Where the shapes are, how large they are, and how far the largest reaches.
  double extents = 0, sumX = 0, sumY = 0, squaresX = 0, squaresY = 0;
  size_t finite = 0;
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY}, reach;
  for (const Shape& shape : layer.shapes) {
    // Taken before the skip, so that a shape without finite bounds keeps the reach infinite.
    reach = {std::max(reach.x, shape.half.x), std::max(reach.y, shape.half.y)};
    if (!std::isfinite(shape.half.x)) continue;
    ++finite;
    extents += 2 * std::max(shape.half.x, shape.half.y);
    const double x = shape.center.x, y = shape.center.y;
    sumX += x;
    sumY += y;
    squaresX += x * x;
    squaresY += y * y;
    low = {std::min(low.x, shape.center.x), std::min(low.y, shape.center.y)};
    high = {std::max(high.x, shape.center.x), std::max(high.y, shape.center.y)};
  }
  layer.reach = reach;
  Grid& grid = layer.grid;
  if (finite == 0) {
    // The non-zero scale marks the grid as fitted.
    grid = {{0, 0}, 1, 1, 1};
  } else {
    // Cells about as wide as the shapes, over the shapes but for the few far from the rest.
    const double n = static_cast<double>(finite);
    auto span = [&](double sum, double squares, float lowest, float highest) {
      const double mean = sum / n;
      // Rounding can make the variance slightly negative, which would give NaN. With 99 shapes at
      // 0 and one at 1000, the span ends near 308 and the far shape falls in the last column.
      const double deviation = std::sqrt(std::max(squares / n - mean * mean, 0.0)) * kSpreadsCovered;
      return std::pair{std::max(static_cast<double>(lowest), mean - deviation),
                       std::min(static_cast<double>(highest), mean + deviation)};
    };
    const std::pair<double, double> acrossX = span(sumX, squaresX, low.x, high.x);
    const std::pair<double, double> acrossY = span(sumY, squaresY, low.y, high.y);
    const double fromX = acrossX.first, toX = acrossX.second, fromY = acrossY.first, toY = acrossY.second;
    double cellSize = std::max(extents / n, double{kSmallestCell});
    // For 100 shapes the limit is 464 cells; over a 100 by 100 span, cells 1 wide grow to about
    // 5.06, giving 20 by 20.
    const double mostCells = static_cast<double>(kMostCellsPerShape * layer.shapes.size() + kFewestCells);
    auto cellsFor = [&](double size) {
      return (std::floor((toX - fromX) / size) + 1) * (std::floor((toY - fromY) / size) + 1);
    };
    while (cellsFor(cellSize) > mostCells) cellSize *= 1.5;
    grid.origin = {static_cast<float>(fromX), static_cast<float>(fromY)};
    grid.perCell = static_cast<float>(1 / cellSize);
    grid.columns = static_cast<uint32_t>(std::floor((toX - fromX) / cellSize)) + 1;
    grid.rows = static_cast<uint32_t>(std::floor((toY - fromY) / cellSize)) + 1;
  }

  // Cell numbers from the old grid mean nothing in the new one, and the sort counts by them next.
  for (Shape& shape : layer.shapes) shape.cell = grid.CellOf(shape.center);
}

}  // namespace engine
