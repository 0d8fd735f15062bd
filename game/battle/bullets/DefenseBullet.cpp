/*
 * Keeps an orb circling the leader craft by computing its place from angle and radius each frame,
 * so it moves along with the craft. SetProperty has to come first, since it looks up the craft;
 * without one Update does nothing.
 */
#include "game/battle/bullets/DefenseBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"

#include <algorithm>
#include <cmath>

namespace drovelGame {

void DefenseBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<DefenseBullet>("DefenseBullet")
      .Field("bulletType", &DefenseBullet::type)
      .Field("trail", &DefenseBullet::trail);
}

void DefenseBullet::Start() { _speed = 3; }

void DefenseBullet::SetProperty(float atk, float speed, float dir) {
  _atk = atk;
  _dir = dir;
  _angle = speed;
  if (trail) trail->SetActive(true);
  engine::Transform* craft = PlayerManager::Instance().GetLeader();
  _target = craft ? &craft->gameObject() : nullptr;
}

void DefenseBullet::Update() {
  if (isDirty || !_target) return;
  const float dt = DeltaTime();
  if (_curRadius < MAX_RADIUS) {
    // Half a second in, the radius is 0.8 + 2.8 x 0.5 = 2.2; from one second on, min holds it at
    // 3.6.
    _curRadius = MIN_RADIUS + (MAX_RADIUS - MIN_RADIUS) * std::min(_time, 1.f);
    _time += dt;
  }
  const engine::Vec3 center = _target->transform().position();
  // (0, radius x dir) turned by the current angle; from 90 degrees, dir 1 is left of the craft.
  transform().SetPosition(center + UpTurnedBy(_curAngle) * (_curRadius * _dir));
  const engine::Vec3 toCraft = center - transform().position();
  // Points the orb's right axis at the craft: 0 degrees when it is straight left of it.
  transform().SetRotation(std::atan2(toCraft.y, toCraft.x) * engine::kRadToDeg);
  _curAngle -= _angle * dt;
  if (_curAngle >= MAX_ANGLE) _curAngle = 0;
}

void DefenseBullet::Clean() {
  Bullet::Clean();
  // Angle, radius and time go back together, so the next orbit widens from the start again.
  _curAngle = MIN_ANGLE;
  _curRadius = 0;
  _time = 0;
  if (trail) trail->SetActive(false);
}

}  // namespace drovelGame
