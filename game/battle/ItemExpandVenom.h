#pragma once

#include "game/battle/items/ItemBase.h"
#include "game/battle/venom/EventOnGetExpandVenomItem.h"

namespace drovelGame {

// A harmful pickup: viruses grow by half. Every virus listens to the class-wide event, raised
// when the effect starts and again when it ends, and rescales to the current factor.
class ItemExpandVenom : public ItemBase {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    ItemBase::Register<ItemExpandVenom>(registry, "ItemExpandVenom");
  }

  static inline drovelGame::EventOnGetExpandVenomItem EventOnGetExpandVenomItem;

 protected:
  void OnTouchPlayer(Player& player) override;
  void OnTimeOut() override;

 private:
  static constexpr float kScaleFactor = 1.5f;
};

}  // namespace drovelGame
