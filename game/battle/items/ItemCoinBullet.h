#pragma once

#include "game/battle/items/ItemBase.h"

namespace drovelGame {

// Bullet hits drop coins; the craft shows its coin sign.
class ItemCoinBullet : public ItemBase {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    ItemBase::Register<ItemCoinBullet>(registry, "ItemCoinBullet");
  }

 protected:
  void OnTouchPlayer(Player& player) override;
  void OnTimeOut() override;
};

}  // namespace drovelGame
