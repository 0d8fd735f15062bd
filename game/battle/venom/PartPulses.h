#pragma once

#include <vector>

namespace engine {
class Transform;
}

namespace drovelGame {

// Parts of a virus that swing to and fro for as long as it lives (its needles): each from where
// it stood by a change and back, eased out both ways, one swing per period. Driven by the virus's
// own update, they cost far less than a looping tween each, of which a crowded field holds
// thousands.
class PartPulses {
 public:
  enum class Axis { ScaleY, PositionY };

  PartPulses() = default;
  // A copy of a virus swings parts of its own: it starts with none.
  PartPulses(const PartPulses&) {}
  PartPulses& operator=(const PartPulses&) { return *this; }

  // Starts the part's swing from its value now, in place of any it had.
  void Swing(engine::Transform& part, Axis axis, float change, float period);
  // Fetches the parts ahead of Advance, which can then overlap other work.
  void Prefetch() const;
  void Advance(float seconds);

 private:
  struct Pulse {
    engine::Transform* part;
    Axis axis;
    float from;
    float change;
    float period;
    double elapsed;  // into the swing there and back
  };
  std::vector<Pulse> pulses_;
};

}  // namespace drovelGame
