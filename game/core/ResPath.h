/*
 * Gathers resource paths and sound names as compile-time C strings. Entries come in three forms:
 * whole paths, names to be joined to a root that ends in a slash, and texts that a caller must
 * complete, such as WEAPON and BACKGROUND_ITEM. As constexpr static members they are implicitly
 * inline, so many source files can include the header without duplicate definitions. Comparing two
 * of them with == compares addresses, not text.
 */
#pragma once

#include <array>

namespace drovelGame {

// Resource paths of the play-field templates, effects, atlases, sounds and screen templates.
// Paths are case-sensitive and spelled as the assets are named.
struct ResPath {
  // Pickups and fly-ins.
  static constexpr const char* FLOATCOIN = "GameObject/Item/FloatCoin";
  // The three Float entries are not in ITEM_LIST, so a pickup kind never leads to them.
  static constexpr const char* FLOATDIAMOND = "GameObject/Item/FloatDiamond";
  static constexpr const char* FLOATPROP = "GameObject/Item/FloatProp";
  // ITEM_LIST starts at kind 1, so kind k sits at index k - 1: kind 4 is ITEM_LIST[3],
  // ITEM_COIN_BULLET. These constants must stay above the list, because the initializer of a
  // static member can use only names already declared in the class.
  static constexpr const char* ITEM_WEAKEN_VENOM = "GameObject/Item/ItemWeakenVenom";
  static constexpr const char* ITEM_FAST_FIRE_RATE = "GameObject/Item/ItemFastFireRate";
  static constexpr const char* ITEM_ENHANCED_BULLET_DAMAGE = "GameObject/Item/ItemEnhancedBulletDamage";
  static constexpr const char* ITEM_COIN_BULLET = "GameObject/Item/ItemCoinBullet";
  static constexpr const char* ITEM_SLOW_PLAYER = "GameObject/Item/ItemSlowPlayer";
  static constexpr const char* ITEM_ENHANCE_VENOM = "GameObject/Item/ItemEnhanceVenom";
  static constexpr const char* ITEM_EXPAND_VENOM = "GameObject/Item/ItemExpandVenom";
  // The last entry of ITEM_LIST, kind 8 at index 7. A further kind needs its constant, its place
  // in the list and a larger array size; a size raised without an entry would compile and leave a
  // null pointer at the end.
  static constexpr const char* ITEM_WINGMAN = "GameObject/Item/ItemWingman";
  // In the order of the pickup kinds from WeakenVenom (1) on.
  static constexpr std::array<const char*, 8> ITEM_LIST{
      ITEM_WEAKEN_VENOM, ITEM_FAST_FIRE_RATE, ITEM_ENHANCED_BULLET_DAMAGE, ITEM_COIN_BULLET,
      ITEM_SLOW_PLAYER,  ITEM_ENHANCE_VENOM,  ITEM_EXPAND_VENOM,           ITEM_WINGMAN};

  // Viruses.
  static constexpr const char* BARRIER = "Ball";
  // From here to VENOM_COPY each entry is a whole path with its folder, while BARRIER above is a
  // bare name. Code that adds or strips the folder cannot treat them alike.
  static constexpr const char* VENOM_0 = "GameObject/Venom/Venom0";
  static constexpr const char* VENOM_HEALER = "GameObject/Venom/VenomHealer";
  static constexpr const char* VENOM_SLOWER = "GameObject/Venom/VenomSlower";
  static constexpr const char* VENOM_SPAWNER = "GameObject/Venom/VenomSpawner";
  static constexpr const char* VENOM_TRACKER = "GameObject/Venom/VenomTracker";
  static constexpr const char* VENOM_REGENERATIONER = "GameObject/Venom/VenomRegenerationer";
  static constexpr const char* VENOM_SPLASHER = "GameObject/Venom/VenomSplasher";
  static constexpr const char* VENOM_SPRINTER = "GameObject/Venom/VenomSprinter";
  static constexpr const char* VENOM_BLASTER = "GameObject/Venom/VenomBlaster";
  static constexpr const char* VENOM_OBSTACLE = "GameObject/Venom/VenomObstacle";
  static constexpr const char* VENOM_TEAMER = "GameObject/Venom/VenomTeamer";
  static constexpr const char* VENOM_COPY = "GameObject/Venom/VenomCopy";

  // Craft. PLAYER_VIP is the craft template in use; WEAPON takes the weapon number as {0}.
  static constexpr const char* PLAYER = "GameObject/Player/player_plane";
  static constexpr const char* PLAYER_VIP = "GameObject/Player/player_plane_2";
  static constexpr const char* SHIELD = "GameObject/Player/player_shield";
  // Weapon number 2 gives "GameObject/Player/player_weapon_2". Until {0} is replaced, the text
  // names no single weapon.
  static constexpr const char* WEAPON = "GameObject/Player/player_weapon_{0}";
  static constexpr const char* WINGMAN = "GameObject/Player/player_wingman";

