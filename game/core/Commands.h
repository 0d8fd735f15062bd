/*
 * Gives the notification names as compile-time text constants, so that sender and binding can
 * share one spelling. A static constexpr member is implicitly inline, so the header can be
 * included in many files without a separate definition. The struct holds no state; it only groups
 * the names by the command that handles them.
 */
#pragma once

namespace drovelGame {

// Notification names bound to commands by ApplicationFacade.
struct Commands {
  // Game flow (GameCommand).
  static constexpr const char* GAME_MAIN = "GAME_MAIN";
  static constexpr const char* GAME_START = "GAME_START";
  static constexpr const char* GAME_PASS = "GAME_PASS";
  static constexpr const char* GAME_FAIL = "GAME_FAIL";
  static constexpr const char* GAME_CONTINUE = "GAME_CONTINUE";
  static constexpr const char* GAME_RESULT = "GAME_RESULT";
  static constexpr const char* GAME_AD_UPGRADE = "GAME_AD_UPGRADE";
  // Upgrades (PropertyCommand).
  static constexpr const char* MAIN_PORPERTY_UPGRADE = "MAIN_PORPERTY_UPGRADE";
  static constexpr const char* WEAPON_PORPERTY_UPGRADE = "WEAPON_PORPERTY_UPGRADE";
  static constexpr const char* COIN_PORPERTY_UPGRADE = "COIN_PORPERTY_UPGRADE";
  // The _FREE names are notifications of their own beside the three above, not variants marked by
  // an argument.
  static constexpr const char* MAIN_PORPERTY_UPGRADE_FREE = "MAIN_PORPERTY_UPGRADE_FREE";
  static constexpr const char* WEAPON_PORPERTY_UPGRADE_FREE = "WEAPON_PORPERTY_UPGRADE_FREE";
  static constexpr const char* COIN_PORPERTY_UPGRADE_FREE = "COIN_PORPERTY_UPGRADE_FREE";
  static constexpr const char* PORPERTY_SHOW = "PORPERTY_SHOW";
  static constexpr const char* PORPERTY_UPGRADE_FREE_FAIL = "PORPERTY_UPGRADE_FREE_FAIL";
  // Tutorial (TutorialCommand).
  static constexpr const char* TUTORIAL_SET_STEP = "TUTORIAL_SET_STEP";
  // Dialogue (DialogueCommand).
  static constexpr const char* DIALOGUE_CHECK_START = "DIALOGUE_CHECK_START";
  // The text differs from the constant's name here, so code that writes the name out by hand
  // instead of using the constant would not match.
  static constexpr const char* DIALOGUE_CHECK_RESULT = "DIALOGUE_CHECK";
  // Daily tasks (DailyTaskCommand); TASK_REFRESH is bound to nothing.
  static constexpr const char* TASK_GETREWARD = "TASK_GETREWARD";
  static constexpr const char* TASK_UPGRADE = "TASK_UPGRADE";
  static constexpr const char* TASK_GETREWARD_FINAL = "TASK_GETREWARD_FINAL";
  static constexpr const char* TASK_COIN_MULT = "TASK_COIN_MULT";
  static constexpr const char* TASK_REFRESH = "TASK_REFRESH";
};

}  // namespace drovelGame
