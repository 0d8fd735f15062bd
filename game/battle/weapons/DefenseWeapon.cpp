/*
 * Ties the idle orb's visibility to the shot cycle: OnComplete hides it and TimerCancel shows it.
 * SetShooting cancels first even on a start, so the orb is visible while the shot is pending.
 */
#include "game/battle/weapons/DefenseWeapon.h"

#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"

namespace drovelGame {

void DefenseWeapon::Init(int index, PlayerVO& vo, engine::Transform* mount) {
  // Without a weapon list, or with an index outside it, the side is not written and the base still
  // initialises.
  if (vo.weapons && index >= 0 && index < static_cast<int>(vo.weapons->size())) {
    (*vo.weapons)[static_cast<size_t>(index)].Dir = static_cast<float>(index);
  }
  Weapon::Init(index, vo, mount);
}

void DefenseWeapon::SetShooting(bool isShooting) {
  TimerCancel();
  if (isShooting) AfterFirstDelay([this] { StartOnce(); });
}

void DefenseWeapon::StartOnce() {
  _timer = world().timers().Once(
      Interval(), [this] { OnComplete(); }, this);
}

void DefenseWeapon::OnComplete() {
  Weapon::OnComplete();
  if (engine::SpriteRenderer* idle = sprBullet.Get()) idle->gameObject().SetActive(false);
}

void DefenseWeapon::TimerCancel() {
  Weapon::TimerCancel();
  if (engine::SpriteRenderer* idle = sprBullet.Get()) idle->gameObject().SetActive(true);
}

}  // namespace drovelGame
