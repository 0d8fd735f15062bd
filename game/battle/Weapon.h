#pragma once

#include "engine/core/Transform.h"
#include "game/battle/craft/PlayerVO.h"
#include "game/battle/craft/RoleBase.h"

namespace drovelGame {

// A side weapon on one of the craft's mounts, firing on its own timer. Not built yet: it takes its
// place and fires nothing.
class Weapon : public RoleBase {
 public:
  void Awake() override { InitAwake(); }

  using RoleBase::Init;  // the craft's own Init stays callable beside the mounted one
  // Mount `index` (0 left, 1 right) of the craft described by `vo`, under `mount`.
  virtual void Init(int index, const PlayerVO& vo, engine::Transform* mount) {
    (void)index;
    (void)vo;
    (void)mount;
  }
};

}  // namespace drovelGame
