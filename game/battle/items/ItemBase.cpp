/*
 * Moves a pickup across the field and runs its timed effect on the craft. Init launches it with a
 * life timer; Update drifts it and walls turn it until that timer calls Clean or the craft touches
 * it. A touch swaps the life timer for the effect timer and calls the kind's OnTouchPlayer; when
 * the time is up, OnTimeOut and then Clean follow. Running effects are listed in PlayerManager's
 * ItemsInEffect, which the kinds share, and a pickup joins it only if none of its kind is there,
 * so one kind's effect does not stack.
 */
#include "game/battle/items/ItemBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/mvc/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/craft/Player.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/economy/DailyTaskHandle.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace drovelGame {

namespace {

using GD = GameGlobalData;

bool IsHarmful(CoinManager::Type type) {
  return type == CoinManager::SlowPlayer || type == CoinManager::EnhanceVenom || type == CoinManager::ExpandVenom;
}

bool IsWall(const std::string& tag) {
  return tag == ItemBase::TAG_WALLTOP || tag == ItemBase::TAG_WALLLEFT || tag == ItemBase::TAG_WALLRIGHT ||
         tag == ItemBase::TAG_WALLBUTTOM;
}

// Handles whose pickup is gone are dropped first, so callers may dereference every entry of the
// returned list. It is the shared list itself, not a copy.
std::vector<engine::Ref<ItemBase>>& InEffect() {
  std::vector<engine::Ref<ItemBase>>& items = PlayerManager::Instance().ItemsInEffect;
  std::erase_if(items, [](const engine::Ref<ItemBase>& item) { return !item; });
  return items;
}

}  // namespace

void ItemBase::Awake() {
  AwakeInit();
  if (engine::Transform* icon = transform().Find("Icon"))
    _icon = icon->gameObject().GetComponent<engine::SpriteRenderer>();
}

void ItemBase::Init(engine::Vec3 pos, CoinManager::Type type, engine::Vec2 normal, bool isPlayer) {
  _type = type;
  _isDirty = false;
  _isAffectingPlayer = false;
  _isPaused = false;
  SetActive(true);
  transform().SetLocalPosition(pos);
  // A touch in a dark phase of the blink leaves the icon disabled, and a reused pickup would start
  // out invisible.
  if (engine::SpriteRenderer* icon = _icon.Get()) icon->SetEnabled(true);
  if (isPlayer) {
    ChangeDirection(-_initDirectAngle, _initDirectAngle, -1);
  } else {
    // Only the direction of this vector counts, not its length: a helpful kind with a normal of
    // (1, 0) gets (-1, -1) and leaves down and to the left at 45 degrees, still at the base speed.
    ChangeDirection(engine::Vec2{-normal.x, IsHarmful(type) ? 1.f : -1.f});
  }
  StopAutoKill();
  // Owned by the pickup: a destroyed pickup's timers never call back.
  _autoKillTimer = world().timers().Once(
      LifeDuration(), [this] { Clean(); }, [this](float time) { AutoKillUpdate(time); }, this);
  GD::GetDropItemsInGame += std::to_string(static_cast<int>(type)) + ",";
  OnInit();
}

void ItemBase::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void ItemBase::Update() {
  if (!_isPaused) Moving();
}

void ItemBase::Moving() { SetMovingPos(_curMoveSpeed * world().time().deltaTime); }

void ItemBase::SetMovingPos(engine::Vec3 delta) { transform().SetLocalPosition(transform().localPosition() + delta); }

void ItemBase::ChangeDirection(int angleMin, int angleMax, float dir) {
  const int angle = world().random().Range(angleMin, angleMax);
  SetMoveSpeed(static_cast<float>(angle), _moveSpeed * dir);
}

void ItemBase::ChangeDirection(engine::Vec2 normal) { SetMoveSpeed(AngleFromUp(normal), _moveSpeed); }

void ItemBase::SetMoveSpeed(float rotation, engine::Vec2 speed) {
  const engine::Vec2 v = Rotated(speed, rotation);
  _curMoveSpeed = {v.x, v.y, 0};
  _originMoveSpeed = _curMoveSpeed;
}

// The wall's normal comes from the first contact point, or from the collision itself when it
// reports none. Moving at (1.5, -2) into a wall with normal (-1, 0) gives (-1.5, -2); the speed is
// rebuilt from the base velocity, so bounces never add or lose any.
void ItemBase::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || !IsWall(collision.gameObject().tag())) return;
  const engine::Vec2 normal = collision.contactCount > 0 ? collision.GetContact(0).normal : collision.normal;
  ChangeDirection(Reflect(_curMoveSpeed.xy(), normal));
}

