#pragma once

#include "engine/core/Transform.h"
#include "game/battle/Shooter.h"
#include "game/battle/craft/ShooterVO.h"
#include "game/core/Singleton.h"

#include <memory>

namespace drovelGame {

// Makes the fire pattern of a gun record's type.
class ShooterManager : public Singleton<ShooterManager> {
 public:
  // The pattern of `vo.Type`, shooting from `parent`; null for `Constant` and unknown types.
  virtual std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* parent);

  template <class T>
  static std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* parent) {
    auto shooter = std::make_unique<T>();
    shooter->Init(vo, parent);
    return shooter;
  }

 protected:
  ShooterManager() = default;
};

}  // namespace drovelGame
