/*
 * Runs a virus from its reset through movement, bounces and hits to a death that either splits it
 * or pays out coins. InitState has to come first, since it clears what an earlier run left behind
 * and turns movement off until Falling, Divide or ReleaseFromCopy turns it on. Update then moves
 * the virus along _curMoveSpeed, which the ChangeDirection overloads set through SetMoveSpeed and
 * a slow effect rescales from _originMoveSpeed. Bullet contacts go through Hitting to TakeHit,
 * which lowers _hitCount and ends in ShowSurvivedHit or ProcessDie. A swallow by another virus
 * suspends all this with a tween, and ReleaseFromCopy resumes it with the hits that were left.
 */
#include "game/battle/venom/VenomCommon.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Random.h"
#include "game/battle/BallManger.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/battle/Bullet.h"
#include "game/battle/CoinManager.h"
#include "game/battle/EffectManager.h"
#include "game/battle/ItemDropManager.h"
#include "game/battle/ItemExpandVenom.h"
#include "game/battle/effects/EffectBehaviour.h"
#include "game/battle/items/ItemTest.h"
#include "game/battle/venom/VenomObstacle.h"
#include "game/battle/venom/VenomTeamer.h"
#include "game/widgets/ParticleSystemWidget.h"
#include "game/widgets/TextMesh.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/Commands.h"
#include "game/core/CumulativePick.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "game/economy/CoinDataHandle.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/services/SdkUtils.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>

namespace drovelGame {

namespace {

// Effect keys of the hit effects.
constexpr unsigned kHitSmallKey = 2;
constexpr unsigned kHitFireKey = 3;
constexpr unsigned kHitLaserKey = 4;
constexpr unsigned kThunderBombKey = 6;
constexpr unsigned kBoomerangKey = 7;

// The field a virus may stray over before it is brought back in.
constexpr float kBoundX = 7;
constexpr float kBoundBottom = -12;
constexpr float kBoundTop = 13;
// Lies below kBoundTop, so a virus put back at the top is not taken for a stray by the height
// check in Update.
constexpr float kReentryY = 10.2f;

// In seconds. It matters mostly for a factor of 0, which holds for the whole time; other slows
// have faded after a third of a second.
constexpr float kSlowDuration = 2;
constexpr float kImpactSpeed = 20;
// With a start of 20, the push lasts half a second and carries the virus just under 5 units.
constexpr float kImpactDeceleration = 40;

// floor() that cannot leave the float range for an int-sized count.
float FloorCount(float value) { return std::isfinite(value) ? std::floor(value) : 0.0f; }

// An index of -1, from a DivideCount of 0, gives the first entry, and one past the end gives the
// last. The table must not be empty, as std::clamp needs its lower limit not to exceed the upper.
int Clamped(int index, size_t size) { return std::clamp(index, 0, static_cast<int>(size) - 1); }

void Send(const char* name) { ApplicationFacade::Instance().SendNotification(name); }

// The running boosters' virus speed and bullet damage; neutral before the booster stock is loaded.
float BoosterSpeedFactor() {
  const auto& boosters = GameGlobalData::BattleItemData;
  return boosters ? boosters->BattleItemWeakenVenomSpeedFactor : 1.0f;
}
float BoosterDamageFactor() {
  const auto& boosters = GameGlobalData::BattleItemData;
  return boosters ? static_cast<float>(boosters->BattleEnhanceBulletDamageFactor) : 1.0f;
}

}  // namespace

// ---- engine hooks ----

void VenomCommon::Awake() {
  AwakeInit();
  engine::GameObject& object = gameObject();
  // The text is looked for under "Parent" alone; without it the text methods quietly do nothing.
  if (engine::Transform* parent = transform().Find("Parent")) {
    _parentTran = parent;
    if (engine::Transform* text = parent->Find("HitText")) _textMeshSp = text->gameObject().GetComponent<TextMesh>();
  }
  _venomAnimation = object.GetComponentInChildren<engine::Animation>(true);
  _circleCollider2D = object.GetComponent<engine::CircleCollider2D>();
  // The listener captures this, so OnDestroy has to remove it or the event would call into a
  // destroyed virus.
  _expandListener = ItemExpandVenom::EventOnGetExpandVenomItem.Add([this] { OnExpand(); });
}

void VenomCommon::OnDestroy() { ItemExpandVenom::EventOnGetExpandVenomItem.Remove(_expandListener); }

void VenomCommon::Update() {
  // The parts are asked for first and turned last, so that fetching them overlaps the move.
  for (size_t i = 0; i < _spinningCount; ++i) __builtin_prefetch(_spinningParts[i].part, 1);
  // _isCanHit doubles as the permission to move: it is off before the virus is shown, while paused
  // and during a swallow.
  if (!_isDie && _isCanHit) Moving();
  UpdateHealParticle();
  const engine::Vec3 at = transform().localPosition();
  // Catches a virus that left the field without a wall turning it, whatever moved it there, and
  // restarts it from the entry point with a fresh heading.
  if (at.x < -kBoundX || at.x > kBoundX || at.y < kBoundBottom || at.y > kBoundTop) {
    const engine::Vec2 back = GameGlobalData::BarrierInitPos;
    transform().SetLocalPosition({back.x, back.y, 0});
    ChangeDirection(GameGlobalData::BarrierBackAngleMin, GameGlobalData::BarrierBackAngleMax);
  }
  if (_coinBulletCreateCoinTimer > 0 && !_isPaused) _coinBulletCreateCoinTimer -= world().time().deltaTime;
  Spin();
}

void VenomCommon::OnCollisionEnter(const engine::Collision& collision) {
  if (_isIgnoreWall || !collision.collider) return;
  engine::GameObject& other = collision.gameObject();
  if (other.GetComponent<VenomObstacle>()) {
    // The first contact gives the normal where there is one; otherwise the collision's own normal
    // stands in.
    const engine::Vec2 normal = collision.contactCount > 0 ? collision.GetContact(0).normal : collision.normal;
    OnCollideObstacleVenom(normal);
    return;
  }
  const std::string& tag = other.tag();
  if (tag == TAG_WALLTOP) {
    // A virus coming in from above has _isTop false and must pass the top wall without turning.
    // Split pieces and those thrown up by a green ball have it set, bounce once and lose it.
    if (!_isTop) return;
    _isTop = false;
    ChangeDirection(collision);
  } else if (tag == TAG_WALLLEFT || tag == TAG_WALLRIGHT) {
    ChangeDirection(collision);
  } else if (tag == TAG_WALLBUTTOM) {
    // Cleared so that the virus, about to re-enter from above, ignores the top wall again.
    _isTop = false;
    const float w = UIViewManager::Screen_WF;
    // Keeps the re-entry two units inside the side edges: with a half width of 5, an x of 4.6
    // becomes 3.
    const float x = std::max(-w + 2, std::min(transform().localPosition().x, w - 2));
    const engine::Vec3 top{x, kReentryY, 0};
    transform().SetLocalPosition(top);
    _ballVO.InitPos = top;
    if (x <= 0) {
      // Negating a range swaps its ends, 20 to 60 becoming -60 to -20. The smaller end must come
      // first, because ChangeDirection draws a random angle only then.
      ChangeDirection(-GameGlobalData::BarrierBackAngleMax, -GameGlobalData::BarrierBackAngleMin);
    } else {
      ChangeDirection(GameGlobalData::BarrierBackAngleMin, GameGlobalData::BarrierBackAngleMax);
    }
  }
}

void VenomCommon::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  const std::string& tag = object.tag();
  if (tag == TAG_PLAYER) {
    if (!GameGlobalData::IsDie && !GameGlobalData::IsHurt && GameGlobalData::GameState == GameState::Gaming) {
      // Set before the notification, so a second virus touching the craft cannot report the
      // failure again.
      GameGlobalData::IsDie = true;
      SdkUtils::Instance().Shake(GameGlobalData::ShakeFlag);
      Send(Commands::GAME_FAIL);
    }
    return;
  }
  if (tag == TAG_IMPACTWAVE) {
    // The wave is given the virus's own x, which makes the push purely vertical: a virus at (2, 5)
    // and a wave at height 1 push along (0, 1). It is handled before the bullet check, so it also
    // reaches a virus that ignores bullets.
    ImpactWave({transform().localPosition().x, object.transform().position().y});
    return;
  }
  if (_isIgnoreBullet) return;
  Bullet* bullet = object.GetComponent<Bullet>();
  // Boomerangs are left to OnTriggerStay, which hits again at intervals while they overlap the
  // virus.
  if (!bullet || bullet->isDirty || bullet->type == BulletType::Boomerang) return;
  // Sounds are played at normal time only, so hits in slow motion are silent.
  if (world().time().timeScale == 1) bullet->PlaySound();
  Hitting(bullet->stayPos.xy(), *bullet);
}

