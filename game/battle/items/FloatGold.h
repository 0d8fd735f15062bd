#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/items/FloatCoin.h"

#include <vector>

namespace engine {
class Animation;
class ComponentRegistry;
}  // namespace engine

namespace drovelGame {

// A flying coin. A battle coin (SetInit(count)) adds its value to the run's coins when it lands at
// the battle HUD's coin icon; a reward icon (SetInit()) only shows the way. Every landing coin
// tells the counters to play their catch.
// Template fields: "anim" (the spin, played while the coin flies).
class FloatGold : public FloatCoin {
 public:
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::Animation> anim;

  // A reward icon: lands without crediting.
  void SetInit() override;
  // A battle coin worth `count`.
  void SetInit(int count);

  void Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
              float preMoveDuration) override;
  // The battle coin's flight: a short burst along `angle`, then to the HUD's coin icon.
  void Moving(engine::Vec2 pos, float angle, float distance);
  // Along a curve from `pos` through `path` in `duration` seconds.
  void Moving(engine::Vec2 pos, float duration, const std::vector<engine::Vec3>& path);

  // The landing: the catch notification, then for a battle coin its sound and credit.
  void Clean() override;

  int count() const { return _count; }
  bool isAddCoin() const { return _isAddCoin; }

  void Awake() override;

 private:
  void SetAnimPlaying(bool playing);

  int _count = 0;
  bool _isAddCoin = false;
};

}  // namespace drovelGame
