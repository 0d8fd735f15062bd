#pragma once

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/SolidContact.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Collider;
class ContactDispatcher;
class ContactRules;
struct PhysicsBody;

// Which triggers touch which colliders, and which solids of bodies with full kinematic contacts
// ("swept" solids) touch which solids. The physics library's sensors cost it a tree update each
// time a moving one leaves its margin, and the game moves hundreds of bullets every step, so
// triggers are not given to the library; nor are the swept solids, of which the game moves
// thousands that ignore each other. Once per step the physics world hands every placed collider
// here. The field is cut into columns across the axis the shapes spread most on; within
// a column the bounds are sorted along that axis and swept for overlaps, and the shapes of
// overlapping bounds are tested exactly. Each layer is swept only against the layers it touches,
// so a crowd on a layer that ignores itself costs what it meets, not what lies near it. The largest
// such crowd is not swept at all: its shapes are dropped into a grid, in which each shape of the
// layers it meets (a few hundred bullets against thousands of viruses) looks up its neighbours.
// Either way a pair is tested from the shape that comes first along the sweep, so the contacts are
// the same. Pairs that begin or end against the last step are queued on the dispatcher.
class TriggerPairs {
 public:
  struct Entry {
    Collider* collider = nullptr;
    const PhysicsBody* body = nullptr;
    PlacedShape shape;
    Bounds2D bounds;
    bool trigger = false;
    bool swept = false;
    bool meetsEveryType = false;  // the body's
    int layer = 0;                // the body's
  };

  // Up to 2^24 entries.
  void Update(std::span<const Entry> entries, const ContactRules& rules, ContactDispatcher& dispatcher);
  // Ends every pair of `collider` now: it leaves, or is rebuilt.
  void EndPairsOf(const Collider& collider, ContactDispatcher& dispatcher);

 private:
  struct Pair {
    uint64_t firstSequence = 0, secondSequence = 0;  // the first is the lower
    Collider* first = nullptr;
    Collider* second = nullptr;
    // A solid pair's contact in this step's `contacts_`, from the first toward the second; kTrigger
    // for a trigger pair.
    uint32_t contact = kTrigger;
    bool operator<(const Pair& other) const {
      return firstSequence != other.firstSequence ? firstSequence < other.firstSequence
                                                  : secondSequence < other.secondSequence;
    }
  };
  // An entry in one column: its bounds along the sweep's axis (lead to trail) and across it, and
  // its place in the sweep (column, lead, entry), which orders the items of every layer alike.
  struct SweepItem {
    float lead = 0, trail = 0, crossMin = 0, crossMax = 0;
    uint64_t key = 0;
    uint32_t index = 0;
    uint32_t column = 0;
  };
  // What an item is, as far as which others it may meet: ours (a trigger or a swept solid) or
  // the library's solid, whose pairs with each other are the library's; and whether its body meets
  // bodies of every type, without which two bodies never meet.
  static constexpr uint32_t kOwn = 1, kMeetsEveryType = 2, kKinds = 4;
  static bool KindsMeet(uint32_t a, uint32_t b) { return ((a | b) & kOwn) && ((a | b) & kMeetsEveryType); }
  // The items of one layer by kind, each in sweep order.
  using LayerItems = std::array<std::vector<SweepItem>, kKinds>;
  class Layout;
  // A shape of the crowd, in the grid.
  struct CrowdItem {
    Bounds2D bounds;
    uint32_t lead = 0;  // the ordered bits of its lead along the sweep
    uint32_t index = 0;
    uint32_t kind = 0;
  };
  // The crowd's shapes by cell, each in the cell of its bounds' lower corner; the cells are about a
  // shape wide, over where most of the shapes are (those beyond fall into the edge cells). Shapes
  // much larger than the rest, or with bounds that are not finite, are looked at by every lookup.
  class CrowdGrid {
   public:
    void Build(const std::vector<CrowdItem>& items);
    // Hands `visit` every shape whose bounds meet `bounds`, each once.
    template <typename Visit>
    void ForEach(const Bounds2D& bounds, Visit visit) const;

   private:
    // Lays the grid out over where the shapes are now.
    void Fit(const std::vector<CrowdItem>& items);
    void PutIntoCells(const std::vector<CrowdItem>& items);
    uint32_t Column(float x) const;
    uint32_t Row(float y) const;

    std::vector<CrowdItem> byCell_, everywhere_;
    std::vector<uint32_t> cellStart_;  // into `byCell_`, two more than there are cells
    std::vector<uint32_t> cellOf_;     // scratch of a build: each item's cell
    Vec2 origin_, reach_;              // reach: the largest size of a shape in the cells
    float perCell_ = 0;                // cells per world unit; 0 before the first fit
    float largest_ = 0;                // shapes larger than this are looked at by every lookup
    size_t fittedItems_ = 0;           // the grid was laid out for this many shapes,
    uint32_t buildsSinceFit_ = 0;      // this many builds ago
    uint32_t columns_ = 1, rows_ = 1;
  };

  void FindTouching(std::span<const Entry> entries, const ContactRules& rules);
  // The layer whose pairs are found through the grid: the one with the most entries among those
  // that ignore themselves, if it has enough of them to be worth a grid; -1 for none.
  int CrowdLayer(std::span<const Entry> entries, const ContactRules& rules);
  static uint32_t KindOf(const Entry& entry) {
    return (entry.trigger || entry.swept ? kOwn : 0) | (entry.meetsEveryType ? kMeetsEveryType : 0);
  }
  // Sweeps the items of layers `a` and `b` (perhaps the same) against each other, kind by kind.
  void SweepLayers(int a, int b, std::span<const Entry> entries, const ContactRules& rules, const Layout& layout);
  // Each item of `ones` with the later items of `others` in its column that it reaches along the
  // sweep, and the other way round; or, with `others` null, the items of `ones` among themselves.
  void Sweep(const std::vector<SweepItem>& ones, const std::vector<SweepItem>* others, std::span<const Entry> entries,
             const ContactRules& rules, const Layout& layout);
  // Whether two items of a column overlap across the sweep, tested before anything else, in the
  // sweep's own loop.
  static bool Near(const SweepItem& a, const SweepItem& b) {
    // Without short cuts: one branch that is almost never taken costs less than two that guess badly.
    return (b.crossMin <= a.crossMax) & (a.crossMin <= b.crossMax);
  }
  // The pair of two near items, the earlier in the sweep first, when their entries touch.
  void Test(const SweepItem& earlier, const SweepItem& later, std::span<const Entry> entries, const ContactRules& rules,
            const Layout& layout);
  // The pair of entries `one` and `other`, from `one`, when they meet and touch.
  void TestEntries(uint32_t one, uint32_t other, std::span<const Entry> entries, const ContactRules& rules);
  static constexpr uint32_t kTrigger = ~0u;

  // A begin (with its contact for a solid pair, from this step) or an end.
  void Queue(const Pair& pair, bool begin, ContactDispatcher& dispatcher) const;

  std::vector<Pair> touching_;  // as of the last step, sorted
  std::vector<Pair> found_;
  std::vector<SolidContact> contacts_;  // of the solid pairs found in this step
  std::vector<uint64_t> keys_, sortScratch_;
  std::array<LayerItems, PhysicsLayers::kCount> layerItems_;
  std::array<uint32_t, PhysicsLayers::kCount> entriesOnLayer_{};
  std::vector<CrowdItem> crowdItems_;
  CrowdGrid crowd_;
};

}  // namespace engine
