/*
 * Gives the engine's registry the name and the settable fields of each component type, so that a
 * template can create a component by name and fill in its members. The game's subsystems are wired
 * first, then the types are entered one after another with no conditions, so the same set exists
 * on every platform and in test runs. Some types have their fields spelled out here; the rest
 * bring a static Register function that receives the same registry. A new component type needs a
 * line here before templates can refer to it.
 */
#include "game/flow/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/Weapon.h"
#include "game/battle/weapons/DefenseWeapon.h"
#include "game/battle/weapons/FireBallWeapon.h"
#include "game/battle/weapons/FollowRocketWeapon.h"
#include "game/battle/weapons/GreenBallWeapon.h"
#include "game/battle/weapons/LaserWeapon.h"
#include "game/battle/weapons/ThunderWeapon.h"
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
#include "game/battle/items/ItemCoinBullet.h"
#include "game/battle/items/ItemEnhanceBulletDamage.h"
#include "game/battle/items/ItemEnhanceVenom.h"
#include "game/battle/items/ItemFastFireRate.h"
#include "game/battle/items/ItemSlowPlayer.h"
#include "game/battle/items/ItemTest.h"
#include "game/battle/items/ItemWeakenVenom.h"
#include "game/battle/items/ItemWingman.h"
#include "game/battle/ItemExpandVenom.h"
#include "game/battle/Wingman.h"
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
#include "game/screens/UIShopDiamond.h"
#include "game/screens/UITaskItem.h"
#include "game/screens/UIWeaponItem.h"
#include "game/screens/UnLockItem.h"
#include "game/screens/LevelItemComponent.h"
#include "game/screens/LevelView.h"
#include "game/screens/LevelViewComponent.h"
#include "game/screens/backdrop/LevelBackGroundComponent.h"
#include "game/screens/UIItemIconRenderer.h"
#include "game/screens/backdrop/UIBackgroundItem.h"
#include "game/services/UrlController.h"

namespace drovelGame {

void RegisterGameComponents() {
  // Templates bring the game's flow with them, so the subsystems are plugged in first.
  WireGame();
  // One registry instance is shared by all the calls below, both the direct ones and those made
  // inside each type's own Register function.
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  // Each Field call pairs the key used in templates with a pointer to the member. The key is plain
  // text, so renaming a member breaks the build here, but changing a key only shows when a
  // template still uses the old one. GameManager::Awake reads these four members, so a template
  // that sets isTest to true ends up opening the debug screen.
  registry.Register<GameManager>("GameManager")
      .Field("urlController", &GameManager::urlController)
      .Field("isTest", &GameManager::isTest)
      .Field("withOutSDK", &GameManager::withOutSDK)
      .Field("testState", &GameManager::testState);
  // GameManager's urlController field refers to a component of this type, so a scene that fills
  // that reference needs this entry as well as the one above.
  registry.Register<UrlController>("UrlController");
  registry.Register<CallbackHandler>("CallbackHandler");
  // Members missing from this list cannot be set through this registration; they keep the values
  // the class gives them. That is worth checking first when a value in a template seems to have no
  // effect on the craft.
  registry.Register<Player>("Player")
      .Field("objFire", &Player::objFire)
      .Field("shooterOtherPosArry", &Player::shooterOtherPosArry)
      .Field("objDefaultWeapon", &Player::objDefaultWeapon)
      .Field("tranHead", &Player::tranHead)
      .Field("tranShield", &Player::tranShield)
      .Field("anim", &Player::anim)
      .Field("coinBulletCoin", &Player::coinBulletCoin)
      .Field("layerMask", &Player::layerMask);
  // The plain Weapon is a type of its own that a template can name, next to the special weapons
  // that follow.
  registry.Register<Weapon>("Weapon").Field("objFire", &Weapon::objFire);
  // Each weapon entry lists objFire itself, along with the fields special to that weapon. A new
  // weapon entry should do the same, not count on the Weapon line above.
  registry.Register<GreenBallWeapon>("GreenBallWeapon")
      .Field("objFire", &GreenBallWeapon::objFire)
      .Field("tranBullet", &GreenBallWeapon::tranBullet);
  registry.Register<FireBallWeapon>("FireBallWeapon").Field("objFire", &FireBallWeapon::objFire);
  registry.Register<DefenseWeapon>("DefenseWeapon")
      .Field("objFire", &DefenseWeapon::objFire)
      .Field("sprBullet", &DefenseWeapon::sprBullet);
  registry.Register<FollowRocketWeapon>("FollowRocketWeapon")
      .Field("objFire", &FollowRocketWeapon::objFire)
      .Field("ObjRocket", &FollowRocketWeapon::ObjRocket);
  registry.Register<ThunderWeapon>("ThunderWeapon")
      .Field("objFire", &ThunderWeapon::objFire)
      .Field("anim", &ThunderWeapon::anim);
  // The longest list among the weapons: four members are bound by key, and a fifth added to the
  // class would stay out of templates until it is chained here.
  registry.Register<LaserWeapon>("LaserWeapon")
      .Field("objFire", &LaserWeapon::objFire)
      .Field("anim", &LaserWeapon::anim)
      .Field("shooterThunder", &LaserWeapon::shooterThunder)
      .Field("point", &LaserWeapon::point);
  // From here on the types register themselves. Their names and fields are kept beside the class,
  // so a new field is added there and this list changes only when a type comes or goes.
  EffectBehaviour::Register(registry);
  ParticleSystemWidget::Register(registry);
  AnimatorWidget::Register(registry);
  LineSprite::Register(registry);
  MultiplySprite::Register(registry);
  RawImageWidget::Register(registry);
  ParticleSystemMask::Register(registry);
  EmptyImage::Register(registry);
  TextMesh::Register(registry);
  UIShopDiamond::Register(registry);
  // Two types share one template function, which takes the type as its argument and the template
  // name as text. The type and the text have to be changed together: a mismatch still compiles and
  // would enter one class under the other's name.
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
  // The hand is entered apart from VenomTeamer, as the Explo type below is from VenomBlaster. Each
  // is a component in its own right and needs its own line.
  VenomTeamerHand::Register(registry);
  VenomBlaster::Register(registry);
  VenomBlasterExplo::Register(registry);
  FloatGold::Register(registry);
  FloatDiamond::Register(registry);
  FloatProp::Register(registry);
  // Entered without looking at any test flag, so its name is known in ordinary runs too.
  ItemTest::Register(registry);
  ItemWeakenVenom::Register(registry);
  ItemFastFireRate::Register(registry);
  ItemEnhanceBulletDamage::Register(registry);
  ItemCoinBullet::Register(registry);
  ItemSlowPlayer::Register(registry);
  ItemEnhanceVenom::Register(registry);
  ItemExpandVenom::Register(registry);
  ItemWingman::Register(registry);
  Wingman::Register(registry);
  UIBackgroundItem::Register(registry);
  CustomEventHandler::Register(registry);
  UIItemIcon::Register(registry);
  UITaskItem::Register(registry);
  UIWeaponItem::Register(registry);
  UIItemIconRenderer::Register(registry);
  UnLockItem::Register(registry);
  // The level screen's parts are components and belong here. LevelView itself is a view, which
  // GameManager creates through MakeView and registers with the UIViewManager.
  LevelNewItemComponent::Register(registry);
  LevelViewComponent::Register(registry);
  LevelItemComponent::Register(registry);
  LevelUnLockComponent::Register(registry);
  LevelBackGroundComponent::Register(registry);
  // Bullets have entries separate from the weapons above: ThunderWeapon has one line there, while
  // ThunderBullet and ThunderBombBullet each have one here.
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
