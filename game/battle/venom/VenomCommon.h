#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "game/battle/LayeredSortingOrders.h"
#include "game/battle/level/BarrierBase.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animation;
class CircleCollider2D;
class GameObject;
class SpriteRenderer;
struct Collision;
}  // namespace engine

namespace drovelGame {

class EffectBehaviour;
class ParticleSystemWidget;
class TextMesh;

// The plain virus, and the base of every other kind: it falls in, flies straight and bounces off
// the walls, takes bullet hits with its count shown on it, can be slowed, pushed and frozen, and
// on death either splits in two or, at the smallest size, counts toward the level's end and pays
// its coins. Directions are angles about z: 0 is straight up, 180 straight down.
class VenomCommon : public BarrierBase {
 public:
  static constexpr float SLOW_SPEED = 0.3f;
  static constexpr float NORMAL_SPEED = 1.0f;
  // Vibration strength by split level.
  static constexpr std::array<int, 5> arr{15, 15, 15, 15, 400};

  // Registers a virus class under `name` with the template fields of the base: "particleSystemWidget",
  // "sprRenderers", "sprQuan", "sprQuan_1", "sprQuan_2", "RotateQiu", "healParticlePrefab",
  // "CircleRadius", "hitLight". The kinds register through it and add their own fields.
  template <class T>
  static auto Register(engine::ComponentRegistry& registry, const std::string& name) {
    return registry.Register<T>(name)
        .Field("particleSystemWidget", &VenomCommon::particleSystemWidget)
        .Field("sprRenderers", &VenomCommon::sprRenderers)
        .Field("sprQuan", &VenomCommon::sprQuan)
        .Field("sprQuan_1", &VenomCommon::sprQuan_1)
        .Field("sprQuan_2", &VenomCommon::sprQuan_2)
        .Field("RotateQiu", &VenomCommon::RotateQiu)
        .Field("healParticlePrefab", &VenomCommon::healParticlePrefab)
        .Field("CircleRadius", &VenomCommon::CircleRadius)
        .Field("hitLight", &VenomCommon::hitLight);
  }

  engine::Ref<ParticleSystemWidget> particleSystemWidget;
  std::vector<engine::Ref<engine::SpriteRenderer>> sprRenderers;
  engine::Ref<engine::SpriteRenderer> sprQuan;
  engine::Ref<engine::SpriteRenderer> sprQuan_1;
  engine::Ref<engine::SpriteRenderer> sprQuan_2;
  engine::Ref<engine::GameObject> RotateQiu;
  engine::Ref<ParticleSystemWidget> healParticlePrefab;
  float CircleRadius = 0.58f;
  engine::Ref<engine::SpriteRenderer> hitLight;

  // ---- engine hooks ----
  // Creation: caches the parts and listens for the expand pickup. Kinds run this first.
  void Awake() override;
  void OnDestroy() override;
  // Every frame: moves while it can be hit, brings back a virus that left the field, runs the
  // coin-bullet cooldown. Kinds run this first.
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  // ---- BarrierBase ----
  // Lifts every sprite by the play field's depth after re-parenting: its template's order plus the
  // depth, however often a pooled virus comes back.
  void SetParent(engine::Transform* parent) override;
  // A released record falls in from its start position and adds to the on-screen load.
  void Spawn(const BallVO& ballVO) override;
  // A split child flies away from its parent's place, upward to the side of its Dir.
  void Divide(const BallVO& ballVO) override;
  // Resets every per-life value from the record.
  void InitState(const BallVO& ballVO) override;
  void Showing() override;
  void Falling() override;
  void Moving() override;
  using BarrierBase::Hitting;  // the position-only hit stays callable beside the overrides
  void Hitting(engine::Vec2 position, Bullet& bullet) override;
  // A hit without a bullet (explosions, boosters): no hit effect of the bullet's kind.
  void Hitting(int atk) override;
  void Dying() override;
  void Destroying() override;
  // Taken out of play without dying.
  void Clean() override;
  void Pause() override;
  void Continue() override;

