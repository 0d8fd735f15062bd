/*
 * Gives viruses their shared base: cached components, a copy of their record, and hooks that
 * mostly do nothing until a kind overrides them.
 */
#include "game/battle/level/BarrierBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/EffectManager.h"

namespace drovelGame {

namespace {
// The effect key of a virus's explosion.
constexpr unsigned kBombEffectKey = 1;
}  // namespace

void BarrierBase::AwakeInit() {
  _tran = &transform();
  _rig2D = gameObject().GetComponent<engine::Rigidbody2D>();
  _effBombAction = EffectManager::Instance().GetEffAction(kBombEffectKey);
}

void BarrierBase::SetParent(engine::Transform* parent) { transform().SetParent(parent); }

void BarrierBase::Spawn(const BallVO& ballVO) { (void)ballVO; }

void BarrierBase::Divide(const BallVO& ballVO) { (void)ballVO; }

// Copies the record only: _isDie, _isCanHit and _hitCount keep the values of the object's previous
// use.
void BarrierBase::InitState(const BallVO& ballVO) { _ballVO = ballVO; }

void BarrierBase::Hitting(engine::Vec2 position) { (void)position; }

void BarrierBase::Hitting(engine::Vec2 position, Bullet& bullet) {
  (void)position;
  (void)bullet;
}

void BarrierBase::Hitting(int atk) { (void)atk; }

// Deactivating the object is what returns it to the pool, since LevelBase takes an inactive member
// as free.
void BarrierBase::Dying() {
  _isDie = true;
  gameObject().SetActive(false);
}

void BarrierBase::Stopping(bool active) { (void)active; }

}  // namespace drovelGame
