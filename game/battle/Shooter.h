#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/battle/craft/ShooterVO.h"

namespace drovelGame {

// A fire pattern: turns a gun's parameters into bullets. Its owner calls Fire on its own rhythm
// and waits `distance` seconds between shots. The patterns themselves are not built yet: this
// base fires nothing.
class Shooter {
 public:
  virtual ~Shooter() = default;

  // One shot.
  virtual void Fire() {}
  // Takes new parameters.
  virtual void Operation(const ShooterVO& vo) { (void)vo; }

  void Init(const ShooterVO& vo, engine::Transform* parent) {
    Operation(vo);
    _shootPoint = parent ? &parent->gameObject() : nullptr;
  }
  void Reset(const ShooterVO& vo) { Operation(vo); }

  // Seconds between shots.
  float distance() const { return _distance; }

 protected:
  float _distance = 0;
  engine::Ref<engine::GameObject> _shootPoint;  // the owner's muzzle
};

}  // namespace drovelGame
