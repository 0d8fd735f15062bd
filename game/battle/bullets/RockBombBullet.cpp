/*
 * Places a rocket's blast at a world position and spawns the blast effect there. SetProperty has
 * to run before OnStart, because the effect is spawned with the stored scale.
 */
#include "game/battle/bullets/RockBombBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "game/battle/EffectManager.h"

namespace drovelGame {

void RockBombBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<RockBombBullet>("RockBombBullet").Field("bulletType", &RockBombBullet::type);
}

void RockBombBullet::SetProperty(float atk, float scale) {
  if (atk == _atk) return;
  _atk = atk;
  _scale = scale;
  transform().SetLocalScale({scale, scale, scale});
}

void RockBombBullet::OnStart(engine::Vec3 position) {
  transform().SetPosition(position);
  if (IEffectAction* blast = EffectManager::Instance().GetEffAction(kBlastEffect)) {
    // Read after SetPosition, so the effect appears where the blast now stands.
    blast->Spawn(transform().localPosition(), {_scale, _scale, _scale});
  }
  _timer.Cancel();
  _timer = world().timers().Once(DeltaTime(), [this] { Clean(); }, this);
}

void RockBombBullet::Clean() {
  // A blast that ends early must not leave its timer behind to clean it a second time.
  _timer.Cancel();
  Bullet::Clean();
}

}  // namespace drovelGame
