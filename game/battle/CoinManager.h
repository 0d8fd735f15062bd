#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "game/battle/GameItemManager.h"
#include "game/core/PickupKinds.h"
#include "game/core/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace drovelGame {

// Spawns what the battle and the screens put in the air: the coins of a cleared virus, the coin of
// a coin-bullet hit, pickups, and the circular reward fly-ins of the screens. Only battle coins
// credit anything (on landing); a screen credits its reward itself in the fly-in's callback.
class CoinManager : public Singleton<CoinManager>, public PickupKinds {
 public:
  // `coinIndex` coins sharing the value `count` (tripled while the coin bullet runs), bursting
  // from `pos` and flying to the battle HUD's coin icon.
  virtual void SpawnFloatCoin(float count, int coinIndex, engine::Vec2 pos);
  // One coin worth `money` curving from `pos` to the HUD's coin icon.
  virtual void SpawnCoinBulletCoin(int money, engine::Vec2 pos);
  // A pickup of kind `type` at `pos`, launched along `dir`; `isPlayer` when the craft drops it.
  virtual void Sqawn(engine::Vec2 pos, Type type, engine::Vec2 dir, bool isPlayer);
  // The kinds that help the player.
  std::vector<int> ForwardItem() const;

  // The reward fly-in: `count` icons T (FloatGold, FloatDiamond or FloatProp) of the template at
  // `path` burst around `startPos` under `tran` and fly to `endPos`. `onComplete` runs 1 s after
  // the call, whether or not the icons have landed; without a scene (logged) it runs at once, so
  // that a reward is never lost.
  template <class T>
  void FloatByCircle(const std::string& path, int count, engine::Vec2 startPos, engine::Vec2 endPos, float moveDuration,
                     std::function<void()> onComplete, engine::Transform* tran) {
    engine::World* world = engine::World::Current();
    if (!world) {
      engine::log::Warn("FloatByCircle without a world:{}", path);
      if (onComplete) onComplete();
      return;
    }
    for (int i = 0; i < count; ++i) {
      T* icon = GameItemManager::Instance().Spawn<T>(path, path, tran);
      if (!icon) continue;
      icon->SetInit();
      const float radius = world->random().Range(kFlyInRadiusMin, kFlyInRadiusMax);
      icon->Moving(startPos, 360.0f / static_cast<float>(count) * static_cast<float>(i), 0, endPos, radius,
                   moveDuration);
    }
    world->timers().Once(
        kFlyInSeconds,
        [onComplete = std::move(onComplete)] {
          if (onComplete) onComplete();
        },
        engine::Owner::World());
  }

 protected:
  CoinManager() = default;

 private:
  static constexpr float kFlyInRadiusMin = 2.5f;
  static constexpr float kFlyInRadiusMax = 4.3f;
  static constexpr float kFlyInSeconds = 1;
};

}  // namespace drovelGame
