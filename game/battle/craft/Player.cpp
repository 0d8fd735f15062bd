/*
 * Turns finger input into the craft's steering and fire. Update handles the finger first, then
 * eases the steering speed toward its slowed target, and last checks whether the hit sound may go
 * on. The main gun is a chain of one-shot timers in which each shot schedules the next, while the
 * side weapons are objects of their own that are told to start or stop. Invulnerability has two
 * independent sources, the timed protection and the shield booster, which UpdateGuard merges.
 * Awake must run first, since it caches the nodes and builds the shield.
 */
#include "game/battle/craft/Player.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace drovelGame {

namespace {

using GD = GameGlobalData;

// The sprite that tints when the craft is hurt or protected.
constexpr int kTintedRenderer = 4;
// A protection is a solid phase plus the blink: 3 + 8 x 0.2 = 4.6 s. The even blink count makes
// the yoyo fade end with the shield opaque.
constexpr float kProtectSeconds = 3;
constexpr float kShieldBlinkSeconds = 0.2f;
constexpr int kShieldBlinks = 8;
constexpr float kHurtTintSeconds = 0.5f;
// Even for the same reason: six half-second steps go to red and back three times in 3 s, ending on
// the starting colour.
constexpr int kHurtTints = 6;
constexpr float kSpeedEase = 7;
// With n venom keys the speed is multiplied by 1 - (0.92 + 0.01 n), but by no less than 0.05. One
// key gives 0.07, two give 0.06, three or more 0.05; from a speed of 60 that leaves 4.2, 3.6 and
// 3.
constexpr float kVenomSlowBase = 0.92f;
constexpr float kVenomSlowPerKey = 0.01f;
constexpr float kVenomSlowFloor = 0.05f;
// Stored with each venom key, but the speed depends only on the number of keys.
constexpr float kVenomSlowFactor = 0.03f;

// Linear interpolation with the fraction held within [0, 1].
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }
engine::Vec3 Lerp(engine::Vec3 from, engine::Vec3 to, float t) {
  return engine::Vec3::Lerp(from, to, std::clamp(t, 0.f, 1.f));
}

void StopHitSound() { AudioManager::Instance().StopSpeciSound(ResPath::SOUND_MAIN_HIT); }

}  // namespace

void Player::Awake() {
  // Must precede the shield's creation: it lists the sprites below the craft, and RendererAt's
  // indexes should count the craft's own sprites only. The shield's sprite joins just the sorting
  // orders, further down.
  InitAwake();
  _camera = engine::Camera::Main(world());
  _collider2D = gameObject().GetComponent<engine::Collider>();
  _isTouch = false;
  _isShootWeapon = false;
  _weapons = {};
  _lineEnd = {0, 100, 0};

  engine::Transform* shieldParent = tranShield ? &tranShield->transform() : &transform();
  engine::GameObject* shieldObject = world().Instantiate(ResPath::SHIELD, shieldParent);
  shieldObject->transform().SetLocalScale({1, 1, 1});
  _objShield = shieldObject;
  _rendererShield = shieldObject->GetComponentInChildren<engine::SpriteRenderer>(true);
  _orders.Keep(_rendererShield.Get());
  shieldObject->SetActive(false);
}

void Player::Init(const PlayerVO& vo, engine::Transform* parent) {
  RoleBase::Init(vo, parent);
  // Needed before the first touch: at its initial 0 the clamp would pin the craft to x = 0.
  BORDER_X = UIViewManager::Screen_WF;
  InitWeapons(vo);
  _playerVO = vo;
  // Has to follow RoleBase::Init, which puts the craft at its parent's origin.
  transform().SetLocalPosition(GD::Player_InitPos);
  ShowCoinBulletCoin(false);
}

void Player::InitWeapons(const PlayerVO& vo) {
  // A craft spawned again replaces the weapons it had.
  DestroyWeapons();
  _hasDefault = GD::WeaponID < 0;
  for (const auto& decoration : objDefaultWeapon) {
    if (decoration) decoration->SetActive(_hasDefault);
  }
  if (_hasDefault) return;
  // Ids count from 0 and the templates from 1: id 3 loads template 4. A negative id means no side
  // weapon and has returned above.
  const std::string path = fmt::format(fmt::runtime(ResPath::WEAPON), GD::WeaponID + 1);
  // A weapon kind may adjust its records while it mounts, before it takes them.
  PlayerVO mounted = vo;
  for (int index = 0; index < 2; ++index) {
    const auto slot = static_cast<size_t>(index);
    engine::GameObject* mountObject = slot < shooterOtherPosArry.size() ? shooterOtherPosArry[slot].Get() : nullptr;
    // Without a mount for this slot the weapon hangs on the craft itself.
    engine::Transform* mount = mountObject ? &mountObject->transform() : &transform();
    engine::GameObject* object = world().Instantiate(path, mount);
    Weapon* weapon = object->GetComponent<Weapon>();
    if (!weapon) {
      // A weapon id without a template: the slot stays empty.
      world().DestroyImmediate(object);
      _weapons[slot] = nullptr;
      _weaponObjects[slot] = nullptr;
      continue;
    }
    _weapons[slot] = weapon;
    _weaponObjects[slot] = object;
    weapon->Init(index, mounted, mount);
    if (mounted.weapons) weapon->SetShooter((*mounted.weapons)[slot], false);
  }
}

