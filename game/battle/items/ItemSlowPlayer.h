#pragma once

#include "game/battle/items/ItemBase.h"

namespace drovelGame {

// A harmful pickup: the craft steers at 7 % of its speed.
class ItemSlowPlayer : public ItemBase {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    ItemBase::Register<ItemSlowPlayer>(registry, "ItemSlowPlayer");
  }

 protected:
  void OnTouchPlayer(Player& player) override;
  void OnTimeOut() override;

 private:
  static constexpr const char* kSlowKey = "ItemSlowPlayer";
  static constexpr float kSlowRating = 0.07f;
};

}  // namespace drovelGame
