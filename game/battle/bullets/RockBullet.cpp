/*
 * Runs a homing rocket as a small state machine: StateStart waits, StateClimb speeds up slowly,
 * and Moving homes in on a target until a hit or the edge of the band. _curTime is shared by the
 * states and starts from 0 in each. A hit goes through Bombing, which hands attack and scale to a
 * RockBombBullet. SetProperty has to come before the climb, which needs its speeds.
 */
#include "game/battle/bullets/RockBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/battle/BallManger.h"
#include "game/battle/BulletManager.h"
#include "game/battle/bullets/RockBombBullet.h"
#include "game/core/AudioManager.h"
#include "game/core/ResPath.h"

#include <algorithm>
#include <cmath>

namespace drovelGame {

namespace {

constexpr float kClimbShare = 0.1f;  // the climb reaches this share of the full speed
constexpr float kTurnRate = 0.1f;    // of the way to the target's heading per second of homing

float Lerp(float from, float to, float t) {
  // Returns the target value itself, free of rounding, so that StepClimb's >= test is sure to pass
  // once a second has gone by.
  if (t >= 1) return to;
  return from + (to - from) * std::max(t, 0.f);
}

// The z rotation that points the up axis from `from` to `to`: negative toward the right.
float HeadingTo(engine::Vec3 from, engine::Vec3 to) {
  // A target straight to the right gives -90 degrees, one straight above gives 0.
  return std::atan2(-(to.x - from.x), to.y - from.y) * engine::kRadToDeg;
}

// Turns `from` toward `to` by `t` of the shorter way round.
float LerpAngle(float from, float to, float t) {
  // From 10 to 350 the remainder is -20, not 340, so the rocket turns the short way across 0.
  const float delta = std::remainder(to - from, 360.f);
  return from + delta * std::clamp(t, 0.f, 1.f);
}

}  // namespace

void RockBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<RockBullet>("RockBullet").Field("bulletType", &RockBullet::type);
}

void RockBullet::SetProperty(float atk, float scale, float speed) {
  // The attack is kept for the bomb, and _atk is not set here.
  _bombAtk = atk;
  _bombScale = scale;
  _speed = speed;
  _speedOffset = speed * kClimbShare;
}

void RockBullet::StartFollow(float dir) {
  (void)dir;
  transform().SetLocalRotation(0);
  _logicAction = State::StateStart;
}

void RockBullet::Update() {
  if (isDirty) return;
  const float dt = DeltaTime();
  switch (_logicAction) {
    case State::StateStart:
      StepStart(dt);
      break;
    case State::StateClimb:
      StepClimb(dt);
      break;
    case State::Moving:
      StepMoving(dt);
      break;
    case State::None:
      break;
  }
}

void RockBullet::StepStart(float dt) {
  _curTime += dt;
  if (_curTime < DELAYTIME) return;
  _curTime = 0;
  _logicAction = State::StateClimb;
}

void RockBullet::StepClimb(float dt) {
  _curTime += dt;
  // Both the start value and the share change each frame, so the speed rises faster and faster and
  // reaches the climb speed after one second at the latest.
  _curSpeed = Lerp(_curSpeed, _speedOffset, _curTime);
  if (_curSpeed >= _speedOffset) {
    _curTime = 0;
    _follow = FindTarget();
    _logicAction = State::Moving;
  }
  MoveForward(_curSpeed * dt);
}

void RockBullet::StepMoving(float dt) {
  const float y = transform().position().y;
  if (y >= kBandHalfHeight || y <= -kBandHalfHeight) {
    Clean();
    return;
  }
  _curTime += dt;
  float k = 0;
  // A target may be switched off while its object still exists, so both are checked.
  if (_follow && _follow->activeInHierarchy()) {
    const float heading = HeadingTo(transform().position(), _follow->transform().position());
    // The share grows with homing time: 0.05 of the remaining angle per frame after half a second,
    // 0.1 after one.
    transform().SetRotation(LerpAngle(transform().rotation(), heading, _curTime * kTurnRate));
    k = _curTime;
  } else {
    // Looking for a target every frame; none found: full speed straight on.
    _follow = FindTarget();
    // A newly found target restarts the ramp at 0, so the speed holds for this frame. With none, k
    // is 1 and the rocket goes to full speed at once.
    _curTime = k = _follow ? 0.f : 1.f;
  }
  _curSpeed = Lerp(_curSpeed, _speed, k);
  MoveForward(_curSpeed * dt);
}

void RockBullet::MoveForward(float distance) {
  const engine::Vec2 up = transform().up();
  transform().Translate({up.x * distance, up.y * distance, 0});
}

engine::GameObject* RockBullet::FindTarget() {
  engine::Transform* target = BallManger::Instance().GetBarrierTran();
  return target ? &target->gameObject() : nullptr;
}

void RockBullet::OnTriggerLogic(float ballValue) {
  (void)ballValue;
  Bombing();
}

void RockBullet::Bombing() {
  if (auto* bomb =
          BulletManager::Instance().Spawn<RockBombBullet>(BulletType::RocketBomb, ResPath::BULLET_ROCKET_BOMB)) {
    // The attack and scale go in before OnStart, which spawns the effect with that scale.
    bomb->SetProperty(_bombAtk, _bombScale);
    bomb->OnStart(transform().position());
  }
  AudioManager::Instance().PlaySpeciSound(ResPath::SOUND_WEAPON_4);
  // Comes last, since the bomb needs the rocket's position; the rocket ends even if no bomb could
  // be spawned.
  Clean();
}

void RockBullet::Clean() {
  _curTime = 0;
  _atk = 0;
  _curSpeed = 0;
  _follow = nullptr;
  // With None, Update does nothing until StartFollow begins the next wait.
  _logicAction = State::None;
  Bullet::Clean();
}

}  // namespace drovelGame
