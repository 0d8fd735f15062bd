/*
 * Drives the main gun's bullet with tweens: Fly moves it to its place in the row and then
 * vertically to its end height. SetPropter stores the attack and picks the sprite from the shared
 * game state. The bullet ends through Clean, either when the flight completes or at its first hit.
 */
#include "game/battle/bullets/SmallBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/tween/TweenManager.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/core/AudioManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ResPath.h"

namespace drovelGame {

void SmallBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<SmallBullet>("SmallBullet")
      .Field("bulletType", &SmallBullet::type)
      .Field("NormalStateSp", &SmallBullet::NormalStateSp)
      .Field("EnhancedStateSp", &SmallBullet::EnhancedStateSp)
      .Field("CoinBulletStateSp", &SmallBullet::CoinBulletStateSp)
      .Field("EnhancedCoinBulletStateSp", &SmallBullet::EnhancedCoinBulletStateSp);
}

void SmallBullet::Awake() {
  AwakeInit();
  type = BulletType::SmallBullet;
  // Uses the first renderer; with none the pointer stays null and SetPropter skips the sprite.
  _renderer = _renderers.empty() ? nullptr : _renderers.front();
  _wide = SpriteWidth(_renderer.Get());
  isDirty = false;
}

void SmallBullet::SetPropter(float atk) {
  using GD = GameGlobalData;
  _atk = atk;
  // Either the global flag or the booster's flag is enough, and missing booster data counts as not
  // enhanced. With the coin flag this gives four cases: enhanced and coin together take
  // EnhancedCoinBulletStateSp, neither takes NormalStateSp.
  const bool enhanced =
      GD::IsPlayerBulletEnhanced || (GD::BattleItemData && GD::BattleItemData->BattleIsPlayerBulletEnhanced);
  const bool coin = GD::IsPlayerCoinBullet;
  const engine::SpritePtr& sprite =
      enhanced ? (coin ? EnhancedCoinBulletStateSp : EnhancedStateSp) : (coin ? CoinBulletStateSp : NormalStateSp);
  if (_renderer && sprite) _renderer->SetSprite(sprite);
}

void SmallBullet::Fly(engine::Vec3 rowPos, float rowSeconds, float endY, float flightSeconds) {
  engine::TweenManager& tweens = world().tweens();
  tweens.CreateSequence(this)
      .Append(tweens.Move(transform(), rowPos, rowSeconds))
      .Append(tweens.MoveY(transform(), endY, flightSeconds))
      .OnComplete([this] { Clean(); });
}

void SmallBullet::OnTriggerLogic(float ballValue) {
  (void)ballValue;
  Clean();
}

void SmallBullet::Clean() {
  // The sequence belongs to this object, while its moves act on the transform, so both are killed.
  // A move left running would carry the bullet on after a hit.
  world().tweens().Kill(this);
  world().tweens().Kill(transform());
  Bullet::Clean();
}

void SmallBullet::PlaySound() { AudioManager::Instance().PlaySpeciSound(ResPath::SOUND_MAIN_HIT, true); }

}  // namespace drovelGame
