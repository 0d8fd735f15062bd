#pragma once

#include "engine/core/Object.h"
#include "game/battle/venom/VenomCommon.h"

#include <vector>

namespace drovelGame {

// A virus that heals itself a little every half second, also while the battle is paused; its
// crosses spin in place of the body and take its colour.
class VenomRegenerationer : public VenomCommon {
 public:
  // Template fields of the base and "CrossTran" (its children spin), "CrossRenderers",
  // "HealPeriod", "HealRating".
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::GameObject> CrossTran;
  float HealPeriod = 0.5f;
  float HealRating = 0.01f;
  std::vector<engine::Ref<engine::SpriteRenderer>> CrossRenderers;

  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  void InitState(const BallVO& ballVO) override;
  // Every frame: heal particles while damaged, and a heal whenever the period has run out.
  void Update() override;
  // The crosses turn once per 2 x split level seconds; the body stays still.
  void SetRotate() override;
  void ChangeColor(engine::Color color) override;

 private:
  float _timer = 0;
};

}  // namespace drovelGame