void VenomCommon::OnTriggerStay(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.tag() != "Untagged") return;
  // Runs once per physics step, not per frame: in slow motion steps are fewer than frames.
  _onTriggerStayTime -= world().time().fixedDeltaTime;
  // Once run out, the countdown stays below zero until a boomerang hits, so the first one to
  // arrive then does not have to wait.
  if (_onTriggerStayTime > 0 || _isIgnoreBullet) return;
  Bullet* bullet = object.GetComponent<Bullet>();
  if (!bullet || bullet->isDirty || bullet->type != BulletType::Boomerang) return;
  _onTriggerStayTime = kStayHitPeriod;
  if (world().time().timeScale == 1) bullet->PlaySound();
  Hitting(bullet->stayPos.xy(), *bullet);
}

// ---- BarrierBase ----

void VenomCommon::SetParent(engine::Transform* parent) {
  BarrierBase::SetParent(parent);
  if (!parent) return;
  // Recorded once, before the first Lift, so that later lifts start from the original orders and
  // not from raised ones.
  if (_sortingOrders.empty()) {
    for (const auto& part : sprRenderers) _sortingOrders.Keep(part.Get());
    for (const auto* sprite : {&sprQuan, &sprQuan_1, &sprQuan_2, &hitLight}) _sortingOrders.Keep(sprite->Get());
    KeepOwnSortingOrders(_sortingOrders);
  }
  const int depth = LayeredSortingOrders::LayerDepth(parent);
  _sortingOrders.Lift(depth);
  // The text and the particles add what they are given to their orders: only the change is passed.
  const int by = depth - _textAndParticlesDepth;
  if (by == 0) return;
  // Remembers what has been passed on: going from depth 100 to 300 hands over 200, and staying at
  // 300 hands over nothing.
  _textAndParticlesDepth = depth;
  if (TextMesh* text = _textMeshSp.Get()) text->SetSortingOrder(by);
  if (ParticleSystemWidget* particles = particleSystemWidget.Get()) particles->SetOrderInLayer(by);
}

void VenomCommon::Spawn(const BallVO& ballVO) {
  InitState(ballVO);
  // Divide leaves this count alone, while ProcessDie takes one off for each smallest virus.
  GameGlobalData::ShowValue += ballVO.ShowValue;
  SetRotate();
  Showing();
}

