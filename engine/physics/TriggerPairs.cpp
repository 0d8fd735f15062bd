#include "engine/physics/TriggerPairs.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactRules.h"
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr int kMostColumns = 64;
constexpr float kColumnWidthInShapes = 4;  // a column is about four average shapes wide

// Where the sweep goes: along the axis the shapes' centres spread most on, so that it meets few of
// them at once, in columns across it.
class Layout {
 public:
  explicit Layout(std::span<const TriggerPairs::Entry> entries) {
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

// The layers of swept solids that touch the layer of some swept solid (their own included).
uint32_t SweptLayersMeetingSwept(std::span<const TriggerPairs::Entry> entries, const ContactRules& rules) {
  uint32_t layers = 0;
  for (const auto& entry : entries) {
    if (entry.swept && PhysicsLayers::IsValid(entry.layer)) layers |= 1u << entry.layer;
  }
  uint32_t meeting = 0;
  for (int a = 0; a < PhysicsLayers::kCount; ++a) {
    if (!(layers >> a & 1u)) continue;
    for (int b = 0; b < PhysicsLayers::kCount; ++b) {
      if ((layers >> b & 1u) && rules.LayersMeet(a, b)) meeting |= 1u << a;
    }
  }
  return meeting;
}

// Sorts the keys by their bits above the entry index, keeping the order of keys that tie there. The
// keys come in the order of their indices, so this is their order as whole numbers, in a few
// passes over plain numbers rather than a comparison sort.
void SortAboveIndex(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch) {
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
  // Sorting plain numbers (column, lead, index) is several times quicker than sorting items.
  keys_.clear();
  for (uint32_t i = 0; i < entries.size(); ++i) {
    const Bounds2D& bounds = entries[i].bounds;
    const uint64_t lead = OrderedBits(layout.Lead(bounds));
    const uint32_t last = layout.ColumnOf(layout.CrossMax(bounds));
    for (uint64_t column = layout.ColumnOf(layout.CrossMin(bounds)); column <= last; ++column) {
      keys_.push_back(column << 56 | lead << 24 | i);
    }
  }
  SortAboveIndex(keys_, sortScratch_);
  sweep_.clear();
  for (const uint64_t key : keys_) {
    const auto i = static_cast<uint32_t>(key & 0xFFFFFFu);
    const Bounds2D& b = entries[i].bounds;
    sweep_.push_back({layout.Lead(b), layout.Trail(b), layout.CrossMin(b), layout.CrossMax(b), i,
                      static_cast<uint32_t>(key >> 56), entries[i].trigger, entries[i].swept});
  }
  const size_t count = sweep_.size();
  // The library's solids meet here only triggers and swept solids, and a swept solid meets other
  // swept solids only when its layer touches one of theirs; so a solid is swept past the items it
  // cannot meet, and a crowd of swept solids that ignore each other costs no more than what is
  // among them, whatever other swept solids meet.
  const uint32_t sweptMeetingSwept = SweptLayersMeetingSwept(entries, rules);
  const auto end = static_cast<uint32_t>(count);
  nextTriggerOrSwept_.assign(count + 1, end);
  nextNotSwept_.assign(count + 1, end);
  for (size_t k = count; k-- > 0;) {
    const auto here = static_cast<uint32_t>(k);
    nextTriggerOrSwept_[k] = sweep_[k].trigger || sweep_[k].swept ? here : nextTriggerOrSwept_[k + 1];
    nextNotSwept_[k] = !sweep_[k].swept ? here : nextNotSwept_[k + 1];
  }
  for (size_t i = 0; i < count; ++i) {
    const SweepItem& a = sweep_[i];
    const bool meetsSwept = PhysicsLayers::InMask(entries[a.index].layer, static_cast<int>(sweptMeetingSwept));
    const std::vector<uint32_t>* skip = a.trigger    ? nullptr
                                        : !a.swept   ? &nextTriggerOrSwept_
                                        : meetsSwept ? nullptr
                                                     : &nextNotSwept_;
    auto after = [&](size_t j) -> size_t { return skip ? (*skip)[j] : j; };
    for (size_t j = after(i + 1); j < count && sweep_[j].column == a.column && sweep_[j].lead <= a.trail;
         j = after(j + 1)) {
      const SweepItem& b = sweep_[j];
      // Without short cuts: one branch that is almost never taken costs less than two that guess badly.
      const bool near = (b.crossMin <= a.crossMax) & (a.crossMin <= b.crossMax);
      if (!near) continue;
      // Bounds that share several columns are taken in the one that holds the larger of their cross starts.
      if (layout.ColumnOf(std::max(a.crossMin, b.crossMin)) != a.column) continue;
      const Entry& one = entries[a.index];
      const Entry& other = entries[b.index];
      if (!rules.LayersMeet(one.layer, other.layer)) continue;
      if (!rules.Meet(*one.collider, *one.body, *other.collider, *other.body)) continue;
      const bool trigger = one.trigger || other.trigger;
      std::optional<SolidContact> contact;
      if (trigger ? !Overlaps(one.shape, other.shape) : !(contact = SolidContact::Between(one.shape, other.shape))) {
        continue;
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
  }
  std::sort(found_.begin(), found_.end());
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
