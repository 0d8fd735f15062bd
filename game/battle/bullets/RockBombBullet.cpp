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
  _atk = atk;
  _scale = scale;
  transform().SetLocalScale({scale, scale, scale});
}

void RockBombBullet::OnStart(engine::Vec3 position) {
  transform().SetPosition(position);
  if (IEffectAction* blast = EffectManager::Instance().GetEffAction(kBlastEffect)) {
    blast->Spawn(transform().localPosition(), {_scale, _scale, _scale});
  }
  _standing = true;
  _seen = false;
}

// Runs before each physics step: the step that follows reports what the blast covers.
void RockBombBullet::FixedUpdate() {
  if (_standing) _seen = true;
}

// A blast placed during a frame's physics contacts was seen by none of its steps yet.
void RockBombBullet::Update() {
  if (_standing && _seen) Clean();
}

void RockBombBullet::Clean() {
  _standing = false;
  _seen = false;
  Bullet::Clean();
}

}  // namespace drovelGame
