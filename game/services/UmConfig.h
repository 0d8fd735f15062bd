/*
 * Holds the vocabulary of the tagged analytics events and builds the argument list that describes
 * the player's state. An event is one name plus a list of "key@value" strings: those with {0} are
 * patterns to be filled first, the others are complete and go out as they stand. A caller starts
 * from the list of SetCommonParam, appends the event's own arguments and can hand name and list to
 * UmSdk::OnEvent, which cuts each string at the split character it is given. The strings are the
 * reported data itself, so editing one changes what the analytics client receives.
 */
#pragma once

#include <string>
#include <vector>

namespace drovelGame {

// The tagged analytics events: their names, their arguments ("key@value"; {0} is filled with the
// value in decimal) and the player's common arguments that most of them start with.
class UmConfig {
 public:
  // Common arguments.
  static constexpr const char* GAME_COMMOND_PARAM_LvId = "lvId@{0}";
  // Three failures give "failedTimes@3", which splits at '@' into the key failedTimes and the
  // value 3.
  static constexpr const char* GAME_COMMOND_PARAM_FailedTimes = "failedTimes@{0}";
  // SetCommonParam fills this with the balance cut to whole coins and held in the int range.
  static constexpr const char* GAME_COMMOND_PARAM_CurGold = "curGold@{0}";
  // This level and the fire level below are neighbouring ints in SetCommonParam1, so swapped
  // arguments would still compile and report each level under the other's key.
  static constexpr const char* GAME_COMMOND_PARAM_SpeedLv = "speedLv@{0}";
  static constexpr const char* GAME_COMMOND_PARAM_FireLv = "fireLv@{0}";
  // Filled with text the caller has already formatted, where the other six common patterns take an
  // int.
  static constexpr const char* GAME_COMMOND_PARAM_TotalFireValue = "totalFireValue@{0}";
  static constexpr const char* GAME_COMMOND_PARAM_Life = "life@{0}";

  // Event names.
  static constexpr const char* GameBaseLoad = "GameBaseLoad";
  // UmSdk passes an event name on without filling or splitting it, so these names hold neither {0}
  // nor '@'.
  static constexpr const char* GameBaseLoadTime = "GameBaseLoadTime";
  static constexpr const char* GameBaseLoadSuc = "GameBaseLoadSuc";
  static constexpr const char* GameBaseBattle = "GameBaseBattle";
  static constexpr const char* StartBattle = "StartBattle";
  // One event name serves the different buttons; the Click_ argument sent with it says which one,
  // so a new button needs a new argument rather than a new event.
  static constexpr const char* Click = "Click";
  static constexpr const char* BattleSuc = "BattleSuc";
  static constexpr const char* BattleFailed = "BattleFailed";
  static constexpr const char* BattleRetry = "BattleRetry";
  static constexpr const char* Grownup = "Grownup";
  static constexpr const char* GrownupWeapon = "GrownupWeapon";
  static constexpr const char* ADSVideoReward = "ADSVideoReward";
  static constexpr const char* ADSVideoScreen = "ADSVideoScreen";
  static constexpr const char* GetADSFailed = "GetADSFailed";
  static constexpr const char* ADSVedioMaxWeapon = "ADSVedioMaxWeapon";
  static constexpr const char* GetOfflineGold = "GetOfflineGold";
  static constexpr const char* ADSCheck = "ADSCheck";

  // Start-up and the first home screen; "New" for a new player.
  static constexpr const char* GameBaseLoad_TypeNew = "type@新手启动游戏";
  // Has the same key as the constant above and another value, so a call picks one of the two;
  // sending both would give the key type twice.
  static constexpr const char* GameBaseLoad_Type = "type@启动游戏";
  static constexpr const char* GameBaseLoadTime_TypeNew = "type@新手第一次加载";
  static constexpr const char* GameBaseLoadTime_Type = "type@加载";
  static constexpr const char* GameBaseLoadSuc_TypeNew = "type@新手登录首页";
  static constexpr const char* GameBaseLoadSuc_Type = "type@登录首页";
  static constexpr const char* GameBaseBattle_TypeNew = "type@新手战斗";
  static constexpr const char* GameBaseBattle_Type = "type@战斗";

