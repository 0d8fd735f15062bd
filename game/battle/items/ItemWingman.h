#pragma once

#include "game/battle/items/ItemBase.h"

namespace drovelGame {

// Brings the wingman for the length of the effect.
class ItemWingman : public ItemBase {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    ItemBase::Register<ItemWingman>(registry, "ItemWingman");
  }

 protected:
  void OnTouchPlayer(Player& player) override;
  void OnTimeOut() override;
};

}  // namespace drovelGame
