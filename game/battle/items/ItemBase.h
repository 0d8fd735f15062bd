#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/render/ResetOnCopy.h"
#include "engine/render/Sprite.h"
#include "engine/timing/Timer.h"
#include "engine/util/Event.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/GameItem.h"

#include <functional>

namespace engine {
class SpriteRenderer;
}

namespace drovelGame {

class Player;

// A timed pickup. Dropped by a dying virus or the destroyed craft, it drifts across the field at
// 2.5 units per second, bouncing off the walls, and is recycled after DurationOffset + 10 s (the
// icon blinks in the last 3). The craft's touch hides it and runs the kind's effect for
// DurationOffset + 6 s while the battle HUD shows its icon; a second pickup of a kind already in
// effect only restarts that effect's time. Every way out of the effect ends it, so the switch a
// kind sets is always put back.
// Template fields: "CDLineColor", "ItemIconSprite", "DurationOffset"; the child "Icon" is blinked.
class ItemBase : public GameItem {
 public:
  static constexpr const char* TAG_WALLTOP = "WallTop";
  static constexpr const char* TAG_WALLLEFT = "WallLeft";
  static constexpr const char* TAG_WALLRIGHT = "WallRight";
  static constexpr const char* TAG_WALLBUTTOM = "WallButtom";
  static constexpr const char* TAG_PLAYER = "Player";

  // The template fields every kind shares; each kind registers under its own name.
  template <class T>
  static void Register(engine::ComponentRegistry& registry, const char* name);

  // What the battle HUD's icon of a running effect shows and listens to.
  engine::Color CDLineColor = engine::Color::White();
  engine::SpritePtr ItemIconSprite;
  // (elapsed, duration), every frame of the effect; a copy starts without listeners.
  engine::ResetOnCopy<engine::Event<float, float>> EventItemCountDownUpdate;
  engine::ResetOnCopy<engine::Event<>> EventItemTimeOut;  // once, when the effect ends
  int DurationOffset = 0;                                 // seconds added to both the life and the effect time

  // Launches the pickup from `pos`. A craft drop (`isPlayer`) leaves downward within 60 degrees of
  // straight down; a virus drop mirrors the sideways part of `normal` (the virus's heading) and
  // heads down for the helpful kinds, up for the harmful ones.
  virtual void Init(engine::Vec3 pos, CoinManager::Type type, engine::Vec2 normal, bool isPlayer);

  void SetActive(bool isActive) override;
  // Freezes the drift, the node's tweens and both timers; Continue resumes them.
  void Pause() override;
  void Continue() override;
  // Frees the pickup, ending a running effect first.
  void Clean() override;

  // The life timer's per-frame step: blinks the icon in the last 3 seconds of its life.
  void AutoKillUpdate(float time);
  // Restarts the running effect with its full time (a second pickup of the kind was touched).
  void RefreshEffectTime();

  CoinManager::Type type() const { return _type; }
  bool isAffectingPlayer() const { return _isAffectingPlayer; }
  bool isPaused() const { return _isPaused; }
  engine::Vec3 curMoveSpeed() const { return _curMoveSpeed; }
  // Seconds of the effect and of the life.
  float EffectDuration() const { return static_cast<float>(DurationOffset) + kEffectSeconds; }
  float LifeDuration() const { return static_cast<float>(DurationOffset) + kLifeSeconds; }

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // The kind's hooks. OnTouchPlayer starts its effect on `player`; OnTimeOut puts back what it set.
  virtual void OnTouchPlayer(Player& player) = 0;
  virtual void OnTimeOut() = 0;
  // Called at launch, pause, resume and recycling; nothing by default.
  virtual void OnInit() {}
  virtual void OnPause() {}
  virtual void OnContinue() {}
  virtual void OnClean() {}

  // The effect's time is up: ends it and frees the pickup.
  void TimeOut();
  // Ends the effect: the HUD is told, the kind puts its switch back.
  void ProcessTimeOut();
  void Moving();
  void SetMovingPos(engine::Vec3 delta);

  // The base velocity times `dir`, turned by a random whole angle in [angleMin, angleMax) degrees.
  void ChangeDirection(int angleMin, int angleMax, float dir);
  // The base velocity turned from straight up onto `normal`.
  void ChangeDirection(engine::Vec2 normal);
  void SetMoveSpeed(float rotation, engine::Vec2 speed);
  // The effect timer: a running one is cancelled first.
  void StartTimer(float time, std::function<void()> onComplete);
  void UpdateCountDown(float time);
  // Ends a running effect, cancels both timers and marks the pickup free.
  void StopTimer();
  void PauseTimer();
  void ContinueTimer();
  void StopAutoKill();

  static constexpr float kEffectSeconds = 6;
  static constexpr float kLifeSeconds = 10;
  static constexpr float kBlinkSeconds = 3;
  static constexpr float kBaseSpeed = 2.5f;

  engine::Vec3 _originMoveSpeed;
  engine::Vec3 _curMoveSpeed;
  engine::Vec2 _moveSpeed{0, kBaseSpeed};
  int _initDirectAngle = 60;
  engine::Timer _closeTimer;
  engine::Timer _autoKillTimer;
  bool _isAffectingPlayer = false;
  bool _isPaused = false;
  engine::Ref<engine::SpriteRenderer> _icon;
  float _blinkPeriod = 0.17f;
  engine::Ref<Player> _target;
  CoinManager::Type _type = CoinManager::NONE;
};

template <class T>
void ItemBase::Register(engine::ComponentRegistry& registry, const char* name) {
  registry.Register<T>(name)
      .Field("CDLineColor", &ItemBase::CDLineColor)
      .Field("ItemIconSprite", &ItemBase::ItemIconSprite)
      .Field("DurationOffset", &ItemBase::DurationOffset);
}

}  // namespace drovelGame
