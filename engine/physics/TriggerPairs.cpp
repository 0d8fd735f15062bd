#include "engine/physics/TriggerPairs.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactRules.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr int kMostColumns = 64;
constexpr float kColumnWidthInShapes = 4;  // a column is about four average shapes wide
// Below this many shapes a crowd is swept like any other layer: the grid would not pay for itself.
constexpr uint32_t kSmallestCrowd = 128;
// A crowd's grid: at most this many cells a shape (and a few more), reaching this many deviations
// either side of the mean; shapes this many times larger than the mean are kept out of the cells.
constexpr double kMostCellsPerShape = 4, kFewestCells = 64, kSpreadsCovered = 3, kLargestInShapes = 8;
constexpr double kSmallestCell = 1e-2;
// The grid is laid out again after this many steps, or when the crowd grew or shrank by a quarter;
// where it lies only decides how many shapes a lookup looks at, never what it finds.
constexpr uint32_t kBuildsPerFit = 16;

// Sorts the keys by their bits above the entry index, keeping the order of keys that tie there. The
// keys come in the order of their indices, so this is their order as whole numbers, in a few
// passes over plain numbers rather than a comparison sort.
void SortAboveIndex(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch) {
  // The passes' counts cost the same however few the keys: a small field is sorted by comparison
  // (the index in the low bits makes every key distinct, so the order is the same).
  if (keys.size() < 512) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  constexpr int kIndexBits = 24, kDigitBits = 10, kPasses = 4;  // bits 24 to 63
  constexpr uint64_t kDigitMask = (1u << kDigitBits) - 1;
  std::array<uint32_t, (1u << kDigitBits) + 1> counts;
  scratch.resize(keys.size());
  for (int pass = 0; pass < kPasses; ++pass) {
    const int shift = kIndexBits + pass * kDigitBits;
    counts.fill(0);
    for (const uint64_t key : keys) ++counts[(key >> shift & kDigitMask) + 1];
    if (counts[(keys.front() >> shift & kDigitMask) + 1] == keys.size()) continue;  // one digit: in order already
    for (size_t d = 1; d < counts.size(); ++d) counts[d] += counts[d - 1];
    for (const uint64_t key : keys) scratch[counts[key >> shift & kDigitMask]++] = key;
    keys.swap(scratch);
  }
}

}  // namespace

// Where the sweep goes: along the axis the shapes' centres spread most on, so that it meets few of
// them at once, in columns across it.
class TriggerPairs::Layout {
 public:
  explicit Layout(std::span<const Entry> entries) {
    double sumX = 0, sumY = 0, squaresX = 0, squaresY = 0;
    for (const auto& entry : entries) {
      const double x = entry.shape.center.x, y = entry.shape.center.y;
      sumX += x;
      sumY += y;
      squaresX += x * x;
      squaresY += y * y;
    }
    const double n = static_cast<double>(entries.size());
    alongX_ = squaresX - sumX * sumX / n >= squaresY - sumY * sumY / n;
    float low = CrossMin(entries[0].bounds), high = CrossMax(entries[0].bounds);
    double sizes = 0;
    for (const auto& entry : entries) {
      low = std::min(low, CrossMin(entry.bounds));
      high = std::max(high, CrossMax(entry.bounds));
      sizes += CrossMax(entry.bounds) - CrossMin(entry.bounds);
    }
    const double meanSize = sizes / n;
    const double span = static_cast<double>(high) - low;
    const double columns = meanSize > 0 ? span / (meanSize * kColumnWidthInShapes) : kMostColumns;
    columns_ = std::isfinite(columns) ? static_cast<int>(std::clamp(columns, 1.0, double{kMostColumns})) : 1;
    origin_ = low;
    // Never wider than the shapes ask for: a few shapes parked far away (pooled ones out of play)
    // share the last column rather than making every column wide enough to hold the field.
    const double width = span / columns_;
    width_ = static_cast<float>(meanSize > 0 ? std::min(width, meanSize * kColumnWidthInShapes) : width);
  }