void VenomCommon::Divide(const BallVO& ballVO) {
  InitState(ballVO);
  // Has to follow InitState, which clears it. With it set, a piece flying upwards bounces off the
  // top wall.
  _isTop = true;
  ChangeDirectionAsSplit(ballVO.Dir);
  SetRotate();
  _isCanHit = true;
}

void VenomCommon::InitState(const BallVO& ballVO) {
  BarrierBase::InitState(ballVO);
  ++_life;
  _isTop = false;
  _isIgnoreWall = false;
  _isIgnoreBullet = false;
  _isCanHit = false;
  _isDie = false;
  _isPaused = false;
  _isCanCopy = true;
  _isCopyProess = false;  // a swallow cut short by a clean ends with it
  _copyerTarget = nullptr;
  _canImpact = true;
  _coinBulletCreateCoinTimer = 0;
  transform().SetLocalPosition(ballVO.InitPos);
  // The size of the virus is put on the "Parent" child and the collider by SetScale, so its own
  // scale stays at 1.
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalRotation(0);
  // Follows the rotation reset, because the text hangs below the virus and turns with it.
  KeepTextUpright();
  SetScale(false);
  // Full speed, pointing straight up. The ChangeDirection overloads rotate this vector, so turns
  // do not add up or wear the speed down.
  _moveSpeed = {0, ballVO.MoveSpeed};
  // Must be back to normal before the first heading is set, as SetMoveSpeed multiplies by it.
  _slowDownSpeed = NORMAL_SPEED;
  _slowTime = 0;
  _isSlow = false;
  _isImpact = false;
  _hitCount = FloorCount(ballVO.HitCount);
  SetText();
  SetSprite();
  _onTriggerStayTime = kStayHitPeriod;
  const auto& levels = GameJson::Instance().LevelJson;
  _createItemLevelFactor = 0;
  if (levels.Has(GameGlobalData::CurLevel)) {
    const std::vector<int>& chances = levels[GameGlobalData::CurLevel].ItemsDropChance;
    // Split level 1 uses entry 0. A chance of 25 there becomes 0.25; a level outside the table
    // leaves the factor at 0, so only a virus that carries an item drops one.
    const int index = ballVO.DivideCount - 1;
    if (index >= 0 && index < static_cast<int>(chances.size())) {
      _createItemLevelFactor = static_cast<float>(chances[static_cast<size_t>(index)]) / 100.0f;
    }
  }
  // On the first run this also creates the particle copy that UpdateHealParticle later colours.
  if (ParticleSystemWidget* heal = GetHealParticle()) heal->Stop();
  ReleaseTeamrCaptured();
  // Hides a hit flash that was cut short at partial brightness.
  if (engine::SpriteRenderer* light = hitLight.Get(); light && light->enabled()) light->SetColor({1, 1, 1, 0});
}

void VenomCommon::Showing() { Falling(); }

void VenomCommon::Falling() {
  // From here on Update moves the virus.
  _isCanHit = true;
  ChangeDirection(GameGlobalData::BarrierInitAngleMin, GameGlobalData::BarrierInitAngleMax);
}

void VenomCommon::Moving() {
  const float dt = world().time().deltaTime;
  if (_isSlow) {
    _slowTime += dt;
    if (_slowTime >= kSlowDuration) {
      _isSlow = false;
      _slowDownSpeed = NORMAL_SPEED;
      _slowTime = 0;
    } else if (_slowDownSpeed != 0) {
      // Brings the speed back over a third of a second: at 0.1 s it is 30% of the way to normal.
      // The first such frame replaces whatever factor was set, except 0, which skips this branch
      // and lasts until the slow ends.
      _slowDownSpeed = std::lerp(SLOW_SPEED, NORMAL_SPEED, std::min(_slowTime * 3, 1.0f));
    }
    // Also runs on the frame in which the slow ends, which is what puts _curMoveSpeed back to full
    // speed.
    SetSlowSpeed();
  }
  // The push replaces the virus's own movement and ignores the speed factors, while a slow keeps
  // counting down above.
  if (_isImpact) {
    SetImpactSpeed();
    transform().SetLocalPosition(transform().localPosition() + _impactMoveSpeed * dt);
    return;
  }
  const float factor =
      GameGlobalData::WeakenVenomSpeedFactor * GameGlobalData::EnhanceVenomSpeedFactor * BoosterSpeedFactor();
  SetMovingPos(_curMoveSpeed * (dt * factor));
}

void VenomCommon::Hitting(engine::Vec2 position, Bullet& bullet) {
  if (_isDie || GameGlobalData::IsDie) return;
  // HitEff sets this flag on a laser hit, and the next bullet hit is spent on clearing it. Under a
  // steady laser the first contact does damage, the second none, the third does again.
  if (_ballVO.isLaserHit) {
    _ballVO.isLaserHit = false;
    return;
  }
  TakeHit(bullet.atk(), true, [&] { HitEff(bullet, position); });
}

void VenomCommon::Hitting(int atk) {
  // There is no bullet here, so the effect is placed at the middle of the virus.
  TakeHit(static_cast<float>(atk), false, [this] { SpawnEffect(kHitSmallKey, transform().localPosition()); });
}

float VenomCommon::Damage(float atk) const {
  // The two factors multiply: an attack of 10 with 1.5 and 2 does 30.
  return atk * GameGlobalData::EnhanceBulletDamageFactor * BoosterDamageFactor();
}

void VenomCommon::ShowSurvivedHit() {
  SetText();
  SetSprite();
  HurtZoom();
  HitCoin();
}

