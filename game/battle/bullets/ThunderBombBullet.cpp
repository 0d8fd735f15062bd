/*
 * Carries a net through its short life: SetProperty loads its attack and size and starts its
 * animation, the first touch spends the attack, and a "Clean" message retires it unless it is
 * already dirty.
 */
#include "game/battle/bullets/ThunderBombBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace drovelGame {

void ThunderBombBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<ThunderBombBullet>("ThunderBombBullet")
      .Field("bulletType", &ThunderBombBullet::type)
      .Field("range", &ThunderBombBullet::range)
      .Field("anim", &ThunderBombBullet::anim);
}

void ThunderBombBullet::Awake() {
  AwakeInit();
  RegisterMessage("Clean", [this](const std::string&) {
    if (!isDirty) Clean();
  });
}

void ThunderBombBullet::SetProperty(float atk, float scale) {
  _atk = atk;
  if (transform().localScale().x != scale) transform().SetLocalScale({scale, scale, scale});
  if (anim) anim->Play(NAME);
}

void ThunderBombBullet::OnTriggerLogic(float ballValue) {
  (void)ballValue;
  // The net stays out with zero attack, so later touches deal none until SetProperty loads it
  // again.
  _atk = 0;
}

}  // namespace drovelGame
