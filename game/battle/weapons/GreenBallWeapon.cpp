/*
 * Starts an endless spin on the idle boomerang in Init, while OnComplete and TimerCancel switch
 * its visibility.
 */
#include "game/battle/weapons/GreenBallWeapon.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace drovelGame {

void GreenBallWeapon::Init(int index, PlayerVO& vo, engine::Transform* mount) {
  Weapon::Init(index, vo, mount);
  TranBulletIdel();
}

void GreenBallWeapon::TranBulletIdel() {
  engine::GameObject* idle = tranBullet.Get();
  if (!idle) return;
  engine::TweenManager& tweens = world().tweens();
  // A second Init would otherwise stack another endless spin on the same transform.
  tweens.Kill(&idle->transform());
  // Each loop continues from the last one's end, 0 to 200 to 400 degrees, so the spin does not
  // jump back.
  tweens.LocalRotate(idle->transform(), IDLE_TURN_DEGREES, IDLE_TURN_SECONDS)
      .SetRelative()
      .SetLoops(-1, engine::LoopType::Incremental);
}

void GreenBallWeapon::OnComplete() {
  Weapon::OnComplete();
  if (engine::GameObject* idle = tranBullet.Get()) idle->SetActive(false);
}

void GreenBallWeapon::TimerCancel() {
  Weapon::TimerCancel();
  if (engine::GameObject* idle = tranBullet.Get()) idle->SetActive(true);
}

}  // namespace drovelGame