void Player::DestroyWeapons() {
  for (size_t slot = 0; slot < _weaponObjects.size(); ++slot) {
    if (engine::GameObject* object = _weaponObjects[slot].Get()) world().Destroy(object);
    _weaponObjects[slot] = nullptr;
    _weapons[slot] = nullptr;
  }
}

void Player::ChangeWeapon(const WeaponVOs& vos) {
  _hasDefault = GD::WeaponID < 0;
  if (_hasDefault) return;
  _playerVO.weapons = vos;
  InitWeapons(_playerVO);
}

void Player::SetWeapon(const std::optional<WeaponVOs>& vo, bool isChange) {
  (void)isChange;
  if (GD::WeaponID < 0 || !vo) return;
  _playerVO.weapons = vo;
  for (size_t slot = 0; slot < _weapons.size(); ++slot) {
    // Passing false lets a weapon keep its current pattern and take only the new numbers.
    if (Weapon* weapon = _weapons[slot].Get()) weapon->SetShooter((*vo)[slot], false);
  }
}

void Player::SetShooter(const ShooterVO& vo, bool isChange) {
  RoleBase::SetShooter(vo, isChange);
  _playerVO.shooter = vo;
  // Read after the base call, which may have replaced the pattern. A shot already scheduled keeps
  // its old time; the new wait counts from the one after it.
  _waitForSeconds = _shooter ? _shooter->distance() : 0;
}

void Player::Update() {
  if (GD::IsGamePause || GD::GameState == GameState::Main) return;
  const engine::Input& input = world().input();
  if (input.fingerDown()) {
    OnTouchBegan(input.touch().position);
  } else if (input.fingerUp()) {
    // Automatic play keeps the gun and the game's speed.
    if (GD::IsGameAuto) return;
    ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_GAMING_MARK, true);
    world().time().timeScale = GD::GAME_TIMESCALE_SLOW;
    _isTouch = false;
    // Stops the main gun only. The side weapons get no stop here, and _isShootWeapon stays set, so
    // the next touch does not start them a second time.
    SetShooting(false);
  } else if (input.fingerHeld()) {
    OnTouchHeld(input.touch().position);
  }
  UpdateApproachSpeed();
  if (_isTouch && !GD::IsDie) CheckHitSound();
}

void Player::OnTouchBegan(engine::Vec2 screen) {
  ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_GAMING_MARK, false);
  // Anchors the craft and the finger together; OnTouchHeld works from the difference between them.
  _approachPos = transform().localPosition();
  world().time().timeScale = GD::GAME_TIMESCALE;
  _touchPrePos = _pressPrePos = GetTouchPrePos(screen);
  if (!_isTouch) {
    _isTouch = true;
    SetShooting(true);
    SetWeaponsSetShooting(true);
  }
  GD::IsGameAuto = false;
}

void Player::OnTouchHeld(engine::Vec2 screen) {
  // A zero position marks a missing anchor, as Reset leaves it. Anchoring anew keeps the craft
  // from being steered from the origin.
  if (_approachPos == engine::Vec3{}) {
    _approachPos = transform().localPosition();
    _touchPrePos = _pressPrePos = GetTouchPrePos(screen);
  }
  const engine::Vec3 finger = ScreenToWorld(screen);
  // The craft moves by the finger's movement; the finger itself may leave the field.
  engine::Vec3 target = _approachPos + (finger - _pressPrePos);
  // The clamped target is what gets stored, so movement past a border is not saved up and turning
  // back moves the craft at once. Example: target x 1 and a finger going from 2 to 2.5 give 1.5,
  // if BORDER_X allows it.
  target.x = std::clamp(target.x, -BORDER_X, BORDER_X);
  target.y = std::clamp(target.y, -BORDER_YY, BORDER_Y);
  target.z = 0;
  _touchPrePos = finger;
  _approachPos = target;
  ApproachPos(target, _approachSpeed);
  _pressPrePos = _touchPrePos;
  GD::TouchPos = _touchPrePos.xy();
}

