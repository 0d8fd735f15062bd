#pragma once

#include <span>

namespace engine {

class Object;

// A part of the world that lives in a higher engine folder: the finger input, the widgets, physics,
// timers, tweens, audio. The world knows them only by slot: each is made on first use by its
// folder's accessor (World::timers() is defined beside the timers) and owned by the world, and its
// hooks run at fixed points of the frame, slot by slot in the order of the slots.
class WorldSystem {
 public:
  enum Slot { kInput, kUi, kPhysics, kTimers, kTweens, kAudio, kSlotCount };

  virtual ~WorldSystem() = default;

  // After time advanced, before the Start of newly enabled components.
  virtual void BeginFrame() {}
  // After the components' FixedUpdate, once per fixed step.
  virtual void FixedStep(float seconds) { (void)seconds; }
  // After the components' Update, before their LateUpdate.
  virtual void AfterUpdate() {}
  // Objects about to be freed (sorted by address): what is bound to them goes.
  virtual void Release(std::span<const Object* const> dying) { (void)dying; }
  // The world is being torn down: its objects are destroyed next.
  virtual void Shutdown() {}
};

}  // namespace engine
