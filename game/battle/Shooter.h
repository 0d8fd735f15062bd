#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/battle/craft/ShooterVO.h"

#include <optional>

namespace drovelGame {

// A fire pattern: turns a gun's parameters into bullets from the pool. Its owner calls Fire on its
// own rhythm and waits `distance` seconds between shots; a pattern holds no timers.
class Shooter {
 public:
  virtual ~Shooter() = default;

  // One shot.
  virtual void Fire() = 0;
  // Takes new parameters; state such as the main gun's fraction carry survives.
  virtual void Operation(const ShooterVO& vo) = 0;

  void Init(const ShooterVO& vo, engine::Transform* parent) {
    Operation(vo);
    _shootPoint = parent ? &parent->gameObject() : nullptr;
  }
  void Reset(const ShooterVO& vo) { Operation(vo); }

  // Seconds between shots.
  float distance() const { return _distance; }

 protected:
  // The muzzle's world position; none once the owner is gone, and then nothing is fired.
  std::optional<engine::Vec3> ShootPosition() const {
    if (!_shootPoint) return std::nullopt;
    return _shootPoint->transform().position();
  }

  float _distance = 0;
  float _fireCountFrame = 0;  // main gun: whole bullets per shot
  float _buttleSpeed = 0;
  float _atk = 0;
  float _dir = 0;                               // mount side, 1 or -1
  float _fireOffset = 0;                        // main gun: the fraction of a bullet per shot
  float _moveIndex = 0;                         // main gun: bullets of the current shot minus one
  engine::Ref<engine::GameObject> _shootPoint;  // the owner's muzzle
};

}  // namespace drovelGame