void VenomCommon::TakeHit(float atk, bool scaledBomb, const std::function<void()>& hitEffect) {
  if (_isDie || GameGlobalData::IsDie) return;
  // Rounding down favours the bullet: 10 hits less 2.5 leaves 7, and any damage above 0 costs at
  // least one. A result that is not finite counts as 0, which kills.
  _hitCount = FloorCount(_hitCount - Damage(atk));
  // Runs after the subtraction, because HitEff hands the remaining count to the bullet.
  hitEffect();
  if (_hitCount <= 0) {
    // The effect calls out to the bullet, so the death is checked once more to keep ProcessDie
    // from paying twice.
    if (!_isDie) ProcessDie();
  } else {
    ShowSurvivedHit();
  }
  if (_isDie) SpawnBomb(scaledBomb);
}

// Ends the virus without coins, split, progress or OnDie; ProcessDie is the death that counts.
void VenomCommon::Dying() {
  _isDie = true;
  gameObject().SetActive(false);
}

void VenomCommon::Destroying() { Dying(); }

void VenomCommon::Clean() {
  world().tweens().Kill(transform());
  // A swallow stopped here does not reach its completion step, so its flags stay set until
  // InitState clears them.
  _tweem.Kill();
  _hitTween.Kill();
  if (engine::SpriteRenderer* light = hitLight.Get()) world().tweens().Kill(*light);
  StopSpin();
  gameObject().SetActive(false);
  // A virus that died through ProcessDie has already had its OnDie.
  if (!_isDie) OnDie();
}

void VenomCommon::Pause() {
  world().tweens().Pause(transform());
  // Stops Moving, while _isPaused below holds the coin timer. Continue undoes both.
  _isCanHit = false;
  _isPaused = true;
}

void VenomCommon::Continue() {
  world().tweens().Play(transform());
  _isCanHit = true;
  _isPaused = false;
}

// ---- slots ----

void VenomCommon::OnExpand() {
  // The event also reaches viruses that are switched off; they take the new size from SetScale in
  // their next InitState.
  if (gameObject().activeInHierarchy() && !_isDie) SetScale(true);
}

void VenomCommon::SetScale(bool isAnim) {
  // Keeps HurtZoom from playing over the size change until the sequence ends.
  _isExpandAnim = isAnim;
  const float s = _ballVO.Scale * GameGlobalData::ExpandVenomScaleFactor;
  _tempVenomScale = {s, s, s};
  // The collider takes its final radius at once, even while the drawn body is still growing or
  // shrinking.
  if (engine::CircleCollider2D* collider = _circleCollider2D.Get()) collider->SetRadius(CircleRadius * s);
  if (!_parentTran) return;
  if (!isAnim) {
    _parentTran->SetLocalScale(_tempVenomScale);
    return;
  }
  // Growing overshoots slowly and settles fast; shrinking back the other way round.
  const bool ending = std::abs(GameGlobalData::ExpandVenomScaleFactor - 1) <= 0.1f;
  // The peak depends on the virus's own scale alone. With a scale of 1 and a factor of 1.5 the
  // body swells to 1.8 in 0.3 s, then settles at 1.5 in 0.2 s.
  const float peak = 1.8f * _ballVO.Scale;
  const float up = ending ? 0.2f : 0.3f;
  const float down = ending ? 0.3f : 0.2f;
  engine::TweenManager& tweens = world().tweens();
  // Two size sequences must not pull at the same transform.
  _tweem.Kill();
  _tweem = tweens.CreateSequence(this)
               .Append(tweens.Scale(*_parentTran, peak, up))
               .Append(tweens.Scale(*_parentTran, _tempVenomScale, down))
               .AppendCallback([this] { _isExpandAnim = false; });
}

void VenomCommon::UpdateHealParticle() {
  // Asked every frame, rarely changed: the colour is worked out again only for a new hit count
  // (or red value), and the particles are only reached for a new colour.
  const std::pair colorOf{_hitCount, GameGlobalData::BallRedValue};
  if (colorOf == _healParticleColorOf) return;
  const engine::Color color = GetBallColor(_hitCount);
  if (color != _healParticleColor) {
    ParticleSystemWidget* heal = _healParticle.Get();
    // Leaves before anything is remembered, so the colour is tried again next frame.
    if (!heal) return;
    heal->SetColor(color);
    _healParticleColor = color;
  }
  _healParticleColorOf = colorOf;
}

void VenomCommon::OnCollideObstacleVenom(engine::Vec2 normal) { ChangeDirection(normal); }

// A turn per two seconds per split level, the body parts turning alternately one way and the
// other, the inner part with the first; Update turns them, cheaper than a tween per part.
void VenomCommon::SetRotate() {
  // Level 1 turns 180 degrees a second, level 3 turns 60. The lower limit of 1 avoids dividing by
  // zero.
  const float degreesPerSecond = 360 / (2.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1)));
  // Drops parts registered by an earlier run before the list is filled again.
  StopSpin();
  float way = 1;
  for (const auto& part : sprRenderers) {
    if (engine::SpriteRenderer* sprite = part.Get()) SpinPart(sprite->transform(), way * degreesPerSecond);
    // Flips for an empty slot too, so a part's direction depends on its place in the list.
    way = -way;
  }
  if (engine::GameObject* inner = RotateQiu.Get()) SpinPart(inner->transform(), degreesPerSecond);
}

// Visits the fixed array first, then the overflow list. The visitor must not add parts, since
// growing the list would invalidate the loop.
template <typename Visit>
void VenomCommon::ForEachSpinningPart(Visit visit) {
  for (size_t i = 0; i < _spinningCount; ++i) visit(_spinningParts[i]);
  for (SpinningPart& spinning : _moreSpinningParts) visit(spinning);
}

