#include "game/widgets/HoldRepeat.h"

#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"

#include <algorithm>

namespace drovelGame {

void HoldRepeat::Press(engine::World& world, engine::Owner owner) {
  timer_.Cancel();
  world_ = &world;
  wait_ = kFirstWait;
  held_ = 0;
  if (step_) step_();
  // A period of 0 fires at every update: the hold is measured in the frames' scaled time.
  timer_ = world.timers().Repeat(
      0, [this] { Update(world_->time().deltaTime); }, owner);
}

void HoldRepeat::Release() {
  timer_.Cancel();
  wait_ = kFirstWait;
  held_ = 0;
}

void HoldRepeat::Update(float elapsed) {
  held_ += elapsed;
  if (held_ < wait_) return;
  held_ = 0;
  wait_ = std::max(0.f, wait_ - kWaitShrink);
  if (step_) step_();
}

}  // namespace drovelGame