  float Lead(const Bounds2D& b) const { return alongX_ ? b.min.x : b.min.y; }
  float Trail(const Bounds2D& b) const { return alongX_ ? b.max.x : b.max.y; }
  float CrossMin(const Bounds2D& b) const { return alongX_ ? b.min.y : b.min.x; }
  float CrossMax(const Bounds2D& b) const { return alongX_ ? b.max.y : b.max.x; }
  uint32_t ColumnOf(float cross) const {
    const float column = width_ > 0 ? (cross - origin_) / width_ : 0;
    return column >= 1 ? static_cast<uint32_t>(std::min(column, static_cast<float>(columns_ - 1))) : 0;
  }

 private:
  bool alongX_ = false;
  int columns_ = 1;
  float origin_ = 0, width_ = 0;
};

void TriggerPairs::Update(std::span<const Entry> entries, const ContactRules& rules, ContactDispatcher& dispatcher) {
  FindTouching(entries, rules);
  // Both lists are sorted: a merge tells the pairs that ended from those that began.
  size_t old = 0, now = 0;
  while (old < touching_.size() || now < found_.size()) {
    if (now == found_.size() || (old < touching_.size() && touching_[old] < found_[now])) {
      Queue(touching_[old], false, dispatcher);
      ++old;
    } else if (old == touching_.size() || found_[now] < touching_[old]) {
      Queue(found_[now], true, dispatcher);
      ++now;
    } else {
      ++old;
      ++now;
    }
  }
  touching_.swap(found_);
}

void TriggerPairs::FindTouching(std::span<const Entry> entries, const ContactRules& rules) {
  found_.clear();
  contacts_.clear();
  if (entries.size() < 2) return;
  const Layout layout(entries);
  const int crowd = CrowdLayer(entries, rules);
  // Sorting plain numbers (column, lead, index) is several times quicker than sorting items.
  keys_.clear();
  crowdItems_.clear();
  for (uint32_t i = 0; i < entries.size(); ++i) {
    const Bounds2D& bounds = entries[i].bounds;
    const uint32_t lead = OrderedBits(layout.Lead(bounds));
    if (entries[i].layer == crowd) {
      crowdItems_.push_back({bounds, lead, i, KindOf(entries[i])});
      continue;
    }
    const uint32_t last = layout.ColumnOf(layout.CrossMax(bounds));
    for (uint64_t column = layout.ColumnOf(layout.CrossMin(bounds)); column <= last; ++column) {
      keys_.push_back(column << 56 | uint64_t{lead} << 24 | i);
    }
  }
  SortAboveIndex(keys_, sortScratch_);
  for (LayerItems& items : layerItems_) {
    for (std::vector<SweepItem>& kind : items) kind.clear();
  }
  uint32_t occupied = 0;  // layers with items
  for (const uint64_t key : keys_) {
    const auto i = static_cast<uint32_t>(key & 0xFFFFFFu);
    const Entry& entry = entries[i];
    if (!PhysicsLayers::IsValid(entry.layer)) continue;  // meets nothing
    const Bounds2D& b = entry.bounds;
    layerItems_[static_cast<size_t>(entry.layer)][KindOf(entry)].push_back({layout.Lead(b), layout.Trail(b),
                                                                            layout.CrossMin(b), layout.CrossMax(b), key,
                                                                            i, static_cast<uint32_t>(key >> 56)});
    occupied |= 1u << entry.layer;
  }
  for (int a = 0; a < PhysicsLayers::kCount; ++a) {
    if (!(occupied >> a & 1u)) continue;
    for (int b = a; b < PhysicsLayers::kCount; ++b) {
      if ((occupied >> b & 1u) && rules.LayersMeet(a, b)) SweepLayers(a, b, entries, rules, layout);
    }
  }
  if (crowd >= 0) {
    crowd_.Build(crowdItems_);
    for (uint32_t i = 0; i < entries.size(); ++i) {
      const Entry& entry = entries[i];
      if (entry.layer == crowd || !rules.LayersMeet(entry.layer, crowd)) continue;
      const uint32_t kind = KindOf(entry);
      const uint32_t lead = OrderedBits(layout.Lead(entry.bounds));
      crowd_.ForEach(entry.bounds, [&](const CrowdItem& item) {
        if (!KindsMeet(kind, item.kind)) return;
        // From the one that comes first along the sweep (by lead, then by entry), as the sweep tests it.
        if (lead < item.lead || (lead == item.lead && i < item.index)) {
          TestEntries(i, item.index, entries, rules);
        } else {
          TestEntries(item.index, i, entries, rules);
        }
      });
    }
  }
  std::sort(found_.begin(), found_.end());
}

