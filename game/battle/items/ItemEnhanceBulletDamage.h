#pragma once

#include "game/battle/items/ItemBase.h"

namespace drovelGame {

// The craft's bullets hit twice as hard.
class ItemEnhanceBulletDamage : public ItemBase {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    ItemBase::Register<ItemEnhanceBulletDamage>(registry, "ItemEnhanceBulletDamage");
  }
  // The bullets' extra multiplier at the current fire-power level: 8 less a twelfth of the
  // level, at least 2.1.
  static float GetFireMul();

 protected:
  void OnTouchPlayer(Player& player) override;
  void OnTimeOut() override;

 private:
  static constexpr float kDamageFactor = 2;
};

}  // namespace drovelGame
