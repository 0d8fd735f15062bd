#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/GameItem.h"

namespace drovelGame {

// A timed pickup drifting across the play field. Until the pickups have their behaviour, a pickup
// is only placed where it was dropped and marked in use, so that the pool can hand it out and
// take it back.
class ItemBase : public GameItem {
 public:
  static void Register(engine::ComponentRegistry& registry) { registry.Register<ItemBase>("ItemBase"); }

  // Launches the pickup from `pos`; `normal` is the dropper's heading, `isPlayer` when the craft drops it.
  virtual void Init(engine::Vec3 pos, CoinManager::Type type, engine::Vec2 normal, bool isPlayer) {
    (void)normal;
    (void)isPlayer;
    _type = type;
    _isDirty = false;
    transform().SetLocalPosition(pos);
  }

  CoinManager::Type type() const { return _type; }

  void Awake() override { AwakeInit(); }

 protected:
  CoinManager::Type _type = CoinManager::NONE;
};

}  // namespace drovelGame