int TriggerPairs::CrowdLayer(std::span<const Entry> entries, const ContactRules& rules) {
  entriesOnLayer_.fill(0);
  for (const Entry& entry : entries) {
    if (PhysicsLayers::IsValid(entry.layer)) ++entriesOnLayer_[static_cast<size_t>(entry.layer)];
  }
  int crowd = -1;
  uint32_t most = kSmallestCrowd - 1;
  for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
    const uint32_t count = entriesOnLayer_[static_cast<size_t>(layer)];
    if (count > most && !rules.LayersMeet(layer, layer)) {
      crowd = layer;
      most = count;
    }
  }
  return crowd;
}

void TriggerPairs::CrowdGrid::Build(const std::vector<CrowdItem>& items) {
  byCell_.clear();
  everywhere_.clear();
  const size_t count = items.size();
  if (perCell_ == 0 || ++buildsSinceFit_ >= kBuildsPerFit || count * 4 < fittedItems_ * 3 ||
      count * 4 > fittedItems_ * 5) {
    Fit(items);
  }
  PutIntoCells(items);
}

void TriggerPairs::CrowdGrid::Fit(const std::vector<CrowdItem>& items) {
  buildsSinceFit_ = 0;
  fittedItems_ = items.size();
  // Where the lower corners lie, and how large the shapes are. One sum stands for the four values'
  // test: it is not finite when one of them is not (or when they are beyond any field).
  double sumX = 0, sumY = 0, squaresX = 0, squaresY = 0, sizes = 0;
  size_t finite = 0;
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const CrowdItem& item : items) {
    const Vec2 at = item.bounds.min, size = item.bounds.max - item.bounds.min;
    if (!std::isfinite(at.x + at.y + size.x + size.y)) continue;
    ++finite;
    sizes += std::max(size.x, size.y);
    sumX += at.x;
    sumY += at.y;
    squaresX += static_cast<double>(at.x) * at.x;
    squaresY += static_cast<double>(at.y) * at.y;
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  const double n = static_cast<double>(std::max<size_t>(finite, 1));
  const double meanSize = sizes / n;
  largest_ = static_cast<float>(meanSize * kLargestInShapes);
  // Cells about as wide as the shapes, over the shapes but for the few far from the rest.
  auto span = [&](double sum, double squares, float lowest, float highest) {
    const double mean = sum / n;
    const double deviation = std::sqrt(std::max(squares / n - mean * mean, 0.0)) * kSpreadsCovered;
    return std::pair{std::max(static_cast<double>(lowest), mean - deviation),
                     std::min(static_cast<double>(highest), mean + deviation)};
  };
  const auto [fromX, toX] = finite ? span(sumX, squaresX, low.x, high.x) : std::pair{0.0, 0.0};
  const auto [fromY, toY] = finite ? span(sumY, squaresY, low.y, high.y) : std::pair{0.0, 0.0};
  double cellSize = std::max(meanSize, kSmallestCell);
  const double mostCells = kMostCellsPerShape * static_cast<double>(items.size()) + kFewestCells;
  const double width = toX - fromX, height = toY - fromY;  // a lambda may not capture the bindings
  auto cellsFor = [&](double size) { return (std::floor(width / size) + 1) * (std::floor(height / size) + 1); };
  while (cellsFor(cellSize) > mostCells) cellSize *= 1.5;
  origin_ = {static_cast<float>(fromX), static_cast<float>(fromY)};
  perCell_ = static_cast<float>(1 / cellSize);
  columns_ = static_cast<uint32_t>(std::floor(width / cellSize)) + 1;
  rows_ = static_cast<uint32_t>(std::floor(height / cellSize)) + 1;
}

