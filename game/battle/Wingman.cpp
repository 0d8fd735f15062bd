#include "game/battle/Wingman.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/ShooterManager.h"
#include "game/core/GameGlobalData.h"

#include <algorithm>

namespace drovelGame {

namespace {

// How far beyond the craft the station lies.
constexpr float kStationDistance = 2;
// Share of the follow speed left inside the approach radius.
constexpr float kCreepShare = 0.01f;
// Inside this share of the squared radius the wingman stands still.
constexpr float kStandStillShare = 0.5f;

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return engine::Vec2::Lerp(a, b, std::clamp(t, 0.f, 1.f)); }

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

}  // namespace

void Wingman::Register(engine::ComponentRegistry& registry) {
  registry.Register<Wingman>("Wingman")
      .Field("objFire", &Wingman::objFire)
      .Field("InitPos", &Wingman::InitPos)
      .Field("StartPos", &Wingman::StartPos)
      .Field("CheckInTime", &Wingman::CheckInTime)
      .Field("ApproachLeaderRadius", &Wingman::ApproachLeaderRadius)
      .Field("ApproachSpeed", &Wingman::ApproachSpeed);
}

void Wingman::Awake() { InitAwake(); }

void Wingman::Init(const PlayerVO& vo, engine::Transform* parent) {
  (void)vo;
  SetParent(parent, -1);
  transform().SetLocalPosition({InitPos.x, InitPos.y, 0});
  _isCheckingIn = true;
  _speed = ApproachSpeed;
  // Kills the fly-out and any fly-in still running: a new spawn always starts from InitPos.
  world().tweens().Kill(&transform());
  _stopTweener = {};
  world()
      .tweens()
      .LocalMove(transform(), {StartPos.x, StartPos.y, 0}, CheckInTime)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([this] { _isCheckingIn = false; });
  engine::Transform* leader = PlayerManager::Instance().GetLeader();
  _leader = leader ? &leader->gameObject() : nullptr;
}

void Wingman::Update() {
  engine::GameObject* leader = _leader.Get();
  // While flying out the tween alone moves it.
  if (leader && !_isCheckingIn && !_stopTweener.IsActive()) Follow(leader->transform());
  _speed = Lerp(_speed, _cacheSpeed, world().time().deltaTime);
}

void Wingman::Follow(engine::Transform& leader) {
  const engine::Vec2 here = transform().localPosition().xy();
  const engine::Vec2 craft = leader.localPosition().xy();
  const float radius2 = ApproachLeaderRadius * ApproachLeaderRadius;
  const float distance2 = (here - craft).SqrLength();
  float speed = ApproachSpeed;
  if (distance2 <= radius2) speed = distance2 > radius2 * kStandStillShare ? ApproachSpeed * kCreepShare : 0;
  _normalized = craft.Normalized();
  _cachedPos = craft;
  _cacheSpeed = speed;
  const engine::Vec2 next = Lerp(here, _cachedPos + _normalized * kStationDistance, world().time().deltaTime * _speed);
  transform().SetLocalPosition({next.x, next.y, transform().localPosition().z});
}

void Wingman::SetShooter(const ShooterVO& vo, bool isChange) {
  (void)isChange;
  _shooter = ShooterManager::Instance().Spawn(vo, _shooterTran);
  _waitForSeconds = _shooter ? _shooter->distance() : 0;
  SetShooting(true);
}

void Wingman::SetShooting(bool isPlay) {
  if (!isPlay) {
    if (objFire) objFire->SetActive(false);
    _fireLoop.Cancel();
    _fireLoop = {};
    return;
  }
  const GameState state = GameGlobalData::GameState;
  if (state == GameState::Main || state == GameState::Pass || !gameObject().activeInHierarchy()) return;
  if (objFire) objFire->SetActive(true);
  // One loop per gun: a running loop already fires the current pattern at the current wait.
  if (isFiring()) return;
  FireLoopShot();
}

void Wingman::FireLoopShot() {
  if (_shooter) _shooter->Fire();
  // Owned by the wingman, so that a destroyed wingman never fires again.
  _fireLoop = world().timers().Once(
      _waitForSeconds, [this] { FireLoopShot(); }, this);
}

void Wingman::Stop() {
  SetShooting(false);
  if (!gameObject().activeSelf()) return;  // already gone
  world().tweens().Kill(&transform());
  _stopTweener = world()
                     .tweens()
                     .Move(transform(), {InitPos.x, InitPos.y, transform().position().z}, CheckInTime)
                     .SetEase(engine::Ease::OutQuad)
                     .OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace drovelGame
