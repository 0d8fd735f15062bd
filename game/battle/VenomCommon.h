#pragma once

#include "engine/core/GameObject.h"
#include "game/battle/level/BarrierBase.h"

namespace drovelGame {

// The plain virus. For now it only takes its record and its place on the field; its movement,
// hits and death come with the virus behaviour.
class VenomCommon : public BarrierBase {
 public:
  void Awake() override { AwakeInit(); }

  void Spawn(const BallVO& ballVO) override { Enter(ballVO); }
  void Divide(const BallVO& ballVO) override { Enter(ballVO); }
  void InitState(const BallVO& ballVO) override {
    BarrierBase::InitState(ballVO);
    _isDie = false;
    _hitCount = ballVO.HitCount;
    transform().SetLocalPosition(ballVO.InitPos);
  }
  void Clean() override { gameObject().SetActive(false); }
  void Pause() override { _isCanHit = false; }
  void Continue() override { _isCanHit = true; }

 private:
  void Enter(const BallVO& ballVO) {
    InitState(ballVO);
    _isCanHit = true;
  }
};

}  // namespace drovelGame