  // ---- slots for the kinds ----
  // The expand pickup started or ended: the body grows or shrinks with a bounce.
  virtual void OnExpand();
  // Applies the body scale of the record and the expand factor, animated or at once.
  virtual void SetScale(bool isAnim);
  // Existing heal particles follow the colour of the hit count.
  virtual void UpdateHealParticle();
  // Met an object carrying VenomObstacle. Default: bounces off its normal.
  virtual void OnCollideObstacleVenom(engine::Vec2 normal);
  // Starts the endless turning of the body parts (each frame, in game time). Default: the body
  // sprites turn one way and the other, once in 2 s per split level, the inner part with them.
  virtual void SetRotate();
  // One frame's step of the normal flight. The sprinter and spawner kinds replace it.
  virtual void SetMovingPos(engine::Vec3 step);
  // The hit count reached zero: split or count, pay, maybe drop a pickup.
  virtual void ProcessDie();
  // After a surviving hit while the coin bullet runs.
  virtual void HitCoin();
  virtual void StartDivide();
  virtual void CreateRandomItem(bool isDrop);
  // After death or removal. Default: nothing.
  virtual void OnDie() {}
  // The kind's own sprites that are lifted with the body's. Default: none.
  virtual void KeepOwnSortingOrders(LayeredSortingOrders& orders) { (void)orders; }
  // Lets go of a teamer's hold on this virus, if any: on reuse and when swallowed.
  virtual void ReleaseTeamrCaptured();
  // Sets the velocity: `speed` turned by `rotation` degrees, times the slow factor.
  virtual void SetMoveSpeed(float rotation, engine::Vec2 speed);
  virtual void SetSlowSpeed();
  virtual void SetImpactSpeed();
  virtual void HurtZoom();
  virtual void ChangeColor(engine::Color color);

  // ---- helpers ----
  void Hitting(Bullet& bullet) { Hitting(engine::Vec2{}, bullet); }
  void HitEff(Bullet& bullet, engine::Vec2 position);
  void SetText();
  void SetTextZero();
  void SetSprite();
  static engine::Color GetBallColor(float hitCount);
  void ChangeDirection(int angleMin, int angleMax);
  void ChangeDirection(const engine::Collision& collision);
  void ChangeDirection(engine::Vec2 normal);
  void ChangeDirection(int angleMin, int angleMax, engine::Vec3 normal);
  // A push away from `position` (the revive wave).
  void ImpactWave(engine::Vec2 position);
  // The vibration strength for a virus of this split level.
  int ShowVibrator(int divideCount);
  void Slowing(float factor);
  void ShakeCallback();
  void CollideObstacleVenom(engine::Vec2 normal);
  void SetHP(float value);
  void AddHP(float delta);
  void AddHPRating(float rating);
  void IgnoreWallCollision(bool ignore) { _isIgnoreWall = ignore; }
  void IgnoreBulletCollision(bool ignore) { _isIgnoreBullet = ignore; }
  // Swallowed by a copier: the first call takes the virus out of play (no copying, walls or
  // bullets), turns it head down and moves it into `target` (world) in 1 s, then runs
  // `onSwallowed` and frees it. Another copier asking meanwhile gives up (its CopyCanel).
  template <class Copier>
  void HandleCopyProess(engine::Vec3 target, std::function<void()> onSwallowed, Copier& copier) {
    if (!StartCopyProcess(target, std::move(onSwallowed), &copier)) copier.CopyCanel();
  }
  bool GetIsCopyProess() const { return _isCopyProess; }
  // A copy given up: the swallowed virus comes back into play at `at` (world) with the hits it had,
  // so that the level still counts it. For the life (see Life) it was swallowed in only.
  void ReleaseFromCopy(engine::Vec3 at);
  // Counts the uses of this pooled object, so that a holder can tell its virus from a reused one.
  int Life() const { return _life; }

  engine::Color GetCurrentColor() const { return _colorCache; }
  engine::Vec3 GetCurrMoveSpeed() const { return _curMoveSpeed; }
  bool GetIsFullHitCount() const { return _hitCount >= _ballVO.HitCount; }
  bool GetIsDie() const { return _isDie; }
  bool GetIsPause() const { return _isPaused; }
  ParticleSystemWidget* GetHealParticle();
  float GetInitMoveSpeed() const { return _ballVO.MoveSpeed; }
  bool GetCanCopy() const { return _isCanCopy; }
  engine::Transform* GetParent() const { return _parentTran; }
  float GetSlowDownSpeed() const { return _slowDownSpeed; }
  bool GetIsImpact() const { return _isImpact; }

