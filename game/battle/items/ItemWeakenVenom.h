#pragma once

#include "game/battle/items/ItemBase.h"

namespace drovelGame {

// Viruses move at a fifth of their speed.
class ItemWeakenVenom : public ItemBase {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    ItemBase::Register<ItemWeakenVenom>(registry, "ItemWeakenVenom");
  }

 protected:
  void OnTouchPlayer(Player& player) override;
  void OnTimeOut() override;

 private:
  static constexpr float kSpeedFactor = 0.2f;
};

}  // namespace drovelGame
