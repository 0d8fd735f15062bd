#pragma once

#include "game/battle/items/ItemBase.h"

namespace drovelGame {

// The main gun fires the fast-fire pattern with more bullets per shot.
class ItemFastFireRate : public ItemBase {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    ItemBase::Register<ItemFastFireRate>(registry, "ItemFastFireRate");
  }

 protected:
  void OnTouchPlayer(Player& player) override;
  void OnTimeOut() override;

 private:
  static constexpr int kAddFireSpeed = 50;
  static constexpr int kBulletTimes = 2;
};

}  // namespace drovelGame