void VenomCommon::SpinPart(engine::Transform& part, float degreesPerSecond) {
  bool found = false;
  ForEachSpinningPart([&](SpinningPart& spinning) {
    if (spinning.part != &part) return;
    // Registering a part again replaces its speed; a second entry would turn it twice per frame.
    spinning.degreesPerSecond = degreesPerSecond;
    found = true;
  });
  if (found) return;
  if (_spinningCount < _spinningParts.size()) {
    // Plain pointers are kept, so a part has to stay alive until StopSpin drops it. The array is
    // filled first, as Update prefetches from it.
    _spinningParts[_spinningCount++] = {&part, degreesPerSecond};
  } else {
    _moreSpinningParts.push_back({&part, degreesPerSecond});
  }
}

void VenomCommon::Spin() {
  const float seconds = world().time().deltaTime;
  if (seconds == 0) return;
  ForEachSpinningPart([&](SpinningPart& spinning) { spinning.part->Rotate(spinning.degreesPerSecond * seconds); });
}

void VenomCommon::KeepTextUpright() {
  // Sets the world rotation, so the number stays readable even when a swallow turns the virus by
  // 180 degrees.
  if (TextMesh* text = _textMeshSp.Get()) text->transform().SetRotation(0);
}

void VenomCommon::SetMovingPos(engine::Vec3 step) { transform().SetLocalPosition(transform().localPosition() + step); }

void VenomCommon::ProcessDie() {
  const auto& sounds = GameGlobalData::VenomDieSounds;
  AudioManager::Instance().PlaySpeciSound(sounds[static_cast<size_t>(Clamped(_ballVO.DivideCount - 1, sounds.size()))]);
  _isDie = true;
  if (EffectBehaviour* effect = _effObj.Get()) effect->Clean();
  _effObj = nullptr;

  const bool isDrop = _ballVO.HasItem == 1;
  // Cleared before StartDivide passes the record on, so that the pieces do not inherit the item;
  // isDrop keeps it for this virus.
  _ballVO.HasItem = 0;
  // Only the smallest viruses count towards the level goal and pay coins; larger ones turn into
  // pieces.
  if (_ballVO.DivideCount <= 1) {
    GameGlobalData::HitCount += 1;
    DailyTaskHandle::Instance().AddProgress(DailyTaskType::Destroy_1000, 1);
    GameGlobalData::ShowValue -= 1;
    if (_ballVO.ChildFlag != 1) {
      CoinDataHandle& table = CoinDataHandle::Instance();
      const int coins = table.GetCoinIndex();
      // The amount is the level value times the count: 3 coins at a level value of 5 are worth 15.
      CoinManager::Instance().SpawnFloatCoin(table.GetCoinLevelValue() * static_cast<float>(coins), coins,
                                             transform().localPosition().xy());
      GameGlobalData::CoinInCurrentLevel.push_back(coins);
    }
    Send(Mediators::BATTLE_SET_PROGRESS);
  } else {
    StartDivide();
    DailyTaskHandle::Instance().AddProgress(DailyTaskType::Destroy_1000, 1);
  }
  if (GameGlobalData::ShakeFlag == 0) ShowVibrator(_ballVO.DivideCount);

  // Ends a size change still running, whose callback would otherwise fire on a dead virus.
  _tweem.Kill();
  gameObject().SetActive(false);
  OnDie();

  // The goal is compared after this death was counted. The kill that reaches it ends the level and
  // drops no item.
  if (GameGlobalData::HitCount == GameGlobalData::NeedHitCount) {
    Send(Commands::GAME_PASS);
  } else {
    CreateRandomItem(isDrop);
  }
  UIViewManager::Instance().LayerShake(UIViewManager::LAYER_LONG, 0.15f, {_ballVO.Shake, _ballVO.Shake, 0}, 10, 45,
                                       false);
}

void VenomCommon::HitCoin() {
  // The timer limits coins to one per period, however fast the bullets hit.
  if (!GameGlobalData::IsPlayerCoinBullet || _coinBulletCreateCoinTimer > 0) return;
  _coinBulletCreateCoinTimer = _coinBulletCreateCoinPeriod;
  // The fewer viruses left on the field, the more each coin is worth.
  const int level = std::min(GameGlobalData::CurLevel, 100);
  const int base = level < 5 ? 4 : level;
  // Whole-number division: level 50 with 4 viruses left gives 12. Level 3 with 5 left gives 4 / 5
  // = 0, which is paid as 1, as is an empty field.
  const int money = GameGlobalData::ShowValue != 0 ? base / GameGlobalData::ShowValue : 0;
  CoinManager::Instance().SpawnCoinBulletCoin(money > 0 ? money : 1, transform().localPosition().xy());
}

void VenomCommon::StartDivide() {
  _isCanHit = false;
  BallManger::Instance().Divide(transform().localPosition(), _ballVO);
}

void VenomCommon::CreateRandomItem(bool isDrop) {
  // The two drops are drawn independently, so one death can leave both.
  DropRandomItem(isDrop);
  DropTestItem();
}

void VenomCommon::DropTestItem() {
  const ItemTest* test = ItemTest::Instance();
  if (!test || _ballVO.DivideCount < test->MinVenomLevel) return;
  // A chance of 0 drops nothing, since no draw is below 0.
  if (!(world().random().Range(0.0f, 1.0f) < test->Chance)) return;
  // Checked before the cast, so that a number outside the range does not become a pickup kind.
  if (test->TestItem < CoinManager::WeakenVenom || test->TestItem > CoinManager::ItemWingman) return;
  CoinManager::Instance().Sqawn(transform().localPosition().xy(), static_cast<CoinManager::Type>(test->TestItem),
                                _curMoveSpeed.xy().Normalized(), false);
}

