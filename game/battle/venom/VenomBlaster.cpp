/*
 * Runs a virus that swells and bursts when its hits run out, and the blast that can destroy the
 * craft. Hitting or a neighbour's death leads to StartExplodeAnim; after the swell, Exploding
 * places the blast and calls ProcessDie. OnDie then sets off weakened blasters nearby, which swell
 * in turn, so a chain spreads step by step. Blasters with a DivideCount other than 1 skip the
 * swell, the blast and the chain.
 */
#include "game/battle/venom/VenomBlaster.h"

#include "engine/render/SpriteRenderer.h"
#include "game/widgets/ParticleSystemWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Random.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/Bullet.h"
#include "game/battle/effects/EffectBehaviour.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/services/SdkUtils.h"

#include <algorithm>
#include <array>
#include <span>

namespace drovelGame {

namespace {

constexpr float kSwellScale = 1.35f;
constexpr float kSwellSeconds = 1;
constexpr float kTremble = 0.05f;
constexpr float kNeedlePulse = 0.15f;
constexpr float kNeedlePulseSeconds = 0.5f;

}  // namespace

// ---- VenomBlasterExplo ----

void VenomBlasterExplo::Register(engine::ComponentRegistry& registry) {
  registry.Register<VenomBlasterExplo>("VenomBlasterExplo");
}

void VenomBlasterExplo::Update() {
  // A blast outlives no level.
  if (GameGlobalData::GameState != GameState::Gaming) world().Destroy(&gameObject());
}

void VenomBlasterExplo::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != TAG) return;
  if (GameGlobalData::IsDie || GameGlobalData::IsHurt || GameGlobalData::GameState != GameState::Gaming) return;
  // Set before the notification, so a second blast touching the craft does not fail the game
  // again.
  GameGlobalData::IsDie = true;
  engine::log::Info("a blaster's explosion destroyed the craft");
  SdkUtils::Instance().Shake(GameGlobalData::ShakeFlag);
  ApplicationFacade::Instance().SendNotification(Commands::GAME_FAIL);
}

// ---- VenomBlaster ----

void VenomBlaster::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomBlaster>(registry, "VenomBlaster")
      .Field("Needle1", &VenomBlaster::Needle1)
      .Field("Needle2", &VenomBlaster::Needle2);
}

void VenomBlaster::Awake() {
  VenomCommon::Awake();
  // Must come before the loop, as it empties the list of parts.
  _needlePulses.Restart(kNeedlePulseSeconds);
  for (const auto* ring : {&Needle1, &Needle2}) {
    engine::GameObject* object = ring->Get();
    if (!object) continue;
    for (const auto& child : object->children()) {
      // Both rings feed one swing, so all needles shorten and grow in step, whichever way their
      // ring turns.
      _needlePulses.Add(child->transform(), PartPulses::Axis::ScaleY, -kNeedlePulse);
      if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) _needles.emplace_back(sprite);
    }
  }
}

void VenomBlaster::Update() {
  // Started before the base update so that the memory can arrive while that work runs.
  _needlePulses.Prefetch();
  VenomCommon::Update();
  _needlePulses.Advance(world().time().deltaTime);
}

void VenomBlaster::KeepOwnSortingOrders(LayeredSortingOrders& orders) {
  for (const auto& needle : _needles) orders.Keep(needle.Get());
}

void VenomBlaster::InitState(const BallVO& ballVO) {
  VenomCommon::InitState(ballVO);
  // Ends a swell left from before, so that its callback cannot burst the virus in its new state.
  StopAnim();
  _isExploding = false;
}

void VenomBlaster::Hitting(engine::Vec2 position, Bullet& bullet) {
  if (_isDie || GameGlobalData::IsDie) return;
  // The mark uses up one hit: it is cleared, and this call takes no hit points and shows no
  // effect.
  if (_ballVO.isLaserHit) {
    _ballVO.isLaserHit = false;
    return;
  }
  _hitCount -= Damage(bullet.atk());
  HitEff(bullet, position);
  if (_hitCount <= 0) {
    if (!_isDie) {
      SetTextZero();
      // At zero the virus does not die here; a blaster with DivideCount 1 stays on the field until
      // its swell ends.
      StartExplodeAnim();
    }
  } else {
    ShowSurvivedHit();
  }
}

void VenomBlaster::Pause() {
  VenomCommon::Pause();
  // The swell is a tween of its own, so it has to be halted here as well, or the blaster would
  // burst during the pause.
  if (_explodeAnim.IsActive()) _explodeAnim.Pause();
}

void VenomBlaster::Continue() {
  VenomCommon::Continue();
  if (_explodeAnim.IsActive()) _explodeAnim.Play();
}