 protected:
  // Turns `part` (one of the virus's own) at `degreesPerSecond` from now on, in place of any turn
  // it had; StopSpin stands every part still.
  void SpinPart(engine::Transform& part, float degreesPerSecond);
  void StopSpin();

  // What every frame's update reads, on one cache line: a crowd of viruses moves every frame, and
  // each line of a virus read costs every one of them.
  alignas(64) engine::Vec3 _curMoveSpeed;
  float _slowDownSpeed = NORMAL_SPEED;
  float _slowTime = 0;
  bool _isSlow = false;
  bool _isImpact = false;
  bool _isPaused = false;
  float _coinBulletCreateCoinTimer = 0;
  std::optional<std::pair<float, float>> _healParticleColorOf;  // the hit count and red value it is of

  engine::Vec3 _originMoveSpeed;
  engine::Vec3 _impactMoveSpeed;
  engine::Vec2 _moveSpeed;
  engine::Vec2 _impactRotate;
  float _impactSpeed = 0;
  engine::Tween _tweem;
  bool _canImpact = true;
  engine::Color _colorCache = engine::Color::White();
  engine::Ref<ParticleSystemWidget> _healParticle;
  std::optional<engine::Color> _healParticleColor;  // what it was last given
  float _createItemLevelFactor = 0;
  bool _isTop = false;
  float _coinBulletCreateCoinPeriod = 0.1f;
  bool _isExpandAnim = false;
  bool _isIgnoreWall = false;
  bool _isIgnoreBullet = false;
  bool _isCanCopy = true;
  engine::Ref<EffectBehaviour> _effObj;
  engine::Ref<engine::Animation> _venomAnimation;
  engine::Vec3 _tempVenomScale{1, 1, 1};
  engine::Transform* _parentTran = nullptr;
  engine::Ref<engine::CircleCollider2D> _circleCollider2D;
  engine::Ref<TextMesh> _textMeshSp;
  float _onTriggerStayTime = 0;
  engine::Tween _hitTween;
  bool _isCopyProess = false;
  engine::Ref<VenomCommon> _copyerTarget;  // the copier swallowing it

  // Half the screen's height in world units.
  static float ScreenHalfHeight();
  // A split child's heading: up and away to the side of the record's Dir.
  void ChangeDirectionAsSplit(int dir);
  // A bullet's or a blast's attack after the damage factors.
  float Damage(float atk) const;
  // A hit the virus lives through: count, colour, hit reaction and the coin bullet's coins.
  void ShowSurvivedHit();

 private:
  // The boomerang hits again after this much contact.
  static constexpr float kStayHitPeriod = 0.1f;
  static constexpr float kSwallowSeconds = 1;

  void SpawnEffect(unsigned key, engine::Vec3 position);
  // The one damage path of both kinds of hit: `hitEffect` plays after the count drops.
  void TakeHit(float atk, bool scaledBomb, const std::function<void()>& hitEffect);
  // The two steps of CreateRandomItem: the level's random drop, then the pickup under trial.
  void DropRandomItem(bool isDrop);
  void DropTestItem();
  void SpawnBomb(bool scaled);
  // The body parts' turning (see SetRotate), one step a frame.
  void Spin();
  // The hit count reads the right way up whichever way the body is turned.
  void KeepTextUpright();
  // False when another copier is already swallowing it.
  bool StartCopyProcess(engine::Vec3 target, std::function<void()> onSwallowed, VenomCommon* copier);
  // Every body sprite that takes the virus's colour.
  std::vector<engine::SpriteRenderer*> ColouredSprites() const;

  engine::Event<>::Id _expandListener = 0;
  int _life = 0;
  // Taken at the first re-parenting, once every part is built.
  LayeredSortingOrders _sortingOrders;
  int _textAndParticlesDepth = 0;  // the depth the text and the particles are lifted by
  // The turning parts and their degrees a second; they are the virus's own children and go with it.
  // Kept in the virus (a virus has three), as every frame's Update reads them: a list of their own
  // would cost every virus a cache miss a frame.
  struct SpinningPart {
    engine::Transform* part = nullptr;
    float degreesPerSecond = 0;
  };
  std::array<SpinningPart, 4> _spinningParts{};
  size_t _spinningCount = 0;
  std::vector<SpinningPart> _moreSpinningParts;  // beyond those
  template <typename Visit>
  void ForEachSpinningPart(Visit visit);
};

}  // namespace drovelGame
