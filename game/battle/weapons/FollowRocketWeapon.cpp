/*
 * Hides the mounted rocket at launch and shows it again from a one-shot timer, or at once if the
 * weapon is cancelled first.
 */
#include "game/battle/weapons/FollowRocketWeapon.h"

#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"

namespace drovelGame {

void FollowRocketWeapon::OnComplete() {
  Weapon::OnComplete();
  if (engine::GameObject* rocket = ObjRocket.Get()) rocket->SetActive(false);
  Cancel(_showBulletTimer);
  _showBulletTimer = world().timers().Once(
      SHOW_BULLET_DISTANCE, [this] { SetBulletActive(); }, this);
}

void FollowRocketWeapon::TimerCancel() {
  Weapon::TimerCancel();
  // Cancelling the timer alone would leave the rocket hidden, since its callback is what shows it.
  if (Running(_showBulletTimer)) {
    Cancel(_showBulletTimer);
    SetBulletActive();
  }
}

void FollowRocketWeapon::SetBulletActive() {
  if (engine::GameObject* rocket = ObjRocket.Get()) rocket->SetActive(true);
}

}  // namespace drovelGame
