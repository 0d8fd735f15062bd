#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/battle/venom/VenomCommon.h"

namespace drovelGame {

// A virus that flies at its normal speed for 1.5 s and then sprints at 1.4 times it for 1.5 s,
// over and over; its cross spins 2.4 times faster during a sprint. The cycle pauses with the battle.
class VenomSprinter : public VenomCommon {
 public:
  // Template fields of the base and "Cross2" (the spinning cross).
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::SpriteRenderer> Cross2;

  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  // Every reuse starts a fresh cycle at normal speed.
  void InitState(const BallVO& ballVO) override;
  void Pause() override;
  void Continue() override;
  // The cross spins in place of the body.
  void SetRotate() override;
  void SetMovingPos(engine::Vec3 step) override;
  void OnDie() override;
  void ChangeColor(engine::Color color) override;

  void StartSprint();
  void StopSprint();
  // One turn of the cross, backwards, in 1 / ((speed factor - 1) x 3.5 + 1) seconds, endlessly.
  void SetCrossRotate();

  float SpeedFactor() const { return _speedFactor; }

 private:
  void SetSpeedFactor(float factor);

  float _cd = 1.5f;
  float _sprintDuration = 1.5f;
  engine::Sequence _sprintProcess;
  float _speedFactor = 1;
  float _sprintFactor = 1.4f;
};

}  // namespace drovelGame
