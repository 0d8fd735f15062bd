/*
 * Flies coins by burst or along a curve and settles them in Clean, which every flight ends with.
 * The SetInit overload chosen before the flight decides whether landing pays. The spin animation
 * is enabled when a flight starts and disabled on landing.
 */
#include "game/battle/items/FloatGold.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"

namespace drovelGame {

namespace {

constexpr float kBurstRadius = 2;
constexpr float kBurstSeconds = 0.25f;

}  // namespace

void FloatGold::Register(engine::ComponentRegistry& registry) {
  registry.Register<FloatGold>("FloatGold").Field("anim", &FloatGold::anim);
}

void FloatGold::Awake() { AwakeInit(); }

// Clears the flag because a pooled coin may have been a paying one before; `_count` keeps its old
// value, which is then ignored.
void FloatGold::SetInit() {
  FloatCoin::SetInit();
  _isAddCoin = false;
}

void FloatGold::SetInit(int count) {
  FloatCoin::SetInit();
  _count = count;
  _isAddCoin = true;
}

void FloatGold::Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
                       float preMoveDuration) {
  (void)distance;
  SetAnimPlaying(true);
  FlyTo(pos, angle, target, preMoveCircleRadius, preMoveDuration);
}

void FloatGold::Moving(engine::Vec2 pos, float angle, float distance) {
  Moving(pos, angle, distance, GameGlobalData::CoinRecoverPos, kBurstRadius, kBurstSeconds);
}

// Takes a fixed time whatever the length of the curve, unlike the burst flight, whose second leg
// has a fixed speed.
void FloatGold::Moving(engine::Vec2 pos, float duration, const std::vector<engine::Vec3>& path) {
  transform().SetLocalPosition({pos.x, pos.y, 0});
  SetAnimPlaying(true);
  world().tweens().LocalPath(transform(), path, duration, 10).OnComplete([this] { Clean(); });
}

// Crediting hangs on Clean itself, not on reaching the target, so a battle coin freed in
// mid-flight pays as well.
void FloatGold::Clean() {
  ApplicationFacade::Instance().SendNotification(Mediators::VIEW_GET_COIN_ANI);
  if (_isAddCoin) {
    // Cleared first: a second landing of the same flight must not pay twice.
    _isAddCoin = false;
    AudioManager::Instance().PlaySpeciSound(ResPath::SOUND_COIN);
    GameGlobalData::AddCurGetCoin(static_cast<float>(_count));
  }
  SetAnimPlaying(false);
  // Comes last, as it stops the tweens, marks the coin free and parks it.
  FloatCoin::Clean();
}

void FloatGold::SetAnimPlaying(bool playing) {
  // A template without an animation still flies, only without the spin.
  if (engine::Animation* spin = anim.Get()) spin->SetEnabled(playing);
}

}  // namespace drovelGame
