/*
 * Runs the laser's repeating fire together with its pointer animation. The copy with index 1
 * ignores starts but still handles stops.
 */
#include "game/battle/weapons/LaserWeapon.h"

namespace drovelGame {

void LaserWeapon::Init(int index, PlayerVO& vo, engine::Transform* mount) {
  Weapon::Init(index, vo, mount);
  _index = index;
  if (index == 1) {
    if (engine::GameObject* thunder = shooterThunder.Get()) thunder->SetActive(false);
  }
}

void LaserWeapon::SetShooting(bool isShooting) {
  if (!isShooting) {
    TimerCancel();
    Clean();
    return;
  }
  if (_index == 1) return;
  TimerCancel();
  AfterFirstDelay([this] { StartPointing(); });
}

void LaserWeapon::StartPointing() {
  StartRepeating();
  if (AnimatorWidget* widget = anim.Get()) widget->Play(ANIM_NAME);
}

void LaserWeapon::Clean() {
  if (AnimatorWidget* widget = anim.Get()) widget->Play(IDEL);
  if (engine::GameObject* pointer = point.Get()) {
    // The rest scale is set directly, because a stop can cut the pointing animation at any frame.
    pointer->transform().SetLocalScale({POINT_REST_SCALE, POINT_REST_SCALE, POINT_REST_SCALE});
  }
}

}  // namespace drovelGame
