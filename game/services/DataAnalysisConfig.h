/*
 * Supplies the fixed texts that tell map events apart by path, as compile-time constants in three
 * groups with no state or functions. Renaming a constant touches only C++ code, while editing a
 * quoted text changes the value that its users pass on.
 */
#pragma once

namespace drovelGame {

// The path texts of the map events: which reward video was watched, where coins came from and
// what they were spent on.
class DataAnalysisConfig {
 public:
  // Rewarded videos.
  static constexpr const char* VEDIO_TYPE_FAILED = "failed";
  static constexpr const char* VEDIO_TYPE_SUC = "suc";
  static constexpr const char* VEDIO_TYPE_RETRY = "retry";
  static constexpr const char* VEDIO_TYPE_GETGOLD = "getgold";
  static constexpr const char* VEDIO_TYPE_MAXWEAPON = "maxweapon";
  static constexpr const char* VEDIO_TYPE_OFFLINE_GOLD = "offlinegold";
  // This text has a capital R where its neighbours are all lower case, and text comparison is
  // case-sensitive.
  static constexpr const char* VEDIO_TYPE_LUCKY_REWARD = "luckyReward";
  static constexpr const char* VEDIO_TYPE_OFFLINE_DIAMOND = "offlinediamond";
  static constexpr const char* VEDIO_TYPE_RESULT_DIAMOND = "resultdiamond";
  // The two main-level texts contain underscores, unlike "weaponlevelup1" or "goldup1", so a text
  // cannot be derived from a pattern.
  static constexpr const char* VEDIO_TYPE_LEVELUP_MAIN1 = "levelup_main_1";
  static constexpr const char* VEDIO_TYPE_LEVELUP_MAIN2 = "levelup_main_2";
  static constexpr const char* VEDIO_TYPE_WEAPONLEVELUP1 = "weaponlevelup1";
  static constexpr const char* VEDIO_TYPE_WEAPONLEVELUP2 = "weaponlevelup2";
  static constexpr const char* VEDIO_TYPE_GOLDUP1 = "goldup1";
  static constexpr const char* VEDIO_TYPE_GOLDUP2 = "goldup2";
  static constexpr const char* VEDIO_TYPE_TASK_GOLD = "taskgold";
  static constexpr const char* VEDIO_TYPE_SHOP_BUY_DIAMOND = "shopbuydiamond";

  // Coins earned.
  static constexpr const char* GOLD_TYPE_RESULT = "result";
  // The X is upper case here and in "resultX6".
  static constexpr const char* GOLD_TYPE_RESULTX3 = "resultX3";
  static constexpr const char* GOLD_TYPE_RESULTX6 = "resultX6";
  static constexpr const char* GOLD_TYPE_LUCKY = "lucky";
  static constexpr const char* GOLD_TYPE_OFFLINE = "offline";

  // Coins spent on upgrades.
  static constexpr const char* GOLDCOST_TYPE_MAIN_Speed = "mainspeed";
  static constexpr const char* GOLDCOST_TYPE_MAIN_Fire = "mainfire";
  static constexpr const char* GOLDCOST_TYPE_WEAPON_Speed = "weaponspeed";
  static constexpr const char* GOLDCOST_TYPE_WEAPON_Fire = "weaponfire";
  // Differs from the video texts "goldup1" and "goldup2": this one stands for coins spent, not for
  // a watched video.
  static constexpr const char* GOLDCOST_TYPE_Gold = "goldup";
  static constexpr const char* GOLDCOST_TYPE_Offline = "offlineup";
};

}  // namespace drovelGame