void Player::UpdateApproachSpeed() {
  float target = NORMAL_APPROACH_SPEED;
  // Named factors multiply: 0.5 and 0.8 together turn 60 into 24.
  for (const auto& [key, factor] : _approachSpeedFactor) target *= factor;
  if (const auto holders = static_cast<float>(_approachVenomSpeedFactor.size()); holders >= 1) {
    target *= std::max(1 - (kVenomSlowBase + kVenomSlowPerKey * holders), kVenomSlowFloor);
  }
  // Eases rather than jumps, both into a slowdown and out of it: a frame of 0.02 s covers 14% of
  // the remaining gap.
  _approachSpeed = Lerp(_approachSpeed, target, world().time().deltaTime * kSpeedEase);
}

void Player::CheckHitSound() {
  const engine::Vec2 from = transform().localPosition().xy();
  const int hits = world().physics().LineCast(from, from + _lineEnd.xy(), layerMask, _hits);
  if (hits == 0) StopHitSound();
}

void Player::ApproachPos(engine::Vec3 pos, float speed) {
  testSpeedScale = 1;
  // The fraction is speed x frame time, held at 1. At speed 60 a frame of 1/60 s reaches the
  // target, while at 4.2 it covers 7% of the way.
  transform().SetLocalPosition(
      Lerp(transform().localPosition(), pos, testSpeedScale * speed * world().time().deltaTime));
}

engine::Vec3 Player::ScreenToWorld(engine::Vec2 screen) const {
  engine::Camera* camera = _camera.Get();
  // Looks the camera up again when the cached one is gone; with none at all the point is the
  // origin.
  if (!camera) camera = engine::Camera::Main(world());
  if (!camera) return {};
  engine::Vec3 point = camera->ScreenToWorldPoint({screen, 0});
  point.z = 0;
  return point;
}

engine::Vec3 Player::GetTouchPrePos(engine::Vec2 screen) const {
  engine::Vec3 point = ScreenToWorld(screen);
  point.x = std::clamp(point.x, -BORDER_X, BORDER_X);
  point.y = std::clamp(point.y, -BORDER_YY, BORDER_Y);
  point.z = 0;
  return point;
}

void Player::SetShooting(bool isShooting) {
  if (isShooting) {
    // Starting needs a running game, but stopping below works in every state.
    if (GD::GameState != GameState::Gaming) return;
    if (objFire) objFire->SetActive(true);
    StartFireLoop();
    return;
  }
  if (objFire) objFire->SetActive(false);
  StopFireLoops();
  StopHitSound();
}

void Player::StartFireLoop() {
  // One loop per gun: a running loop already fires the current pattern at the current wait.
  if (!_fireLoops.empty()) return;
  // The slot must exist before the first shot, because FireLoopShot schedules nothing for an index
  // outside the list.
  _fireLoops.emplace_back();
  FireLoopShot(_fireLoops.size() - 1);
}

// A shot, then the next one after the current wait, so that a gun change takes effect at once.
void Player::FireLoopShot(size_t loop) {
  if (_shooter) _shooter->Fire();
  if (loop >= _fireLoops.size()) return;  // the shot stopped the loops
  _fireLoops[loop] = world().timers().Once(
      _waitForSeconds, [this, loop] { FireLoopShot(loop); }, this);
}

void Player::StopFireLoops() {
  for (engine::Timer& next : _fireLoops) next.Cancel();
  _fireLoops.clear();
}

int Player::fireLoopCount() const { return static_cast<int>(_fireLoops.size()); }

void Player::ResetShoot() {
  const engine::Vec3 start = GD::ClickStartPos;
  _touchPrePos = GetTouchPrePos(start.xy());
  SetShooting(true);
}

void Player::SetWeaponsSetShooting(bool isShoot) {
  if (_hasDefault) return;
  // The flag blocks repeated starts only. A stop is passed on each time and leaves the flag as it
  // is.
  if (isShoot) {
    if (_isShootWeapon) return;
    _isShootWeapon = true;
  }
  for (const auto& weapon : _weapons) {
    if (weapon) weapon->SetShooting(isShoot);
  }
}

void Player::SetTouchState(bool isTouch) {
  _isTouch = isTouch;
  _isShootWeapon = isTouch;
}

void Player::SetShieldShown(bool shown) {
  if (_objShield) _objShield->SetActive(shown);
}

void Player::WhitenBody() {
  if (engine::SpriteRenderer* body = RendererAt(kTintedRenderer)) {
    world().tweens().Kill(*body);
    body->SetColor(engine::Color::White());
  }
}