void TriggerPairs::CrowdGrid::PutIntoCells(const std::vector<CrowdItem>& items) {
  // Counted into their cells, then put there in one pass. The counts sit two places on, so that
  // after the pass that puts the shapes, which moves each start up by its cell's shapes, every
  // cell's start is where it belongs.
  constexpr uint32_t kNoCell = ~0u;
  cellOf_.resize(items.size());
  cellStart_.assign(static_cast<size_t>(columns_) * rows_ + 2, 0);
  reach_ = {0, 0};
  for (size_t i = 0; i < items.size(); ++i) {
    const Bounds2D& bounds = items[i].bounds;
    const Vec2 size = bounds.max - bounds.min;
    if (!(size.x <= largest_ && size.y <= largest_ && std::isfinite(bounds.min.x + bounds.min.y))) {
      everywhere_.push_back(items[i]);
      cellOf_[i] = kNoCell;
      continue;
    }
    reach_ = {std::max(reach_.x, size.x), std::max(reach_.y, size.y)};
    const uint32_t cell = Row(bounds.min.y) * columns_ + Column(bounds.min.x);
    cellOf_[i] = cell;
    ++cellStart_[cell + 2];
  }
  for (size_t c = 2; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  byCell_.resize(items.size() - everywhere_.size());
  for (size_t i = 0; i < items.size(); ++i) {
    if (cellOf_[i] != kNoCell) byCell_[cellStart_[cellOf_[i] + 1]++] = items[i];
  }
}

uint32_t TriggerPairs::CrowdGrid::Column(float x) const {
  const float cell = (x - origin_.x) * perCell_;
  if (!(cell >= 0)) return 0;  // NaN included
  return cell < static_cast<float>(columns_) ? static_cast<uint32_t>(cell) : columns_ - 1;
}

uint32_t TriggerPairs::CrowdGrid::Row(float y) const {
  const float cell = (y - origin_.y) * perCell_;
  if (!(cell >= 0)) return 0;
  return cell < static_cast<float>(rows_) ? static_cast<uint32_t>(cell) : rows_ - 1;
}

template <typename Visit>
void TriggerPairs::CrowdGrid::ForEach(const Bounds2D& bounds, Visit visit) const {
  for (const CrowdItem& item : everywhere_) {
    if (item.bounds.Overlaps(bounds)) visit(item);
  }
  if (byCell_.empty()) return;
  // A shape lies in the cell of its lower corner, at most its size below and left of what it meets;
  // a little more than that, for the rounding.
  auto widened = [](float reach, float at) { return reach + 1e-4f * (1 + reach + std::abs(at)); };
  const uint32_t left = Column(bounds.min.x - widened(reach_.x, bounds.min.x)), right = Column(bounds.max.x);
  const uint32_t bottom = Row(bounds.min.y - widened(reach_.y, bounds.min.y)), top = Row(bounds.max.y);
  for (uint32_t row = bottom; row <= top; ++row) {
    const uint32_t last = cellStart_[row * columns_ + right + 1];
    for (uint32_t k = cellStart_[row * columns_ + left]; k < last; ++k) {
      if (byCell_[k].bounds.Overlaps(bounds)) visit(byCell_[k]);
    }
  }
}

void TriggerPairs::SweepLayers(int a, int b, std::span<const Entry> entries, const ContactRules& rules,
                               const Layout& layout) {
  const LayerItems& ones = layerItems_[static_cast<size_t>(a)];
  const LayerItems& others = layerItems_[static_cast<size_t>(b)];
  for (uint32_t one = 0; one < kKinds; ++one) {
    // Within a layer each pair of kinds once, a kind with itself among its own items.
    for (uint32_t other = a == b ? one : 0; other < kKinds; ++other) {
      if (!KindsMeet(one, other) || ones[one].empty() || others[other].empty()) continue;
      Sweep(ones[one], a == b && one == other ? nullptr : &others[other], entries, rules, layout);
    }
  }
}

void TriggerPairs::Sweep(const std::vector<SweepItem>& ones, const std::vector<SweepItem>* others,
                         std::span<const Entry> entries, const ContactRules& rules, const Layout& layout) {
  auto reach = [&](const std::vector<SweepItem>& from, const std::vector<SweepItem>& to) {
    size_t start = 0;  // the first item of `to` after the one of `from` in the sweep
    for (const SweepItem& a : from) {
      while (start < to.size() && to[start].key < a.key) ++start;
      for (size_t j = start; j < to.size() && to[j].column == a.column && to[j].lead <= a.trail; ++j) {
        if (Near(a, to[j])) Test(a, to[j], entries, rules, layout);
      }
    }
  };
  if (!others) {
    for (size_t i = 0; i < ones.size(); ++i) {
      const SweepItem& a = ones[i];
      for (size_t j = i + 1; j < ones.size() && ones[j].column == a.column && ones[j].lead <= a.trail; ++j) {
        if (Near(a, ones[j])) Test(a, ones[j], entries, rules, layout);
      }
    }
    return;
  }
  reach(ones, *others);
  reach(*others, ones);
}

void TriggerPairs::Test(const SweepItem& a, const SweepItem& b, std::span<const Entry> entries,
                        const ContactRules& rules, const Layout& layout) {
  // Bounds that share several columns are taken in the one that holds the larger of their cross starts.
  if (layout.ColumnOf(std::max(a.crossMin, b.crossMin)) != a.column) return;
  TestEntries(a.index, b.index, entries, rules);
}

void TriggerPairs::TestEntries(uint32_t oneIndex, uint32_t otherIndex, std::span<const Entry> entries,
                               const ContactRules& rules) {
  const Entry& one = entries[oneIndex];
  const Entry& other = entries[otherIndex];
  if (!rules.Meet(*one.collider, *one.body, *other.collider, *other.body)) return;
  const bool trigger = one.trigger || other.trigger;
  std::optional<SolidContact> contact;
  if (trigger ? !Overlaps(one.shape, other.shape) : !(contact = SolidContact::Between(one.shape, other.shape))) {
    return;
  }
  const bool oneFirst = one.collider->sequence() < other.collider->sequence();
  Collider* first = oneFirst ? one.collider : other.collider;
  Collider* second = oneFirst ? other.collider : one.collider;
  uint32_t index = kTrigger;
  if (contact) {
    index = static_cast<uint32_t>(contacts_.size());
    contacts_.push_back(oneFirst ? *contact : contact->Reversed());
  }
  found_.push_back({first->sequence(), second->sequence(), first, second, index});
}

void TriggerPairs::EndPairsOf(const Collider& collider, ContactDispatcher& dispatcher) {
  std::erase_if(touching_, [&](const Pair& pair) {
    if (pair.first != &collider && pair.second != &collider) return false;
    Queue(pair, false, dispatcher);
    return true;
  });
}

void TriggerPairs::Queue(const Pair& pair, bool begin, ContactDispatcher& dispatcher) const {
  if (pair.contact != kTrigger) {
    dispatcher.QueueCollision(*pair.first, *pair.second, begin ? &contacts_[pair.contact] : nullptr);
  } else {
    dispatcher.QueueTrigger(*pair.first, *pair.second, begin);
  }
}

}  // namespace engine
