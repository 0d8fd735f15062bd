/*
 * Stretches a sprite and a box collider from the muzzle to the field's top and plays the beam as
 * two chained tweens. SetSize starts the chain: ZoomIn leads to ZoomOut, which leads to Clean,
 * about 0.4 s in total.
 */
#include "game/battle/bullets/LaserBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace drovelGame {

void LaserBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<LaserBullet>("LaserBullet")
      .Field("bulletType", &LaserBullet::type)
      .Field("sprRenderer", &LaserBullet::sprRenderer)
      .Field("collider2d", &LaserBullet::collider2d);
}

void LaserBullet::SetSize(float wide) {
  // A muzzle above the top gives no beam rather than one pointing down.
  const float height = std::max(kFieldTop - transform().localPosition().y, 0.f);
  if (sprRenderer) {
    engine::Transform& sprite = sprRenderer->transform();
    // Sets the x scale to 0, so that ZoomIn has a width to open from.
    sprite.SetLocalScale(_origin);
    sprRenderer->SetSize({wide, height});
    // The sprite is drawn around its centre; the beam starts at the muzzle.
    sprite.SetLocalPosition({0, height / 2, 0});
  }
  if (collider2d) {
    // The collider is 0.5 narrower than the beam, 0.25 on each side; a beam of 0.4 gets width 0,
    // not a negative one.
    collider2d->SetSize({std::max(wide - kColliderInset, 0.f), height});
    collider2d->SetOffset({0, height / 2});
  }
  ZoomIn();
}

void LaserBullet::ZoomIn() {
  if (!sprRenderer) return;
  world().tweens().ScaleX(sprRenderer->transform(), 1, _zoomInTime).OnComplete([this] { ZoomOut(); });
}

void LaserBullet::ZoomOut() {
  if (!sprRenderer) return;
  world().tweens().ScaleX(sprRenderer->transform(), 0, _zoomOutTime).OnComplete([this] { Clean(); });
}

void LaserBullet::OnStart() {
  if (collider2d) collider2d->SetEnabled(false);
}

void LaserBullet::Clean() {
  // Stops a zoom still running when the beam ends early, so it does not go on scaling the sprite.
  if (sprRenderer) world().tweens().Kill(sprRenderer->transform());
  Bullet::Clean();
}

}  // namespace drovelGame