void VenomBlaster::SetRotate() {
  StopSpin();
  // A DivideCount of 1 gives 90 degrees a second and 3 gives 30; the lower bound of 1 keeps a zero
  // from dividing.
  const float degreesPerSecond = 360 / (4.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1)));
  float way = 1;
  for (const auto* ring : {&Needle1, &Needle2}) {
    if (engine::GameObject* object = ring->Get()) SpinPart(object->transform(), way * degreesPerSecond);
    // Flipped even when a ring is absent, so the second ring turns the same way with or without
    // the first.
    way = -way;
  }
}

void VenomBlaster::OnDie() {
  VenomCommon::OnDie();
  // Taken off the field or swallowed mid-swell, it bursts no more; only a real death sets others off.
  StopAnim();
  if (_isDie) Explode();
}

void VenomBlaster::ChangeColor(engine::Color color) {
  VenomCommon::ChangeColor(color);
  for (const auto& needle : _needles) {
    if (engine::SpriteRenderer* sprite = needle.Get()) sprite->SetColor(color);
  }
}

void VenomBlaster::StartExplodeAnim() {
  // Further hits and neighbours' deaths can call this during the swell; the running one goes on
  // and is not restarted.
  if (_isExploding) return;
  StopAnim();
  if (_ballVO.DivideCount != 1) {
    ProcessDie();
    return;
  }
  // Fixes the centre for the tremble and the spot for the blast.
  _pos = transform().position();
  _isExploding = true;
  // A swelling blaster is neither swallowed nor grabbed: it must burst where it is.
  _isCanCopy = false;
  engine::TweenManager& tweens = world().tweens();
  engine::Sequence swell = tweens.CreateSequence(this);
  if (_parentTran) {
    swell.Append(tweens.Scale(*_parentTran, kSwellScale, kSwellSeconds).SetEase(engine::Ease::OutQuad).OnUpdate([this] {
      Vibrate();
    }));
  } else {
    // With no part to scale, the burst still comes after the same second, without the tremble.
    swell.AppendInterval(kSwellSeconds);
  }
  _explodeAnim = swell.AppendCallback([this] { Exploding(); });
}

void VenomBlaster::Exploding() {
  // Cleared before ProcessDie, so that a StopAnim reached from there does not kill the sequence
  // whose callback is still running.
  _explodeAnim = {};  // the swell ends with this call
  if (engine::Transform* layer = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE)) {
    if (engine::GameObject* blast = world().Instantiate(ResPath::BLASTER_EXPLO)) {
      if (auto* effect = blast->GetComponent<EffectBehaviour>()) {
        effect->SetParent(*layer);
      } else {
        blast->transform().SetParent(layer, false);
      }
      // Uses the stored centre, since the last tremble may have left the virus slightly off it.
      blast->transform().SetLocalPosition(_pos);
    }
  }
  ProcessDie();
}

void VenomBlaster::Explode() {
  if (_ballVO.DivideCount != 1) return;
  // One death looks at no more than 25 colliders on the virus layer, its own possibly among them.
  std::array<engine::Collider*, 25> found{};
  const int count = world().physics().OverlapCircle(transform().position().xy(), _explodeRadius,
                                                    1 << BattleLayers::Venom, std::span(found));
  // Gathered as weak references first: setting one off may destroy another, which the second loop
  // then passes over.
  std::vector<engine::Ref<VenomBlaster>> near;
  for (int i = 0; i < count; ++i) {
    auto* blaster = found[static_cast<size_t>(i)]->gameObject().GetComponent<VenomBlaster>();
    if (blaster && blaster != this) near.emplace_back(blaster);
  }
  for (const auto& ref : near) {
    if (VenomBlaster* blaster = ref.Get()) blaster->TryExplode();
  }
}

void VenomBlaster::TryExplode() {
  const float full = _ballVO.HitCount;
  // A full count of 0 gives a share of 0 and avoids the division.
  const float share = full > 0 ? std::clamp(_hitCount / full, 0.0f, 1.0f) : 0.0f;
  // Healthy neighbours stay out of the chain. With 3 of 12 hits left the share is 0.25, which
  // bursts if the threshold is at least that; a last hit or less always qualifies.
  if (!(share <= _threshold || _hitCount <= 1)) return;
  if (_isDie || GameGlobalData::IsDie) return;
  _hitCount = 0;
  StartExplodeAnim();
}

void VenomBlaster::StopAnim() {
  _explodeAnim.Kill();
  _explodeAnim = {};
}

void VenomBlaster::Vibrate() {
  if (_isPaused) return;
  const auto [x, y] = world().random().InsideUnitCircle();
  // Each offset starts from the stored centre rather than the current place, so the virus shakes
  // within 0.05 of it and never drifts away.
  transform().SetPosition(_pos + engine::Vec3{x, y, 0} * kTremble);
}

}  // namespace drovelGame
