#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class Transform;
}

namespace drovelGame {

// Parts of a virus that swing to and fro together for as long as it lives (its needles): each from
// where it stood by its own change and back, eased out both ways, one way per period. Driven by
// the virus's own update, they cost far less than a looping tween each, of which a crowded field
// would hold thousands.
class PartPulses {
 public:
  enum class Axis { ScaleY, PositionY };

  PartPulses() = default;
  // A copy of a virus swings parts of its own: it starts with none.
  PartPulses(const PartPulses&) {}
  PartPulses& operator=(const PartPulses&) { return *this; }

  // Begins a new swing, one way in `period` seconds, of no parts yet.
  void Restart(float period);
  // Swings the part, from its value now, by `change`.
  void Add(engine::Transform& part, Axis axis, float change);
  // Fetches the parts ahead of Advance, which can then overlap other work.
  void Prefetch() const;
  void Advance(float seconds);

 private:
  struct Part {
    engine::Transform* transform = nullptr;
    float from = 0;
    float change = 0;
    Axis axis = Axis::ScaleY;
  };
  template <typename Visit>
  void ForEachPart(Visit visit) const;

  float period_ = 0;
  double elapsed_ = 0;  // into the swing there and back
  // Kept in the virus (a copier has two), as every frame reads them; more go to a list of their own.
  std::array<Part, 2> parts_{};
  size_t count_ = 0;
  std::vector<Part> moreParts_;
};

}  // namespace drovelGame
