#include "game/battle/shooters/ShooterChange.h"

#include "engine/core/World.h"
#include "game/battle/BulletManager.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/core/GameGlobalData.h"

#include <cmath>

namespace drovelGame {

namespace {

constexpr float kRowRise = 1.5f;          // the row forms this far above the muzzle
constexpr float kRowSeconds = 0.1f;       // time to form the row
constexpr float kSpeedUnit = 100;         // BulletMoveSpeed is in hundreds of units per second
constexpr float kMaxBulletsPerShot = 40;  // a row wider than the field shows nothing more

}  // namespace

void ShooterChange::Operation(const ShooterVO& vo) {
  _atk = vo.FirePower;
  _buttleSpeed = vo.BulletMoveSpeed;
  if (!(vo.FireBulletCount > 0) || !std::isfinite(vo.FireBulletCount)) {
    // No rate to fire at: the gun waits a whole period and fires nothing, not even the carry.
    _distance = kCountPeriod;
    _fireCountFrame = 0;
    _fireOffset = 0;
    _curFireOffset = 0;
    return;
  }
  _distance = kCountPeriod / vo.FireBulletCount;
  if (!(_distance < vo.FireSpeedMax)) {  // also a shortest interval that is not a number
    _fireCountFrame = 1;
    return;
  }
  const float ratio = vo.FireSpeedMax / _distance;
  _distance = vo.FireSpeedMax;
  _curFireOffset = 0;
  if (!(ratio < kMaxBulletsPerShot)) {
    _fireCountFrame = kMaxBulletsPerShot;
    _fireOffset = 0;
    return;
  }
  _fireCountFrame = std::floor(ratio);
  _fireOffset = ratio - _fireCountFrame;
}

void ShooterChange::Fire() {
  _curFireOffset += _fireOffset;
  float count = _fireCountFrame;
  if (_curFireOffset > 1) {
    _curFireOffset -= 1;
    count += 1;
  }
  _curfireCountFrame = count;
  _moveIndex = count - 1;
  for (int i = 0; static_cast<float>(i) < count; ++i) Move(i);
}

void ShooterChange::Move(int index) {
  const std::optional<engine::Vec3> muzzle = ShootPosition();
  if (!muzzle) return;
  auto* bullet = BulletManager::Instance().Spawn<SmallBullet>(GameGlobalData::PlayerBulletType,
                                                              GameGlobalData::PlayerBulletResPath);
  if (!bullet) return;
  bullet->SetPropter(_atk);
  engine::Transform& node = bullet->transform();
  node.SetPosition({muzzle->x, muzzle->y, 0});
  node.SetRotation(0);

  const float wide = bullet->wide();
  const engine::Vec3 rowPos{wide * static_cast<float>(index) + (muzzle->x - _moveIndex * wide / 2),
                            muzzle->y + kRowRise, 0};
  const float speed = _buttleSpeed * kSpeedUnit;
  const float flight = speed > 0 ? (bulletMoveEndY - muzzle->y) / speed : 0;
  bullet->Fly(rowPos, kRowSeconds, bulletMoveEndY, flight);
}

}  // namespace drovelGame
