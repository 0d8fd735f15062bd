/*
 * Steers a virus toward the craft and animates its tentacles, driven by two scanner callbacks.
 * OnPlayerStay stores the craft in _target and OnPlayerRemove clears it; Update reads that
 * reference to bend the two speed vectors and moves nothing itself. InitState begins a life with
 * no target and with a pause flag that makes both callbacks return early until a timer clears it.
 * The tentacles are made once and then hidden, shown and placed again, so an index keeps standing
 * for the same angle, which the lock-on animation relies on.
 */
#include "game/battle/venom/VenomTracker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/craft/Player.h"
#include "game/battle/venom/VenomScanner.h"
#include "game/widgets/ParticleSystemWidget.h"
#include "game/core/GameGlobalData.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace drovelGame {

namespace {

// Share of the remaining turn made per second: a 0.02 s frame blends by 5 * 0.02 = 0.1, and from
// 0.2 s upward the blend is clamped to 1.
constexpr float kTrackingEase = 5;

// A tentacle's own up direction in its parent's space.
engine::Vec3 UpOf(const engine::Transform& tentacle) {
  // Turning (0, 1) by r gives (-sin r, cos r); at -90 degrees that is (1, 0), the outward
  // direction of tentacle 0.
  const float r = tentacle.localRotation() * engine::kDegToRad;
  return {-std::sin(r), std::cos(r), 0};
}

}  // namespace

void VenomTracker::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomTracker>(registry, "VenomTracker")
      .Field("Scanner", &VenomTracker::Scanner)
      .Field("TentacleSp", &VenomTracker::TentacleSp)
      .Field("TentacleTran", &VenomTracker::TentacleTran)
      .Field("TentacleCount", &VenomTracker::TentacleCount)
      .Field("NormalStateRadius", &VenomTracker::NormalStateRadius)
      .Field("TrackedStateRadius", &VenomTracker::TrackedStateRadius)
      .Field("AnimDuration", &VenomTracker::AnimDuration)
      .Field("AnimInterval", &VenomTracker::AnimInterval)
      .Field("ScanSmallestRadius", &VenomTracker::ScanSmallestRadius)
      .Field("TestScannerRadius", &VenomTracker::TestScannerRadius)
      .Field("IsShowScannerRadius", &VenomTracker::IsShowScannerRadius);
}

void VenomTracker::Awake() {
  VenomCommon::Awake();
  if (VenomScanner* scanner = Scanner.Get()) {
    // The lambdas capture this, so the ids are kept for OnDestroy to unlisten with.
    _listeners = scanner->Listen([this](engine::GameObject* go) { OnPlayerStay(go); },
                                 [this](engine::GameObject* go) { OnPlayerRemove(go); });
  }
}

void VenomTracker::OnDestroy() {
  VenomCommon::OnDestroy();
  if (VenomScanner* scanner = Scanner.Get()) scanner->Unlisten(_listeners);
}

void VenomTracker::InitState(const BallVO& ballVO) {
  InitTentacles();
  VenomCommon::InitState(ballVO);
  _target.Reset();
  _isPauseTracking = true;
  // The delay of an earlier life must not end this one's early.
  _pauseTrackingTimer.Kill();
  _pauseTrackingTimer =
      world().tweens().CreateSequence(this).AppendInterval(kPauseTrackingSeconds).AppendCallback([this] {
        _isPauseTracking = false;
      });
}

void VenomTracker::Update() {
  VenomCommon::Update();
  VenomScanner* scanner = Scanner.Get();
  const engine::CircleCollider2D* collider = _circleCollider2D.Get();
  if (scanner && collider) {
    // With the default factor of 4, a collider radius of 0.5 gives a scan radius of 2.
    const float radius = ScanSmallestRadius * collider->radius();
    if (scanner->Radius != radius) scanner->Radius = radius;
  }
  if (IsShowScannerRadius && scanner) {
    if (engine::GameObject* disc = TestScannerRadius.Get()) {
      disc->transform().SetLocalScale({scanner->Radius, scanner->Radius, scanner->Radius});
      disc->SetActive(true);
    }
  }
  const Player* target = _target.Get();
  if (!target || GameGlobalData::GameState != GameState::Gaming) return;
  const engine::Vec2 toCraft = (target->transform().position() - transform().position()).xy().Normalized();
  // Only the direction comes from the craft; the length stays that of _moveSpeed. With _moveSpeed
  // (0, -3) and the craft straight to the right, the course is (3, 0), and a blend of 0.1 turns
  // (0, -3) into (0.3, -2.7).
  const engine::Vec3 course(toCraft * _moveSpeed.Length());
  const float t = std::clamp(kTrackingEase * world().time().deltaTime, 0.0f, 1.0f);
  _curMoveSpeed = engine::Vec3::Lerp(_curMoveSpeed, course, t);
  _originMoveSpeed = engine::Vec3::Lerp(_originMoveSpeed, course, t);
}

void VenomTracker::Pause() {
  VenomCommon::Pause();
  // The wait halts with the virus, so paused time does not count toward the second without
  // tracking.
  if (_pauseTrackingTimer.IsActive()) _pauseTrackingTimer.Pause();
}

void VenomTracker::Continue() {
  VenomCommon::Continue();
  if (_pauseTrackingTimer.IsActive()) _pauseTrackingTimer.Play();
}

