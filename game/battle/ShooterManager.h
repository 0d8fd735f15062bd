#pragma once

#include "engine/core/Transform.h"
#include "game/battle/Shooter.h"
#include "game/battle/craft/ShooterVO.h"
#include "game/core/Singleton.h"

#include <memory>

namespace drovelGame {

// Makes the fire pattern of a gun record's type. No pattern exists yet, so none is made.
class ShooterManager : public Singleton<ShooterManager> {
 public:
  // The pattern of `vo.Type`, shooting from `parent`; null for `Constant`.
  virtual std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* parent) {
    (void)vo;
    (void)parent;
    return nullptr;
  }

 protected:
  ShooterManager() = default;
};

}  // namespace drovelGame
