#pragma once

#include "engine/core/Owner.h"
#include "engine/timing/Timer.h"

#include <functional>

namespace engine {
class World;
}  // namespace engine

namespace drovelGame {

// The press-and-hold behaviour of a plus or minus button: one step at the press, then steps that
// come faster while the finger stays down (waits of 0.8, 0.6, 0.4 and 0.2 s, then one step every
// frame), until the release. Runs in scaled time on the world's timers.
class HoldRepeat {
 public:
  static constexpr float kFirstWait = 0.8f;
  static constexpr float kWaitShrink = 0.2f;

  explicit HoldRepeat(std::function<void()> step) : step_(std::move(step)) {}
  ~HoldRepeat() { timer_.Cancel(); }
  HoldRepeat(const HoldRepeat&) = delete;
  HoldRepeat& operator=(const HoldRepeat&) = delete;

  // One step at once, then the repeats; a running repeat starts over. The repeats end at the
  // release, with this object, or with `owner` when it is destroyed first.
  void Press(engine::World& world, engine::Owner owner);
  void Release();
  bool holding() const { return timer_ && !timer_.IsDone(); }

 private:
  void Update(float elapsed);

  std::function<void()> step_;
  engine::Timer timer_;
  engine::World* world_ = nullptr;
  float wait_ = kFirstWait;  // until the next repeat
  float held_ = 0;           // time gathered toward it
};

}  // namespace drovelGame