void ItemBase::AutoKillUpdate(float time) {
  engine::SpriteRenderer* icon = _icon.Get();
  if (!icon) return;
  const float remaining = LifeDuration() - time;
  if (remaining > kBlinkSeconds) {
    icon->SetEnabled(true);
    return;
  }
  // Counts blink periods back from the end of life; even ones show the icon. With 2 s left, 2 /
  // 0.17 is 11.8, so phase 11 hides it. The clamp makes an overshoot count as phase 0, which is
  // visible.
  const auto phase = static_cast<long long>(std::floor(std::max(remaining, 0.f) / _blinkPeriod));
  icon->SetEnabled(phase % 2 == 0);
}

void ItemBase::OnTriggerEnter(engine::Collider& other) {
  // A freed pickup, or one whose effect already runs, must not start the effect again.
  if (_isDirty || _isAffectingPlayer) return;
  engine::GameObject& object = other.gameObject();
  if (object.tag() != TAG_PLAYER || GD::IsDie || GD::GameState != GameState::Gaming) return;
  Player* player = object.GetComponent<Player>();
  if (!player) return;
  const CoinManager::Type kind = _type;
  std::vector<engine::Ref<ItemBase>>& inEffect = InEffect();
  auto running = std::find_if(inEffect.begin(), inEffect.end(),
                              [kind](const engine::Ref<ItemBase>& item) { return item->type() == kind; });
  if (running != inEffect.end()) {
    (*running)->RefreshEffectTime();
    // This pickup never set _isAffectingPlayer, so its Clean leaves the kind's switch alone and
    // the refreshed effect goes on.
    Clean();
  } else {
    inEffect.emplace_back(this);
    // Set before the kind's hook, because StopTimer ends an effect only while this flag is true.
    _isAffectingPlayer = true;
    _target = player;
    OnTouchPlayer(*player);
    ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_GAIN_ITEM,
                                                   engine::mvc::Body::Record(engine::Ref<ItemBase>(this)));
    StartTimer(EffectDuration(), [this] { TimeOut(); });
    SetActive(false);
    // The life timer would otherwise free the pickup in mid-effect: touched after 9 of its 10
    // seconds, it would end a 6 second effect after one.
    StopAutoKill();
  }
  // Both branches reach this point, so a pickup that only refreshed an effect is counted as
  // collected too.
  GD::ItemsInCurrentLevel.push_back(kind);
  engine::log::Info("pickup collected: {}, in this level: {}", static_cast<int>(kind), GD::GotItemInGame());
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::GetItem_20, 1);
}

void ItemBase::StartTimer(float time, std::function<void()> onComplete) {
  _closeTimer.Cancel();
  _closeTimer = world().timers().Once(
      time, std::move(onComplete), [this](float elapsed) { UpdateCountDown(elapsed); }, this);
}

void ItemBase::UpdateCountDown(float time) { EventItemCountDownUpdate->Raise(time, EffectDuration()); }

// Only the timer is replaced: OnTouchPlayer and the HUD notification are not repeated.
void ItemBase::RefreshEffectTime() {
  StartTimer(EffectDuration(), [this] { TimeOut(); });
}

void ItemBase::TimeOut() {
  ProcessTimeOut();
  Clean();
}

// The flag is cleared first so that the Clean that follows does not end the effect twice. _target
// is dropped last because the kinds' OnTimeOut still reads it.
void ItemBase::ProcessTimeOut() {
  _isAffectingPlayer = false;
  EventItemTimeOut->Raise();
  OnTimeOut();
  _target = nullptr;
}

void ItemBase::StopTimer() {
  // Whatever frees the pickup ends its effect, timer or not, so the kind's switch is put back.
  if (_isAffectingPlayer) ProcessTimeOut();
  _closeTimer.Cancel();
  _closeTimer = {};
  _isDirty = true;
  StopAutoKill();
}

void ItemBase::StopAutoKill() {
  _autoKillTimer.Cancel();
  _autoKillTimer = {};
}

void ItemBase::PauseTimer() {
  _closeTimer.Pause();
  _autoKillTimer.Pause();
}

void ItemBase::ContinueTimer() {
  _closeTimer.Resume();
  _autoKillTimer.Resume();
}

void ItemBase::Pause() {
  _isPaused = true;
  world().tweens().Pause(&transform());
  PauseTimer();
  OnPause();
}

void ItemBase::Continue() {
  _isPaused = false;
  world().tweens().Play(&transform());
  ContinueTimer();
  OnContinue();
}

void ItemBase::Clean() {
  GameItem::Clean();
  world().tweens().Kill(&transform());
  SetActive(false);
  // Must come before the listeners are removed below: ending a running effect here raises
  // EventItemTimeOut, which the HUD still has to hear.
  StopTimer();
  OnClean();
  EventItemCountDownUpdate->RemoveAll();
  EventItemTimeOut->RemoveAll();
  std::erase_if(InEffect(), [this](const engine::Ref<ItemBase>& item) { return item.Get() == this; });
}

}  // namespace drovelGame