void VenomCommon::DropRandomItem(bool isDrop) {
  engine::Random& random = world().random();
  const float chance = isDrop ? 1.0f : _createItemLevelFactor;
  if (random.Range(0.0f, 1.0f) >= chance) return;
  // Counted even if the limit below refuses the drop. With a limit of 3, the first three pass and
  // later ones give nothing.
  GameGlobalData::DropItemsInLevel += 1;
  ItemDropManager& drops = ItemDropManager::Instance();
  if (drops.DropItemCount() < GameGlobalData::DropItemsInLevel) return;
  const std::vector<int> weights = drops.DropItemWeight();
  const long long sum = std::accumulate(weights.begin(), weights.end(), 0LL);
  // An empty table or one with nothing but zeros has nothing to choose from.
  if (sum <= 0) return;
  const float r = random.Range(0.0f, static_cast<float>(sum));
  const engine::Vec2 at = transform().localPosition().xy();
  const engine::Vec2 dir = _curMoveSpeed.xy().Normalized();
  // Weights beyond the known pickup kinds are cut off, so the cast below stays in range.
  const int kinds = std::min(static_cast<int>(weights.size()), CoinManager::COUNT - 1);
  // Pickup kinds start at 1: weight i is kind i + 1.
  const std::vector<long long> sums = RunningSums<long long>(std::span(weights).first(static_cast<size_t>(kinds)));
  // Weights 5, 0, 3 give sums 5, 5, 8; a draw of 6 is first reached by the third, so kind 3 drops.
  // A draw beyond the kept sums drops nothing.
  if (const std::optional<size_t> row = FirstSumReaching(sums, r)) {
    CoinManager::Instance().Sqawn(at, static_cast<CoinManager::Type>(*row + 1), dir, false);
  }
}

void VenomCommon::SetMoveSpeed(float rotation, engine::Vec2 speed) {
  const engine::Vec2 v = Rotated(speed, rotation);
  _curMoveSpeed = engine::Vec3(v * _slowDownSpeed);
  // During a slow the unscaled speed is kept, as SetSlowSpeed scales it every frame. At speed 4
  // and factor 0.5, keeping 2 instead would slow the virus to 1.
  _originMoveSpeed = _isSlow ? engine::Vec3(v) : _curMoveSpeed;
}

void VenomCommon::SetSlowSpeed() { _curMoveSpeed = _originMoveSpeed * _slowDownSpeed; }

void VenomCommon::SetImpactSpeed() {
  _impactSpeed -= kImpactDeceleration * world().time().deltaTime;
  _impactMoveSpeed = engine::Vec3(_impactRotate * _impactSpeed);
  // Zeroed on the frame the speed runs out, so the push cannot turn into a pull.
  if (_impactSpeed <= 0) {
    _isImpact = false;
    _impactMoveSpeed = {};
  }
}

void VenomCommon::HurtZoom() {
  engine::Animation* animation = _venomAnimation.Get();
  // Rapid hits let the running animation finish instead of restarting it.
  if (!animation || _isExpandAnim || animation->isPlaying()) return;
  animation->Play("VenomHit");
}

void VenomCommon::ChangeColor(engine::Color color) {
  for (engine::SpriteRenderer* sprite : ColouredSprites()) sprite->SetColor(color);
  if (ParticleSystemWidget* particles = particleSystemWidget.Get()) particles->SetColor(color);
}

// ---- helpers ----

