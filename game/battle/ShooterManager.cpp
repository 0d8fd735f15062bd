/*
 * Turns a gun record into a ready fire pattern: the switch picks the class, and the template
 * overload builds it and hands record and muzzle to its Init. No pattern is kept here; the caller
 * owns the result.
 */
#include "game/battle/ShooterManager.h"

#include "game/battle/shooters/ShootDefense.h"
#include "game/battle/shooters/ShootLaser.h"
#include "game/battle/shooters/ShooterAngle.h"
#include "game/battle/shooters/ShooterChange.h"
#include "game/battle/shooters/ShooterFollow.h"
#include "game/battle/shooters/ShooterGreenBall.h"
#include "game/battle/shooters/ShooterSuper.h"
#include "game/battle/shooters/ShooterThunder.h"

namespace drovelGame {

std::unique_ptr<Shooter> ShooterManager::Spawn(const ShooterVO& vo, engine::Transform* parent) {
  // There is no default label: a value without a case falls through to the null return, so a new
  // type needs its own case.
  switch (vo.Type) {
    case ShooterType::Change:
      return Spawn<ShooterChange>(vo, parent);
    case ShooterType::Super:
      return Spawn<ShooterSuper>(vo, parent);
    case ShooterType::GreenBall:
      return Spawn<ShooterGreenBall>(vo, parent);
    case ShooterType::Angle:
      return Spawn<ShooterAngle>(vo, parent);
    case ShooterType::Laser:
      return Spawn<ShootLaser>(vo, parent);
    case ShooterType::Follow:
      return Spawn<ShooterFollow>(vo, parent);
    case ShooterType::Thunder:
      return Spawn<ShooterThunder>(vo, parent);
    case ShooterType::Defense:
      return Spawn<ShootDefense>(vo, parent);
    case ShooterType::Constant:
      break;
  }
  return nullptr;
}

}  // namespace drovelGame
