/*
 * Separates the tick from the shot: OnComplete only plays the turn animation, and the "Fire"
 * message registered in Awake sets off the shooter.
 */
#include "game/battle/weapons/ThunderWeapon.h"

#include "game/battle/Shooter.h"

namespace drovelGame {

void ThunderWeapon::Awake() {
  Weapon::Awake();
  RegisterMessage("Fire", [this](const std::string&) { Fire(); });
}

void ThunderWeapon::Init(int index, PlayerVO& vo, engine::Transform* mount) {
  Weapon::Init(index, vo, mount);
  _index = index;
}

void ThunderWeapon::SetShooting(bool isShooting) {
  TimerCancel();
  if (isShooting) StartRepeating();
}

void ThunderWeapon::OnComplete() {
  if (engine::Animator* animator = anim.Get()) animator->Play(ANIM_SCALE, 0, 0);
}

void ThunderWeapon::Fire() {
  // Filtered here and not at the timer, so the copy with index 1 still turns.
  if (_index != 1 && _shooter) _shooter->Fire();
}

}  // namespace drovelGame