  // Clicks.
  static constexpr const char* Click_FireSpeedTab = "type@发射速度Tab";
  // The values are UTF-8 text. The byte of '@' cannot occur inside a multi-byte character, so a
  // bytewise search for it never cuts a character in two.
  static constexpr const char* Click_FireSpeedUpgrade = "type@发射速度升级按钮";
  static constexpr const char* Click_FirePowerTab = "type@火力Tab";
  static constexpr const char* Click_FirePowerUpgrade = "type@火力升级按钮";
  static constexpr const char* Click_LifeTab = "type@生命Tab";
  static constexpr const char* Click_Life = "type@点击生命按钮";
  static constexpr const char* Click_OfflineTab = "type@离线Tab";
  static constexpr const char* Click_Offline = "type@点击离线按钮";
  static constexpr const char* Click_Pause = "type@暂停按钮";
  static constexpr const char* Click_Replay = "type@重玩";
  static constexpr const char* Click_Revive = "type@复活";
  static constexpr const char* Click_ResultGold = "type@结算获取金币";
  static constexpr const char* Click_ResultVideoGold = "type@结算看视频获取金币";
  static constexpr const char* Click_LuckyDraw = "type@点击幸运大奖";
  static constexpr const char* Click_MainWeaponTab = "type@主武器Tab";
  static constexpr const char* Click_SideWeaponTab = "type@副武器Tab";
  static constexpr const char* Click_CoinOfflineTab = "type@金币离线Tab";
  static constexpr const char* Click_Share = "type@点击分享";
  static constexpr const char* Click_ShareSuccess = "type@成功分享分享";

  // Level results.
  static constexpr const char* BattleSuc_FailedTimes = "failedtimes@{0}";
  // Repeats the key of GAME_COMMOND_PARAM_LvId. UmSdk does not merge equal keys, so appending this
  // to the common arguments sends lvId twice, in list order.
  static constexpr const char* BattleSuc_LvId = "lvId@{0}";
  static constexpr const char* BattleFailed_Progress = "progress@{0}";
  static constexpr const char* BattleFailed_LvId = "lvId@{0}";
  // Has the same text as BattleFailed_Progress; in the reported data only the event name tells a
  // retry from a failure.
  static constexpr const char* BattleRetry_Progress = "progress@{0}";
  static constexpr const char* BattleRetry_LvId = "lvId@{0}";
  static constexpr const char* BattleRetry_UseItem = "useItem@{0}";

  // Upgrades; the coin row has its cost only.
  static constexpr const char* Grownup_FireSpeed = "type@射速";
  // An upgrade at level index 7 after 2 failures, costing 50 with 300 coins, fills this row as
  // "lvId@7", "failedTimes@2", "cost@50" and "curGold@300", next to the fixed type argument.
  static constexpr const char* Grownup_FireSpeed_LvId = "lvId@{0}";
  static constexpr const char* Grownup_FireSpeed_FailedTimes = "failedTimes@{0}";
  static constexpr const char* Grownup_FireSpeed_Cost = "cost@{0}";
  static constexpr const char* Grownup_FireSpeed_CurGold = "curGold@{0}";
  // The type value is what marks this row: its four patterns are the same text as those for fire
  // speed, so leaving it out would make the two upgrades look alike.
  static constexpr const char* Grownup_FirePower = "type@火力";
  static constexpr const char* Grownup_FirePower_LvId = "lvId@{0}";
  static constexpr const char* Grownup_FirePower_FailedTimes = "failedTimes@{0}";
  static constexpr const char* Grownup_FirePower_Cost = "cost@{0}";
  static constexpr const char* Grownup_FirePower_CurGold = "curGold@{0}";
  static constexpr const char* Grownup_Life = "type@生命";
  static constexpr const char* Grownup_Life_LvId = "lvId@{0}";
  static constexpr const char* Grownup_Life_FailedTimes = "failedTimes@{0}";
  static constexpr const char* Grownup_Life_Cost = "cost@{0}";
  static constexpr const char* Grownup_Life_CurGold = "curGold@{0}";
  static constexpr const char* Grownup_Offline = "type@离线";
  static constexpr const char* Grownup_Offline_LvId = "lvId@{0}";
  static constexpr const char* Grownup_Offline_FailedTimes = "failedTimes@{0}";
  static constexpr const char* Grownup_Offline_Cost = "cost@{0}";
  static constexpr const char* Grownup_Offline_CurGold = "curGold@{0}";
  static constexpr const char* Grownup_Gold = "type@金币";
  static constexpr const char* Grownup_Gold_Cost = "cost@{0}";
  // The weapon upgrades use the key id where the Grownup rows use lvId, so the two numbers stay
  // apart in the data.
  static constexpr const char* GrownupWeapon_Id = "id@{0}";
  // The same text as Grownup_FireSpeed: the event name GrownupWeapon and the id argument are what
  // set a weapon's upgrade apart.
  static constexpr const char* GrownupWeapon_FireSpeed = "type@射速";
  static constexpr const char* GrownupWeapon_FirePower = "type@火力";
  static constexpr const char* GrownupWeapon_Cost = "cost@{0}";