void Player::Protect() {
  SetShooting(true);
  // Cleared so that the next start request reaches the side weapons again.
  _isShootWeapon = false;
  WhitenBody();
  _isProtected = true;
  // The protection's end is a timer of its own: the blink is only its look, and a new
  // protection replaces one still running.
  _protectTimer.Cancel();
  _protectTimer = world().timers().Once(
      kProtectSeconds + kShieldBlinks * kShieldBlinkSeconds, [this] { EndProtect(); }, this);
  // Ends an earlier blink first, so that two fades never run on the shield together.
  SolidShield();
  // With the booster on, the shield stays solid, as it will outlast or hide the blink.
  if (engine::SpriteRenderer* shield = _rendererShield.Get(); shield && !_isShielded) {
    world()
        .tweens()
        .Fade(*shield, 0, kShieldBlinkSeconds)
        .SetDelay(kProtectSeconds)
        .SetLoops(kShieldBlinks, engine::LoopType::Yoyo);
  }
  UpdateGuard();
}

void Player::EndProtect() {
  _isProtected = false;
  _protectTimer.Cancel();
  SolidShield();
  UpdateGuard();
}

void Player::ShieldItemActive(bool isActive) {
  if (isActive) {
    _isShootWeapon = false;
    WhitenBody();
    SolidShield();
  }
  // Turning the booster off does not end a protection still running; UpdateGuard keeps the shield
  // up for it.
  _isShielded = isActive;
  UpdateGuard();
}

void Player::SolidShield() {
  if (engine::SpriteRenderer* shield = _rendererShield.Get()) {
    world().tweens().Kill(*shield);
    shield->SetColor(engine::Color::White());
  }
}

void Player::UpdateGuard() {
  // Despite its name, this flag is true while the craft is guarded, by either source.
  GD::IsHurt = _isProtected || _isShielded;
  SetShieldShown(GD::IsHurt);
}

void Player::Hurt() {
  StopHitSound();
  ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_ROLE_BEHIT);
  // Both flags are cleared so that the next touch counts as a new one and starts the main gun and
  // the side weapons.
  _isShootWeapon = false;
  _isTouch = false;
  if (engine::SpriteRenderer* body = RendererAt(kTintedRenderer)) {
    world().tweens().Tint(*body, {1, 0, 0, 1}, kHurtTintSeconds).SetLoops(kHurtTints, engine::LoopType::Yoyo);
  }
}

void Player::StopFade() {
  if (engine::SpriteRenderer* first = RendererAt(0)) {
    world().tweens().Kill(*first);
    first->SetColor(engine::Color::White());
  }
  // Ends a running protection; a shield booster holds on.
  EndProtect();
}

void Player::ZoomOut() {
  if (anim) anim->Play(ZOOMOUT);
}

void Player::Die() {
  if (anim) anim->Play(DIE);
  _isDead = true;
}

// Puts the craft back at its start position, alive and with its named slowdowns gone, but leaves
// the component disabled for the caller to enable.
void Player::Reset(bool isTouch) {
  transform().SetLocalPosition(GD::Player_InitPos);
  _touchPrePos = {};
  SetEnabled(false);
  _isTouch = isTouch;
  if (_collider2D) _collider2D->SetEnabled(true);
  if (objFire) objFire->SetActive(false);
  _approachSpeed = NORMAL_APPROACH_SPEED;
  _approachSpeedFactor.clear();
  if (anim) anim->Play(RECOVER);
  _isDead = false;
  // Makes the next held finger set a new anchor in OnTouchHeld.
  _approachPos = {};
}

void Player::SetCollider2DEnable(bool enable) {
  (void)enable;
  if (_collider2D) _collider2D->SetEnabled(enabled());
}

// The same key overwrites its factor, so repeating a call does not slow the craft further.
void Player::SlowDown(const std::string& key, float rating) { _approachSpeedFactor[key] = rating; }

void Player::SlowVenomDown(const std::string& key) { _approachVenomSpeedFactor.try_emplace(key, kVenomSlowFactor); }

// The key is dropped from both lists; the speed then climbs back gradually in UpdateApproachSpeed.
void Player::RecoverSpeed(const std::string& key) {
  _approachSpeedFactor.erase(key);
  _approachVenomSpeedFactor.erase(key);
}

void Player::ShowCoinBulletCoin(bool isShow) {
  if (coinBulletCoin) coinBulletCoin->SetActive(isShow);
}

Weapon* Player::weapon(int index) const {
  if (index < 0 || index >= static_cast<int>(_weapons.size())) return nullptr;
  return _weapons[static_cast<size_t>(index)].Get();
}

}  // namespace drovelGame
