#pragma once

#include "game/battle/items/ItemBase.h"

namespace drovelGame {

// A harmful pickup: viruses move half as fast again.
class ItemEnhanceVenom : public ItemBase {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    ItemBase::Register<ItemEnhanceVenom>(registry, "ItemEnhanceVenom");
  }

 protected:
  void OnTouchPlayer(Player& player) override;
  void OnTimeOut() override;

 private:
  static constexpr float kSpeedFactor = 1.5f;
};

}  // namespace drovelGame