  // Rewarded videos watched, by reward.
  static constexpr const char* ADSVideoReward_FireSpeedUpgrade = "type@射速升级";
  static constexpr const char* ADSVideoReward_FirePowerUpgrade = "type@火力升级";
  // The plus sign and the digit are part of the value, not something to be filled in: the key is
  // type and the value is 生命+1.
  static constexpr const char* ADSVideoReward_Life = "type@生命+1";
  static constexpr const char* ADSVideoReward_OfflineUpgrade = "type@离线升级";
  static constexpr const char* ADSVideoReward_OfflineGold = "type@离线金币";
  // The same text as Click_Revive, sent under another event name: one counts a click, the other a
  // video reward.
  static constexpr const char* ADSVideoReward_Revive = "type@复活";
  static constexpr const char* ADSVideoReward_ResultGold = "type@结算界面获取金币";
  static constexpr const char* ADSVideoReward_WeaponSpeedUpgrade = "type@副武器射速升级";
  static constexpr const char* ADSVideoReward_WeaponFireUpgrade = "type@副武器火力升级";
  static constexpr const char* ADSVideoReward_GoldUpgrade = "type@金币系统升级";
  static constexpr const char* ADSVideoReward_MaxWeaponTrial = "type@满级试用";
  static constexpr const char* ADSVideoReward_LuckyDraw = "type@幸运抽奖";

  // Videos offered on a screen.
  static constexpr const char* ADSVideoScreen_LevelPassed = "type@关卡胜利";
  static constexpr const char* ADSVideoScreen_LevelFailed = "type@关卡失败后";
  static constexpr const char* ADSVideoScreen_LevelResult = "type@关卡结算后";
  static constexpr const char* ADSVideoScreen_Pause = "type@点击暂停";

  // The digit is fixed, so this string is complete; filling it would hand it back unchanged.
  static constexpr const char* GetADSFailed_Video = "type@1";
  static constexpr const char* GetADSFailed_Interstitial = "type@2";
  static constexpr const char* ADSVedioMaxWeapon_Id = "id@{0}";
  static constexpr const char* GetOfflineGold_Video = "video@{0}";
  // UmSdk cuts at the first split character only, so a path may itself contain '@': "path@a@b"
  // becomes the key path and the value a@b.
  static constexpr const char* ADSCheck_Path = "path@{0}";
  static constexpr const char* ADSCheck_Result = "result@{0}";

  // The player's common arguments from the store, which callers extend with their own.
  static std::vector<std::string> SetCommonParam();
  // The common arguments in order: level index (0-based), failures in a row, coins, main-gun
  // levels, the main gun's output text and hearts.
  static std::vector<std::string> SetCommonParam1(int lvId, int failedTimes, int curGold, int speedLv, int fireLv,
                                                  const std::string& totalFireValue, int life);
};

}  // namespace drovelGame
