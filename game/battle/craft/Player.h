#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Timer.h"
#include "game/battle/Weapon.h"
#include "game/battle/craft/PlayerVO.h"
#include "game/battle/craft/RoleBase.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace drovelGame {

// The player's craft. While the finger is down it follows the finger's movement (not the finger
// itself) inside the field and its main gun fires; lifting the finger stops the gun and slows the
// game to a tenth. It carries the two side weapons, the shield and the coin sign.
class Player : public RoleBase {
 public:
  static constexpr const char* ZOOMOUT = "anim_player_zoomout";
  static constexpr const char* DIE = "anim_player_die";
  static constexpr const char* RECOVER = "anim_player_recover";
  static constexpr float BORDER_Y = 8.5f;  // top clamp
  static constexpr float BORDER_YY = 10;   // the bottom clamp is -10
  static constexpr float NORMAL_APPROACH_SPEED = 60;
  // The horizontal clamp: half the visible field's width, taken at Init.
  static inline float BORDER_X = 0;

  // Template data.
  std::vector<engine::Ref<engine::GameObject>> shooterOtherPosArry;  // side-weapon mounts, 0 left
  std::vector<engine::Ref<engine::GameObject>> objDefaultWeapon;     // shown when no side weapon
  engine::Ref<engine::GameObject> tranHead;                          // the nose, where slower viruses aim their line
  engine::Ref<engine::GameObject> tranShield;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> coinBulletCoin;
  int layerMask = 0;  // what the line cast of the hit sound looks for

  void Awake() override;
  void Update() override;

  void Init(const PlayerVO& vo, engine::Transform* parent) override;
  void SetShooter(const ShooterVO& vo, bool isChange) override;
  void SetShooting(bool isShooting) override;
  // Moves the craft's local position toward `pos` by `speed` x frame time of the way.
  virtual void ApproachPos(engine::Vec3 pos, float speed);

  void Hurt();
  // Shooting, invulnerable and shielded for 4.6 s (the revive's protection).
  void Protect();
  // The shield booster: invulnerable and shielded until turned off. The craft stays
  // invulnerable while either this or a protection runs.
  void ShieldItemActive(bool isActive);
  void ZoomOut();
  void Die();
  void Reset(bool isTouch);
  // Stops the tints and ends a running protection.
  void StopFade();
  // The collider follows the component's enabled flag; the argument is not read.
  void SetCollider2DEnable(bool enable);
  // The main gun restarts from where the run's touch began.
  void ResetShoot();
  // Re-parameterises both side weapons (same objects).
  void SetWeapon(const std::optional<WeaponVOs>& vo, bool isChange = false);
  // Builds both side weapons anew.
  void ChangeWeapon(const WeaponVOs& vos);
  void SetWeaponsSetShooting(bool isShoot);
  void SetTouchState(bool isTouch);
  void SetShootWeaponState(bool isShoot) { _isShootWeapon = isShoot; }
  // Named steering slow factors; a slower virus only counts, its factor is fixed.
  void SlowDown(const std::string& key, float rating);
  void SlowVenomDown(const std::string& key);
  void RecoverSpeed(const std::string& key);
  void ShowCoinBulletCoin(bool isShow);

  bool isTouch() const { return _isTouch; }
  PlayerVO GetPlayerVO() const { return _playerVO; }
  bool PlayerDead() const { return _isDead; }
  void TestSpeedScale(float scale) { testSpeedScale = scale; }

  // For the battle's own readers and tests.
  bool isShootWeapon() const { return _isShootWeapon; }
  float approachSpeed() const { return _approachSpeed; }
  Weapon* weapon(int index) const;
  engine::GameObject* shield() const { return _objShield.Get(); }
  int fireLoopCount() const;

 private:
  void InitWeapons(const PlayerVO& vo);
  void DestroyWeapons();
  // The screen point as a world point on the field: x within BORDER_X, y within -10..8.5, z 0.
  engine::Vec3 GetTouchPrePos(engine::Vec2 screen) const;
  engine::Vec3 ScreenToWorld(engine::Vec2 screen) const;
  void OnTouchBegan(engine::Vec2 screen);
  void OnTouchHeld(engine::Vec2 screen);
  void UpdateApproachSpeed();
  void CheckHitSound();
  void StartFireLoop();
  void FireLoopShot(size_t loop);
  void StopFireLoops();
  void SetShieldShown(bool shown);
  void WhitenBody();
  void EndProtect();
  // The shield at full colour, its blink stopped.
  void SolidShield();
  // Invulnerability and the shield's visibility follow the protection and the shield booster.
  void UpdateGuard();

  engine::Vec3 _touchPrePos;
  float _waitForSeconds = 0;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Collider> _collider2D;
  engine::Vec3 _pressPrePos;
  bool _isTouch = false;
  PlayerVO _playerVO;
  std::array<engine::Ref<Weapon>, 2> _weapons;
  std::array<engine::Ref<engine::GameObject>, 2> _weaponObjects;
  bool _isShootWeapon = false;
  float _approachSpeed = NORMAL_APPROACH_SPEED;
  engine::Vec3 _approachPos;
  std::map<std::string, float> _approachSpeedFactor;
  // Only counted: hundreds of slowers may hold the craft, each telling it so every frame.
  std::unordered_map<std::string, float> _approachVenomSpeedFactor;
  bool _hasDefault = false;
  engine::Vec3 _lineEnd{0, 100, 0};
  std::array<engine::RaycastHit2D, 25> _hits{};
  engine::Ref<engine::GameObject> _objShield;
  engine::Ref<engine::SpriteRenderer> _rendererShield;
  bool _isProtected = false;  // the revive's protection runs
  bool _isShielded = false;   // the shield booster runs
  engine::Timer _protectTimer;
  bool _isDead = false;
  float testSpeedScale = 1;
  // The next shot of each running fire loop.
  std::vector<engine::Timer> _fireLoops;
};

}  // namespace drovelGame
