/*
 * Moves a bolt up the field in a zig-zag and turns its hit into a net. SetProperty must come
 * before OnStart, which builds the first velocity from the stored angle and speed. Update then
 * mirrors that velocity at the swing limits and retires the bolt above the field.
 */
#include "game/battle/bullets/ThunderBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/battle/BulletManager.h"
#include "game/battle/bullets/ThunderBombBullet.h"
#include "game/core/AudioManager.h"
#include "game/core/ResPath.h"

namespace drovelGame {

void ThunderBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<ThunderBullet>("ThunderBullet").Field("bulletType", &ThunderBullet::type);
}

void ThunderBullet::Awake() {
  AwakeInit();
  _spriteWideHalf = SpriteWidth(_renderers.empty() ? nullptr : _renderers.front().Get()) / 2;
  _wideHalf = _spriteWideHalf;
}

void ThunderBullet::SetProperty(float atk, float scale, float netScale, float distance, float startAngle) {
  _atk = atk;
  _speed = distance;
  _netScale = netScale;
  if (transform().localScale().x != scale) {
    transform().SetLocalScale({scale, scale, scale});
    // The top-edge test needs the scaled half width: at scale 2 it is twice the sprite's own.
    _wideHalf = _spriteWideHalf * scale;
  }
  _startAngle = startAngle;
}

void ThunderBullet::OnStart() {
  _tempPlayerShootPos = transform().position().x;
  _curMoveSpeed = UpTurnedBy(_startAngle) * _speed;
}

void ThunderBullet::Update() {
  if (isDirty) return;
  transform().Translate(_curMoveSpeed * DeltaTime());
  const engine::Vec3 at = transform().position();
  // Half a width past the edge, so the bolt does not vanish while still partly in view.
  if (at.y >= _wideHalf + kFieldHalfHeight) {
    Clean();
    return;
  }
  if (at.x < _tempPlayerShootPos - kSwing || at.x > _tempPlayerShootPos + kSwing) {
    // Negating the angle mirrors the heading about the vertical: 30 becomes -30 while the speed
    // stays the same.
    _startAngle = -_startAngle;
    _curMoveSpeed = UpTurnedBy(_startAngle) * _speed;
  }
}

void ThunderBullet::OnTriggerLogic(float ballValue) {
  (void)ballValue;
  Bombing();
}

void ThunderBullet::Bombing() {
  if (auto* net =
          BulletManager::Instance().Spawn<ThunderBombBullet>(BulletType::ThunderBomb, ResPath::BULLET_THUNDER_NET)) {
    // The net takes the bolt's place and attack before Clean() retires the bolt.
    net->transform().SetLocalPosition(transform().localPosition());
    net->SetProperty(_atk, _netScale);
  }
  AudioManager::Instance().PlaySpeciSound(ResPath::SOUND_WEAPON_5);
  Clean();
}

}  // namespace drovelGame