void VenomTracker::ChangeColor(engine::Color color) {
  VenomCommon::ChangeColor(color);
  for (const auto& tentacle : _tentacleRenderers) {
    if (engine::SpriteRenderer* sprite = tentacle.Get()) sprite->SetColor(color);
  }
}

void VenomTracker::OnPlayerStay(engine::GameObject* go) {
  // A target already held ends the call here, so repeated calls do not restart the reach-out
  // animation.
  if (_isPauseTracking || _target) return;
  Player* player = go ? go->GetComponent<Player>() : nullptr;
  if (!player) return;
  _target = player;
  PlayFindTargetAnim();
}

void VenomTracker::OnPlayerRemove(engine::GameObject* go) {
  // Nothing is lost by ignoring removals during the pause: InitState emptied _target and
  // OnPlayerStay does not fill it until the pause ends.
  if (_isPauseTracking || !go || !go->GetComponent<Player>()) return;
  _target.Reset();
  PlayMissTargetAnim();
}

void VenomTracker::ClearTentacles() {
  engine::GameObject* parent = TentacleTran.Get();
  if (!parent) return;
  // Hidden rather than destroyed, because InitTentacles shows the same children again by index.
  for (const auto& child : parent->children()) child->SetActive(false);
}

void VenomTracker::InitTentacles() {
  engine::GameObject* parent = TentacleTran.Get();
  // A count of zero must stop here, before the division that gives the step.
  if (!parent || TentacleCount <= 0) return;
  ClearTentacles();
  // 16 tentacles stand 22.5 degrees apart.
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(TentacleCount);
  const int depth = LayeredSortingOrders::LayerDepth(transform().parent());
  for (int i = 0; i < TentacleCount; ++i) {
    const float angle = step * static_cast<float>(i);
    engine::GameObject* tentacle = nullptr;
    if (!_isTentaclesInited) {
      tentacle = world().CreateObject(std::to_string(i), &parent->transform());
      auto* sprite = tentacle->AddComponent<engine::SpriteRenderer>();
      sprite->SetSprite(TentacleSp);
      sprite->SetSortingOrder(depth);
      tentacle->transform().SetLocalScale({kTentacleScale, kTentacleScale, kTentacleScale});
      // Added in index order, so entry i is the tentacle at i steps; PlayFindTargetAnim picks
      // tentacles by that rule.
      _tentacleRenderers.emplace_back(sprite);
    } else if (i < static_cast<int>(parent->children().size())) {
      tentacle = parent->children()[static_cast<size_t>(i)].get();
      tentacle->SetActive(true);
    }
    if (!tentacle) continue;
    // A move left over from the last life would pull the tentacle away from the place set next.
    world().tweens().Kill(tentacle->transform());
    tentacle->transform().SetLocalPosition(engine::Vec3{std::cos(angle), std::sin(angle), 0} * NormalStateRadius);
    // Up already points at 90 degrees when the rotation is 0, hence the -90. Tentacle 4 of 16 sits
    // at (0, 0.4) with rotation 0.
    tentacle->transform().SetLocalRotation(angle * engine::kRadToDeg - 90);
  }
  _isTentaclesInited = true;
}

void VenomTracker::PlayFindTargetAnim() {
  const Player* target = _target.Get();
  const int n = static_cast<int>(_tentacleRenderers.size());
  if (!target || n == 0) return;
  const engine::Vec2 right = transform().right();
  const engine::Vec2 toCraft = (target->transform().position() - transform().position()).xy();
  // The cross and dot products give the signed angle from the body's right to the craft, so the
  // body's own rotation is accounted for. With 16 tentacles, -50 degrees is -2.2 steps, cut to -2,
  // and facing becomes 14.
  const float angle =
      std::atan2(right.x * toCraft.y - right.y * toCraft.x, engine::Vec2::Dot(right, toCraft)) * engine::kRadToDeg;
  // The angle lies within half a turn, so the sum stays positive.
  const int facing = (n + static_cast<int>(angle / (360.0f / static_cast<float>(n)))) % n;
  // Walks outward from the facing tentacle on both sides, one AnimInterval later per step. With 16
  // tentacles the last step is 8, which starts after 0.8 s.
  for (int i = 0; i <= n / 2; ++i) {
    const float delay = AnimInterval * static_cast<float>(i);
    const int ahead = (facing + i) % n;
    const int behind = (facing + n - i) % n;
    MoveTentacle(ahead, TrackedStateRadius, delay);
    // Both sides meet on one tentacle at step 0 and, for an even count, at the last step; it is
    // moved once.
    if (behind != ahead) MoveTentacle(behind, TrackedStateRadius, delay);
  }
}

void VenomTracker::PlayMissTargetAnim() {
  for (int i = 0; i < static_cast<int>(_tentacleRenderers.size()); ++i) MoveTentacle(i, NormalStateRadius, 0);
}

void VenomTracker::MoveTentacle(int index, float radius, float delay) {
  engine::SpriteRenderer* sprite = _tentacleRenderers[static_cast<size_t>(index)].Get();
  if (!sprite) return;
  engine::Transform& tentacle = sprite->transform();
  engine::TweenManager& tweens = world().tweens();
  // Also drops a move still waiting out its delay, which would otherwise start later and undo this
  // one.
  tweens.Kill(tentacle);
  // The goal comes from the rotation alone, not from the current position, so a move cut short
  // midway still ends exactly at the radius.
  tweens.LocalMove(tentacle, UpOf(tentacle) * radius, AnimDuration).SetDelay(delay);
}

}  // namespace drovelGame