  // Atlases.
  static constexpr const char* WEAPONATLAS = "GameAtlas/WeaponAtlas";
  static constexpr const char* MAINATLAS = "GameAtlas/MainAtlas";
  static constexpr const char* UI_ICON_ATLAS = "GameAtlas/BattleItemUIIconAtlas";
  // Asset numbers start at 1 and indexes at 0, so background_1 is BACKGROUNDS[0] and background_7
  // is BACKGROUNDS[6].
  static constexpr std::array<const char*, 7> BACKGROUNDS{
      "GameAtlas/background_1", "GameAtlas/background_2", "GameAtlas/background_3", "GameAtlas/background_4",
      "GameAtlas/background_5", "GameAtlas/background_6", "GameAtlas/background_7"};
  // Only the front of a path: it ends in an underscore, and the caller appends the rest.
  static constexpr const char* BACKGROUND_ITEM = "GameUI/BackgroundView/ui_bg_";

  // Sounds.
  static constexpr const char* BGM_MIAN = "bgm_1";
  // Sounds are bare names with no folder, unlike the templates and atlases.
  static constexpr const char* SOUND_COIN = "coin";
  static constexpr const char* SOUND_DIE = "die";
  static constexpr const char* SOUND_LEVELGRADE = "levelGrade";
  static constexpr const char* SOUND_WIN = "win";
  static constexpr const char* SOUND_MAIN_HIT = "hit";
  static constexpr const char* SOUND_WEAPON_1 = "fu1";
  static constexpr const char* SOUND_WEAPON_2 = "fu2";
  static constexpr const char* SOUND_WEAPON_3 = "fu3";
  static constexpr const char* SOUND_WEAPON_4 = "fu4";
  static constexpr const char* SOUND_WEAPON_5 = "fu5";
  // Five separate constants rather than an array, so picking one by number needs a mapping in the
  // caller.
  static constexpr const char* SOUND_VENOM_DIE_1 = "bd1";
  static constexpr const char* SOUND_VENOM_DIE_2 = "bd2";
  static constexpr const char* SOUND_VENOM_DIE_3 = "bd3";
  static constexpr const char* SOUND_VENOM_DIE_4 = "bd4";
  static constexpr const char* SOUND_VENOM_DIE_5 = "bd5";
  static constexpr const char* SOUND_BOSS_TIPS = "boss";

  // Effects: each name is loaded under the root before it.
  static constexpr const char* VENOM_BOMB_EFFECT_ROOT = "GameEffect/Venom/Bomb/";
  // The root already ends in a slash, so joining gives "GameEffect/Venom/Bomb/eff_venom_bomb" with
  // no separator added. Two C strings cannot be joined with +; one side has to be a std::string
  // first.
  static constexpr const char* VENOM_BOMB_EFFECT = "eff_venom_bomb";
  static constexpr const char* BOMB_EFFECT_CHIP = "eff_venom_bomb_chip";
  static constexpr const char* BOMB_EFFECT_LIGHT = "eff_venom_bomb_light";
  static constexpr const char* PLAYER_EFFECT_UPGRADE_ROOT = "GameEffect/Player/UpGrade/";
  // The spelling "upgarde" is part of the asset's name; changing it here alone would break the
  // lookup.
  static constexpr const char* PLAYER_EFFECT_UPGRADE = "eff_player_upgarde";
  static constexpr const char* PLAYER_EFFECT_DIE_ROOT = "GameEffect/Player/Die/";
  static constexpr const char* PLAYER_EFFECT_DIE_SMOKE = "eff_player_die_smoke";
  // A whole path; no root goes before it.
  static constexpr const char* ImpactWave = "GameEffect/revive";
  static constexpr const char* HIT_EFFECT_ROOT = "GameEffect/HitEffect/";
  static constexpr const char* HIT_EFFECT_0 = "eff_player_main1_hit";
  // The constant's number is not the weapon number in the asset name: HIT_EFFECT_1 names weapon2,
  // HIT_EFFECT_4 names weapon5, and HIT_EFFECT_5 wraps round to weapon1. HIT_EFFECT_0 names the
  // main gun's hit.
  static constexpr const char* HIT_EFFECT_1 = "eff_player_weapon2_hit";
  static constexpr const char* HIT_EFFECT_2 = "eff_player_weapon3_hit";
  static constexpr const char* HIT_EFFECT_3 = "eff_player_weapon4_hit";
  static constexpr const char* HIT_EFFECT_4 = "eff_player_weapon5_hit";
  static constexpr const char* HIT_EFFECT_5 = "eff_player_weapon1_hit";
  // Complete as it stands, so it must not be joined to HIT_EFFECT_ROOT.
  static constexpr const char* BLASTER_EXPLO = "GameEffect/BlasterExplo";

