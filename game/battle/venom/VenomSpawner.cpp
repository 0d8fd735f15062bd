/*
 * Releases small viruses on a tweened timetable and turns the body away from the motion. InitState
 * clears the timetable of an earlier life and, above split level 1, builds a new one whose
 * callbacks call SpawnChild. Pause and Continue hold and resume that sequence, and OnDie kills it
 * so that a dead virus releases nothing.
 */
#include "game/battle/venom/VenomSpawner.h"

#include "engine/render/SpriteRenderer.h"
#include "game/widgets/ParticleSystemWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Random.h"
#include "game/battle/BallManger.h"

#include <algorithm>
#include <cmath>

namespace drovelGame {

namespace {

constexpr float kChildHitShare = 0.05f;
constexpr float kBodyTurnRate = 20;

// Turns one direction toward another by angle in the xy plane and returns a unit vector. The
// difference is first brought within half a turn, so the shorter way is taken: from 170 to -170
// degrees it is 20, not -340.
engine::Vec3 Slerp(engine::Vec3 from, engine::Vec3 to, float t) {
  const float a = std::atan2(from.y, from.x);
  float b = std::atan2(to.y, to.x);
  const float pi = 3.14159265f;
  while (b - a > pi) b -= 2 * pi;
  while (b - a < -pi) b += 2 * pi;
  const float angle = a + (b - a) * std::clamp(t, 0.0f, 1.0f);
  return {std::cos(angle), std::sin(angle), 0};
}

}  // namespace

void VenomSpawner::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomSpawner>(registry, "VenomSpawner")
      .Field("Body", &VenomSpawner::Body)
      .Field("Head", &VenomSpawner::Head);
}

void VenomSpawner::Update() {
  VenomCommon::Update();
  engine::GameObject* body = Body.Get();
  const engine::Vec2 velocity = _curMoveSpeed.xy();
  // Without motion there is no direction to face, so the body keeps its last rotation.
  if (!body || velocity.SqrLength() == 0) return;
  // The body's up turns toward the opposite of the motion.
  const float degrees = body->transform().rotation() * engine::kDegToRad;
  const engine::Vec3 up{-std::sin(degrees), std::cos(degrees), 0};
  const engine::Vec2 away = -velocity.Normalized();
  // The share grows with the frame time: a frame of 0.02 seconds covers 0.4 of the remaining
  // angle, and from 0.05 seconds on the turn is completed at once.
  const engine::Vec3 turned = Slerp(up, {away.x, away.y, 0}, kBodyTurnRate * world().time().deltaTime);
  // The inverse of the up vector above: an up of (0, 1) gives rotation 0.
  body->transform().SetRotation(std::atan2(-turned.x, turned.y) * engine::kRadToDeg);
}

void VenomSpawner::KeepOwnSortingOrders(LayeredSortingOrders& orders) {
  if (engine::GameObject* head = Head.Get()) orders.Keep(head->GetComponent<engine::SpriteRenderer>());
}

void VenomSpawner::InitState(const BallVO& ballVO) {
  VenomCommon::InitState(ballVO);
  StopSpawning();
  _spawningSpeed = 1;
  if (ballVO.DivideCount != 1) SpawnChildren();
  _preMoveSpeed = 1;
}

void VenomSpawner::Pause() {
  VenomCommon::Pause();
  for (engine::Sequence* sequence : {&m_preMoveSeq, &m_spawningSeq}) {
    if (sequence->IsActive()) sequence->Pause();
  }
  _isSpawningPaused = true;
}

void VenomSpawner::Continue() {
  VenomCommon::Continue();
  for (engine::Sequence* sequence : {&m_preMoveSeq, &m_spawningSeq}) {
    if (sequence->IsActive()) sequence->Play();
  }
  _isSpawningPaused = false;
}

void VenomSpawner::SetRotate() {
  // The base's spin has to end first, since the body's rotation is set in Update.
  StopSpin();
  engine::GameObject* inner = RotateQiu.Get();
  if (inner) SpinPart(inner->transform(), 360 / (2.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1))));
}

void VenomSpawner::SetMovingPos(engine::Vec3 step) {
  VenomCommon::SetMovingPos(step * (_spawningSpeed * _preMoveSpeed));
}

void VenomSpawner::OnDie() {
  VenomCommon::OnDie();
  StopSpawning();
}

void VenomSpawner::SpawnChildren() {
  // One loop is 5 seconds of waiting and six steps of 0.5, 8 in all: children are due at 5 to 7.5
  // seconds and again at 13 to 15.5.
  engine::Sequence burst = world().tweens().CreateSequence(this).AppendInterval(_spawnPeriod);
  for (int i = 0; i < _spawnCount; ++i) {
    burst.AppendCallback([this] { SpawnChild(); }).AppendInterval(_spawningTimeInterval);
  }
  // The lower limit of 1 keeps a negative count from looping endlessly.
  m_spawningSeq = burst.SetLoops(std::max(_spawnPeriodCount, 1)).SetEase(engine::Ease::Linear);
}

void VenomSpawner::SpawnChild() {
  // Tested for each child, so a burst can stop halfway down the screen; skipped children are not
  // made up for.
  if (checkBounds()) return;
  const engine::Vec3 at = Head ? Head->transform().position() : transform().position();
  // Rounded up, so that a small parent still gives a child at least one hit: 130 x 0.05 = 6.5
  // becomes 7.
  const float hits = std::ceil(_ballVO.HitCount * kChildHitShare);
  auto* child = dynamic_cast<VenomCommon*>(BallManger::Instance().CreateOne(at, _divideID, hits, 1));
  if (!child) return;
  const float turn = world().random().Range(-_spawnRandomAngle, _spawnRandomAngle);
  child->SetMoveSpeed(turn, {0, child->GetInitMoveSpeed()});
}

bool VenomSpawner::checkBounds() const {
  const float height = 2 * ScreenHalfHeight();
  // Takes y = 0 as the middle of the screen: with a half height of 10 the limit is -10 + 4 = -6.
  return transform().localPosition().y < -height / 2 + height / 5;
}

void VenomSpawner::StopSpawning() {
  for (engine::Sequence* sequence : {&m_preMoveSeq, &m_spawningSeq}) {
    // Each killed sequence is replaced by an empty one, so IsSpawning, Pause and Continue find
    // nothing active.
    sequence->Kill();
    *sequence = {};
  }
}

}  // namespace drovelGame
