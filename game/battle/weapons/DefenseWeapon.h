#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Weapon.h"

namespace drovelGame {

// The guard orb: fires once per start, and the orbiting orb it sends out replaces the idle orb on the
// mount until the weapon stops.
class DefenseWeapon : public Weapon {
 public:
  engine::Ref<engine::SpriteRenderer> sprBullet;  // template data: the idle orb

  using Weapon::Init;
  // The orb's side is the mount's index (0 left, 1 right), written into the shared record.
  void Init(int index, PlayerVO& vo, engine::Transform* mount) override;
  // One shot only: after the first-shot delay when it applies, then one interval.
  void SetShooting(bool isShooting) override;
  void OnComplete() override;
  void TimerCancel() override;

 private:
  void StartOnce();
};

}  // namespace drovelGame
