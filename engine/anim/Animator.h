#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/render/ResetOnCopy.h"

#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;

// Plays the states of an animator controller on its object: one current state per layer, each
// layer's pose written after the one before it. Every frame while enabled it advances each layer
// by the frame's time (scaled, or real time with `unscaledTime`) times `speed` and the state's
// speed, writes the poses and then calls the events passed. Disabling it freezes the layers where
// they are; enabling it again resumes them. A copy (a clone) starts over in its default states.
// Template fields: "controller" (a resource path), "speed", "unscaledTime".
class Animator : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  const AnimatorControllerPtr& controller() const { return controller_; }
  // Every layer enters its default state.
  void SetController(AnimatorControllerPtr controller);

  int layerCount() const { return controller_ ? static_cast<int>(controller_->layers().size()) : 0; }
  bool HasState(std::string_view state, int layer = 0) const;

  // Plays `state` on `layer` from `normalizedTime` (0: its start), at once. An unknown layer or
  // state is logged and changes nothing.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  // The current state's time in lengths of its clip: 0 at its start, 1 at its end, and on past 1
  // (a held end, or the rounds of a loop). 0 without a state; a bad layer is logged.
  float GetCurrentNormalizedTime(int layer = 0) const;
  // "" without a state.
  std::string_view GetCurrentStateName(int layer = 0) const;
  // The layer's state loops or has not reached its end.
  bool IsPlaying(int layer = 0) const;

  float speed() const { return speed_; }
  // Negative or non-numeric speeds read as 0.
  void SetSpeed(float speed);
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  void Awake() override;
  void Update() override;

 private:
  struct LayerState {
    AnimatorController::State state;  // empty name: none
    ClipPlayer player;
  };

  std::vector<LayerState>& Layers() const;
  const LayerState* LayerAt(int layer) const;
  void Enter(LayerState& layer, const AnimatorController::State& state, float normalizedTime) const;

  AnimatorControllerPtr controller_;
  float speed_ = 1;
  bool unscaledTime_ = false;
  // Built on first need (see Layers), hence mutable.
  mutable ResetOnCopy<std::vector<LayerState>> layers_;
};

}  // namespace engine