void VenomCommon::HitEff(Bullet& bullet, engine::Vec2 position) {
  auto slow = [this](float factor) {
    // A full stop is not lightened or prolonged by later hits; it ends when Moving has counted out
    // its time.
    if (_slowDownSpeed == 0) return;
    _isSlow = true;
    _slowDownSpeed = factor;
    _slowTime = 0;
  };
  const engine::Vec3 here = transform().localPosition();
  switch (bullet.type) {
    case BulletType::SmallBullet:
    case BulletType::EnhancedSmallBullet:
      slow(SLOW_SPEED);
      bullet.OnTriggerLogic(0);
      SpawnEffect(kHitSmallKey, {position.x, position.y + 0.8f, 0});
      break;
    case BulletType::GreenBall:
      // The damage is already off, so the attack is added back: with neutral factors, 10 hits and
      // an attack of 4 leave 6 and pass 10.
      bullet.OnTriggerLogic(_hitCount + bullet.atk());
      if (here.y <= GameGlobalData::SCENE_HEIGHT_HALF) {
        // Lets the virus, now thrown upwards, bounce off the top wall instead of ignoring it.
        _isTop = true;
        ChangeDirection(GameGlobalData::BarrierGreenBallAngleMin, GameGlobalData::BarrierGreenBallAngleMax);
      }
      break;
    case BulletType::FireBall:
      slow(SLOW_SPEED);
      bullet.OnTriggerLogic(0);
      SpawnEffect(kHitFireKey, {position.x, position.y, 0});
      break;
    case BulletType::Lase:
      _ballVO.isLaserHit = true;
      SpawnEffect(kHitLaserKey, here);
      break;
    case BulletType::Rocket:
    case BulletType::RocketBomb:
    case BulletType::Thunder:
      bullet.OnTriggerLogic(_hitCount);
      break;
    case BulletType::ThunderBomb:
      if (!_isDie) {
        if (IEffectAction* action = EffectManager::Instance().GetEffAction(kThunderBombKey)) {
          const float s = transform().localScale().x * 0.5f;
          action->Spawn(here, {s, s, 0});
        }
        // Holds the virus in place for the full slow time, as a factor of 0 does not fade.
        slow(0);
      }
      bullet.OnTriggerLogic(_hitCount);
      break;
    case BulletType::Boomerang:
      SpawnEffect(kBoomerangKey, {position.x, position.y, 0});
      break;
    case BulletType::DefenseBullet:
      // A flash still running is left alone, so a stream of hits does not keep restarting it.
      if (engine::SpriteRenderer* light = hitLight.Get(); light && !_hitTween.IsActive()) {
        // Two loops back and forth make one flash: up in 0.1 s and down again in 0.1 s.
        _hitTween = world().tweens().Fade(*light, 1, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
      }
      SpawnEffect(kHitLaserKey, {position.x, position.y, 0});
      break;
  }
}

void VenomCommon::SetText() {
  if (TextMesh* text = _textMeshSp.Get()) text->Parse(GameUtils::FloatToUnit(_hitCount));
}

void VenomCommon::SetTextZero() {
  // Changes the shown number only; _hitCount keeps its value.
  if (TextMesh* text = _textMeshSp.Get()) text->Parse("0");
}

void VenomCommon::SetSprite() {
  const engine::Color color = GetBallColor(_hitCount);
  // Most hits do not change the colour enough to matter when the count is far above the red value,
  // and recolouring walks all child sprites, so an equal colour stops here.
  if (color == _colorCache) return;
  _colorCache = color;
  ChangeColor(color);
}

engine::Color VenomCommon::GetBallColor(float hitCount) {
  const auto& c = GameGlobalData::BallColors;
  const float red = GameGlobalData::BallRedValue;
  // Without a red value every count is as strong as it gets.
  const float a = red > 0 ? std::clamp(hitCount / red, 0.0f, 1.0f) : 1.0f;
  // Needs at least nine colours in the table, the last being the strongest.
  if (a >= 1) return c[8];
  for (int i = 0; i <= 6; ++i) {
    const float t = 0.89f - 0.112f * static_cast<float>(i);
    // A share of 0.7 passes 0.89 and 0.778 and stops at 0.666, blending from colour 5 to colour 6
    // by 0.034 * 4 = 0.136. Shares under 0.218 fall through to the first two colours.
    if (a >= t) return engine::Color::Lerp(c[static_cast<size_t>(7 - i)], c[static_cast<size_t>(8 - i)], (a - t) * 4);
  }
  return engine::Color::Lerp(c[0], c[1], a * 4);
}

void VenomCommon::ChangeDirection(int angleMin, int angleMax) {
  // An empty or reversed range is not drawn from; its first angle is used as it is.
  const int angle = angleMin < angleMax ? world().random().Range(angleMin, angleMax) : angleMin;
  SetMoveSpeed(static_cast<float>(angle), _moveSpeed);
}

void VenomCommon::ChangeDirection(const engine::Collision& collision) {
  const engine::Vec2 normal = collision.contactCount > 0 ? collision.GetContact(0).normal : collision.normal;
  const engine::Vec2 reflected = Reflect(_curMoveSpeed.xy(), normal);
  // A virus held still by a factor of 0 has no heading to reflect, so it keeps the one it had.
  if (reflected.SqrLength() == 0) return;
  SetMoveSpeed(AngleFromUp(reflected), _moveSpeed);
}

// The result depends on the normal alone, not on how the virus came in: a normal pointing straight
// up, angle 0, gives a heading of -45.
void VenomCommon::ChangeDirection(engine::Vec2 normal) { SetMoveSpeed(AngleFromUp(normal) - 45, _moveSpeed); }

void VenomCommon::ChangeDirection(int angleMin, int angleMax, engine::Vec3 normal) {
  const int angle = angleMin < angleMax ? world().random().Range(angleMin, angleMax) : angleMin;
  // The normal works as a factor per axis: (1, -1) turns the upward base speed downwards before
  // the rotation.
  SetMoveSpeed(static_cast<float>(angle), {_moveSpeed.x * normal.x, _moveSpeed.y * normal.y});
}

void VenomCommon::ImpactWave(engine::Vec2 position) {
  // A push under way is not restarted by another wave.
  if (_isImpact || !_canImpact) return;
  _isImpact = true;
  _impactSpeed = kImpactSpeed;
  _impactRotate = (transform().localPosition().xy() - position).Normalized();
  _impactMoveSpeed = {};
  // This heading takes effect once the push is over. A virus falling along (0, -1) passes (1, 2),
  // which the overload turns by a further -45 degrees.
  ChangeDirection(engine::Vec2{1, 1} - _curMoveSpeed.xy().Normalized());
}

int VenomCommon::ShowVibrator(int divideCount) {
  const int strength = arr[static_cast<size_t>(Clamped(divideCount - 1, arr.size()))];
  SdkUtils::Instance().ShowVibratorNoDelay(strength);
  return strength;
}

void VenomCommon::Slowing(float factor) {
  // The same rule as for bullet hits: a full stop is not replaced by a weaker slow.
  if (_slowDownSpeed == 0) return;
  _slowDownSpeed = factor;
  _isSlow = true;
  _slowTime = 0;
}

void VenomCommon::ShakeCallback() { GameGlobalData::IsLayerShake = false; }

void VenomCommon::CollideObstacleVenom(engine::Vec2 normal) {
  (void)normal;
  // Turns the virus straight back, whichever side was touched.
  SetMoveSpeed(AngleFromUp(-_curMoveSpeed.xy()), _moveSpeed);
}

void VenomCommon::SetHP(float value) {
  if (_isDie) return;
  // Kept between 0 and the full count, the inner max making sure the limits are in order. Reaching
  // 0 here does not kill; a death needs a hit.
  _hitCount = FloorCount(std::clamp(value, 0.0f, std::max(_ballVO.HitCount, 0.0f)));
  SetText();
  SetSprite();
}

// Healing stops at the full count: 95 plus 10 out of 100 gives 100.
void VenomCommon::AddHP(float delta) { SetHP(_hitCount + delta); }

// The rating is a share of the full count, rounded up: 0.1 of 55 gives 6, so 20 hits become 26.
void VenomCommon::AddHPRating(float rating) { SetHP(std::ceil(_ballVO.HitCount * rating) + _hitCount); }

ParticleSystemWidget* VenomCommon::GetHealParticle() {
  if (!_healParticle) {
    ParticleSystemWidget* prefab = healParticlePrefab.Get();
    if (!prefab) return nullptr;
    engine::GameObject* copy = world().Clone(prefab->gameObject(), &transform());
    if (!copy) return nullptr;
    _healParticle = copy->GetComponent<ParticleSystemWidget>();
    // A fresh copy has no colour yet, so both memories are emptied to make UpdateHealParticle set
    // it.
    _healParticleColor.reset();
    _healParticleColorOf.reset();
  }
  return _healParticle.Get();
}

// ---- private ----

void VenomCommon::SpawnEffect(unsigned key, engine::Vec3 position) {
  if (IEffectAction* action = EffectManager::Instance().GetEffAction(key)) action->Spawn(position);
}

void VenomCommon::SpawnBomb(bool scaled) {
  if (!_effBombAction) return;
  const engine::Vec3 here = transform().localPosition();
  if (!scaled) {
    _effBombAction->Spawn(here);
    return;
  }
  // The blast follows the expand factor, so it matches the size of the grown virus.
  const float s = _ballVO.BombScale * GameGlobalData::ExpandVenomScaleFactor;
  _effBombAction->Spawn(here, {s, s, 0});
}

bool VenomCommon::StartCopyProcess(engine::Vec3 target, std::function<void()> onSwallowed, VenomCommon* copier) {
  // The copier already swallowing this virus gets true again, and its new callback is dropped;
  // another copier is refused.
  if (_isCopyProess) return _copyerTarget.Get() == copier;
  ReleaseTeamrCaptured();  // a held virus would be pinned to its hand on the way in
  _isCopyProess = true;
  _copyerTarget = copier;
  _isCanCopy = false;
  _isIgnoreWall = true;
  _isIgnoreBullet = true;
  engine::TweenManager& tweens = world().tweens();
  // Other tweens on this transform would fight the move to the target.
  tweens.Kill(transform());
  _tweem.Kill();
  StopSpin();
  // Goes past ProcessDie, so being swallowed pays no coins, makes no pieces and adds no progress.
  if (!_isDie) OnDie();
  _isCanHit = false;
  transform().SetLocalRotation(180);
  KeepTextUpright();
  _tweem = tweens.Move(transform(), target, kSwallowSeconds).OnComplete([this, done = std::move(onSwallowed)] {
    // Runs while the virus is still active. The callback must not release this virus itself,
    // because the steps after it would switch it off again.
    if (done) done();
    transform().SetLocalRotation(0);
    KeepTextUpright();
    gameObject().SetActive(false);
    _isCopyProess = false;
    _copyerTarget = nullptr;
  });
  return true;
}

void VenomCommon::ReleaseFromCopy(engine::Vec3 at) {
  // An unfinished swallow would otherwise complete later and switch the released virus off.
  _tweem.Kill();
  // Saved because InitState refills the count from the record.
  const float hits = _hitCount;
  // A copy, so that InitState does not read from the very record it is setting up.
  BallVO record = _ballVO;
  gameObject().SetActive(true);
  InitState(record);
  // Must follow InitState, which puts the virus at the record's starting point.
  transform().SetPosition(at);
  // Works only after InitState has cleared _isDie, as SetHP ignores a dead virus.
  SetHP(hits);
  SetRotate();
  ChangeDirectionAsSplit(record.Dir);
  _isCanHit = true;
}

float VenomCommon::ScreenHalfHeight() { return UIViewManager::Instance().uiHeightHalf() / 100; }

void VenomCommon::ChangeDirectionAsSplit(int dir) {
  // A direction of 0 counts as positive.
  if (dir < 0) {
    ChangeDirection(-GameGlobalData::BarrierDivideAngleMax, -GameGlobalData::BarrierDivideAngleMin);
  } else {
    ChangeDirection(GameGlobalData::BarrierDivideAngleMin, GameGlobalData::BarrierDivideAngleMax);
  }
}

void VenomCommon::ReleaseTeamrCaptured() {
  if (auto* captured = gameObject().GetComponent<VenomTeamerCaptured>()) captured->Release();
}

void VenomCommon::StopSpin() {
  // Old entries stay in the array, but nothing past the count is visited.
  _spinningCount = 0;
  _moreSpinningParts.clear();
}

std::vector<engine::SpriteRenderer*> VenomCommon::ColouredSprites() const {
  std::vector<engine::SpriteRenderer*> sprites;
  for (const auto& part : sprRenderers) {
    if (const engine::SpriteRenderer* sprite = part.Get()) {
      // Takes in sprites that are switched off, so they have the right colour when shown. A sprite
      // reached twice is listed twice, which merely sets its colour again.
      for (engine::SpriteRenderer* below : sprite->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprites.push_back(below);
      }
    }
  }
  for (const auto* ring : {&sprQuan, &sprQuan_1, &sprQuan_2}) {
    if (engine::SpriteRenderer* sprite = ring->Get()) sprites.push_back(sprite);
  }
  return sprites;
}

}  // namespace drovelGame