  // Bullets.
  static constexpr const char* BULLET_SMALL = "GameObject/Bullet/bullet_main1";
  static constexpr const char* BULLET_SMALL_ENHANCED = "GameObject/Bullet/bullet_main2";
  // From here to BULLET_DEFENSE the assets are numbered 1 to 7 in the order of declaration.
  static constexpr const char* BULLET_GREEN_BALL = "GameObject/Bullet/bullet_weapon1";
  static constexpr const char* BULLET_FIRE_BULLET = "GameObject/Bullet/bullet_weapon2";
  static constexpr const char* BULLET_LASER = "GameObject/Bullet/bullet_weapon3";
  static constexpr const char* BULLET_ROCKET = "GameObject/Bullet/bullet_weapon4";
  static constexpr const char* BULLET_THUNDER = "GameObject/Bullet/bullet_weapon5";
  static constexpr const char* BULLET_BOOMERANG = "GameObject/Bullet/bullet_weapon6";
  static constexpr const char* BULLET_DEFENSE = "GameObject/Bullet/bullet_weapon7";
  // The path of BULLET_ROCKET with "_bomb" added; BULLET_THUNDER_NET extends BULLET_THUNDER in the
  // same way. Each is its own literal, so renaming the base asset does not carry over.
  static constexpr const char* BULLET_ROCKET_BOMB = "GameObject/Bullet/bullet_weapon4_bomb";
  static constexpr const char* BULLET_THUNDER_NET = "GameObject/Bullet/bullet_weapon5_bomb";

  // Screen templates; the views name the same paths themselves.
  static constexpr const char* BALLTE_VIEW = "GameUI/BattleView/ui_battleview";
  // A part of a screen, named after the screen's own path with a suffix, as are UI_WEAPON_ITEM,
  // UI_TASK_ITEM and PROPSHOP_VIEW_ITEM.
  static constexpr const char* UI_ITEM_ICON = "GameUI/BattleView/ui_battleview_itemicon";
  static constexpr const char* MAIN_VIEW = "GameUI/MainView/ui_mainview";
  static constexpr const char* RESULT_VIEW = "GameUI/ResultView/ui_resultview";
  static constexpr const char* BACKGROUND_VIEW = "GameUI/BackgroundView/ui_backgroundview";
  static constexpr const char* OLDBACKGROUND_VIEW = "GameUI/BackgroundView/ui_oldbackgroundview";
  static constexpr const char* PROPERTY_VIEW = "GameUI/PropertyView/ui_propertyview";
  static constexpr const char* UI_WEAPON_ITEM = "GameUI/PropertyView/ui_propertyview_item_weapon";
  static constexpr const char* GRADE_VIEW = "GameUI/GradeView/ui_gradeview";
  static constexpr const char* DIALOG_VIEW = "GameUI/DialogView/ui_dialogview";
  static constexpr const char* TUTORIAL_VIEW = "GameUI/TutorialView/ui_tutorialview";
  static constexpr const char* SLOTS_VIEW = "GameUI/SlotsView/ui_slotsview";
  static constexpr const char* TEST_VIEW = "GameUI/TestView/ui_testview";
  static constexpr const char* TASK_VIEW = "GameUI/DailyTask/ui_dailytaskview";
  static constexpr const char* UI_TASK_ITEM = "GameUI/DailyTask/ui_dailytaskview_item_task";
  static constexpr const char* TIP_VIEW = "GameUI/TipView/ui_tipview";
  static constexpr const char* SHOP_VIEW = "GameUI/ShopView/ui_shopview";
  // The capital V in "ui_conversionView" differs from the other screen names and matters, since
  // paths are case-sensitive.
  static constexpr const char* CONVERSION_VIEW = "GameUI/ConversionView/ui_conversionView";
  static constexpr const char* VIP_VIEW = "GameUI/VIPView/ui_vipview";
  static constexpr const char* LUCKYDRAWBOX_VIEW = "GameUI/LuckyDrawBox/ui_luckydrawboxview";
  static constexpr const char* PROPSHOP_VIEW = "GameUI/PropShopView/ui_propshopview";
  static constexpr const char* PROPSHOP_VIEW_ITEM = "GameUI/PropShopView/ui_propshopview_item";
};

}  // namespace drovelGame
