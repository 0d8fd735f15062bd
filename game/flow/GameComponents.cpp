#include "game/flow/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/Weapon.h"
#include "game/battle/bullets/BoomerangBullet.h"
#include "game/battle/bullets/DefenseBullet.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/bullets/GreenBallBullet.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/battle/bullets/RockBombBullet.h"
#include "game/battle/bullets/RockBullet.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/battle/bullets/ThunderBombBullet.h"
#include "game/battle/bullets/ThunderBullet.h"
#include "game/battle/craft/Player.h"
#include "game/battle/effects/EffectBehaviour.h"
#include "game/battle/items/FloatDiamond.h"
#include "game/battle/items/FloatGold.h"
#include "game/battle/items/FloatProp.h"
#include "game/battle/items/ItemTest.h"
#include "game/battle/items/ItemBase.h"
#include "game/battle/venom/VenomBlaster.h"
#include "game/battle/venom/VenomCopy.h"
#include "game/battle/venom/VenomHealer.h"
#include "game/battle/venom/VenomObstacle.h"
#include "game/battle/venom/VenomRegenerationer.h"
#include "game/battle/venom/VenomScanner.h"
#include "game/battle/venom/VenomSlower.h"
#include "game/battle/venom/VenomSpawner.h"
#include "game/battle/venom/VenomSplasher.h"
#include "game/battle/venom/VenomSprinter.h"
#include "game/battle/venom/VenomTeamer.h"
#include "game/battle/venom/VenomTracker.h"
#include "game/widgets/AnimatorWidget.h"
#include "game/widgets/EmptyImage.h"
#include "game/widgets/LineSprite.h"
#include "game/widgets/MultiplySprite.h"
#include "game/widgets/ParticleSystemMask.h"
#include "game/widgets/ParticleSystemWidget.h"
#include "game/widgets/RawImageWidget.h"
#include "game/widgets/TextMesh.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameWiring.h"
#include "game/services/CallbackHandler.h"
#include "game/screens/CustomEventHandler.h"
#include "game/screens/UIItemIcon.h"
#include "game/screens/UnLockItem.h"
#include "game/screens/UIItemIconRenderer.h"
#include "game/screens/backdrop/UIBackgroundItem.h"
#include "game/services/UrlController.h"

namespace drovelGame {

void RegisterGameComponents() {
  // Templates bring the game's flow with them, so the subsystems are plugged in first.
  WireGame();
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Register<GameManager>("GameManager")
      .Field("urlController", &GameManager::urlController)
      .Field("isTest", &GameManager::isTest)
      .Field("withOutSDK", &GameManager::withOutSDK)
      .Field("testState", &GameManager::testState);
  registry.Register<UrlController>("UrlController");
  registry.Register<CallbackHandler>("CallbackHandler");
  registry.Register<Player>("Player")
      .Field("objFire", &Player::objFire)
      .Field("shooterOtherPosArry", &Player::shooterOtherPosArry)
      .Field("objDefaultWeapon", &Player::objDefaultWeapon)
      .Field("tranHead", &Player::tranHead)
      .Field("tranShield", &Player::tranShield)
      .Field("anim", &Player::anim)
      .Field("coinBulletCoin", &Player::coinBulletCoin)
      .Field("layerMask", &Player::layerMask);
  registry.Register<Weapon>("Weapon").Field("objFire", &Weapon::objFire);
  EffectBehaviour::Register(registry);
  ParticleSystemWidget::Register(registry);
  AnimatorWidget::Register(registry);
  LineSprite::Register(registry);
  MultiplySprite::Register(registry);
  RawImageWidget::Register(registry);
  ParticleSystemMask::Register(registry);
  EmptyImage::Register(registry);
  TextMesh::Register(registry);
  VenomCommon::Register<VenomCommon>(registry, "VenomCommon");
  VenomCommon::Register<VenomObstacle>(registry, "VenomObstacle");
  VenomScanner::Register(registry);
  VenomHealer::Register(registry);
  VenomRegenerationer::Register(registry);
  VenomSlower::Register(registry);
  VenomSprinter::Register(registry);
  VenomTracker::Register(registry);
  VenomSpawner::Register(registry);
  VenomSplasher::Register(registry);
  VenomCopy::Register(registry);
  VenomTeamer::Register(registry);
  VenomTeamerHand::Register(registry);
  VenomBlaster::Register(registry);
  VenomBlasterExplo::Register(registry);
  FloatGold::Register(registry);
  FloatDiamond::Register(registry);
  FloatProp::Register(registry);
  ItemTest::Register(registry);
  ItemBase::Register(registry);
  UIBackgroundItem::Register(registry);
  CustomEventHandler::Register(registry);
  UIItemIcon::Register(registry);
  UIItemIconRenderer::Register(registry);
  UnLockItem::Register(registry);
  BoomerangBullet::Register(registry);
  DefenseBullet::Register(registry);
  FireBallBullet::Register(registry);
  GreenBallBullet::Register(registry);
  LaserBullet::Register(registry);
  RockBombBullet::Register(registry);
  RockBullet::Register(registry);
  SmallBullet::Register(registry);
  ThunderBombBullet::Register(registry);
  ThunderBullet::Register(registry);
}

}  // namespace drovelGame
