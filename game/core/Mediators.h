/*
 * Holds the text keys that tie senders to receivers, so that both sides can name a constant and a
 * misspelling fails to compile instead of sending a text that nobody handles. There is no state
 * and no code to run: the members are compile-time pointers to literals, and no instance is
 * needed. A text copied into another string has another address, so keys have to be matched by
 * their characters, and they can't be the case labels of a switch. All the texts here differ,
 * which keeps a key unambiguous.
 */
#pragma once

namespace drovelGame {

// Mediator names and the notification names that are not bound to commands. Four constants
// are named differently from their texts; the names sent are the texts.
struct Mediators {
  // Mediator names.
  static constexpr const char* MAIN = "MAIN";
  static constexpr const char* BATTLE = "BATTLE";
  static constexpr const char* RESULT = "RESULT";
  // The keys under the Backdrop heading begin with BG_ rather than with this name, so a search for
  // BACKGROUND does not reach them.
  static constexpr const char* BACKGROUND = "BACKGROUND";
  static constexpr const char* PROPERTY = "PROPERTY";
  static constexpr const char* GRADE = "GRADE";
  static constexpr const char* DIALOG = "DIALOG";
  static constexpr const char* SLOTS = "SLOTS";
  static constexpr const char* TUTORIAL = "TUTORIAL";
  static constexpr const char* ITEM_TUTORIAL = "ITEM_TUTORIAL";
  static constexpr const char* TEST = "TEST";
  // The task notifications further down begin with TASK_, without DAILY, so a search for this name
  // does not find them.
  static constexpr const char* DAILYTASK = "DAILYTASK";
  static constexpr const char* TIP = "TIP";
  static constexpr const char* SHOP = "SHOP";
  static constexpr const char* CONVERSION = "CONVERSION";
  static constexpr const char* VIP = "VIP";
  // Spelled LUCKY and written as one word, while the notification at the end of the struct is
  // LUCK_DRAW_BOX_INIT: that key can't be built by adding a suffix to this name.
  static constexpr const char* LUCKYDRAWBOX = "LUCKYDRAWBOX";
  static constexpr const char* PROPSHOP = "PROPSHOP";
  // Home screen.
  static constexpr const char* MAIN_INIT = "MAIN_INIT";
  static constexpr const char* MAIN_HIDE = "MAIN_HIDE";
  static constexpr const char* MAIN_TASK_TIP = "MAIN_TASK_TIP";
  static constexpr const char* MAIN_PROPSHOP_TIP = "MAIN_PROPSHOP_TIP";
  static constexpr const char* MAIN_TIP_SET_ACTIVE = "MAIN_TIP_SET_ACTIVE";
  static constexpr const char* MAIN_GET_OFFLINE = "MAIN_GET_OFFLINE";
  static constexpr const char* MAIN_SET_CLICK_OFFLINE_STATE = "MAIN_SET_CLICK_OFFLINE_STATE";
  static constexpr const char* MAIN_START_GAME = "MAIN_START_GAME";
  static constexpr const char* MAIN_EXTEND_INACTIVE = "MAIN_EXTEND_INACTIVE";
  // Upgrade panel.
  static constexpr const char* PROPERTY_INIT = "PROPERTY_INIT";
  static constexpr const char* PROPERTY_REFRESH_VIEW = "PROPERTY_REFRESH_VIEW";
  static constexpr const char* PROPERTY_NEW_WEAPON_TIP = "PROPERTY_NEW_WEAPON_TIP";
  static constexpr const char* PROPERTY_HIDE_VIEW = "PROPERTY_HIDE_VIEW";
  static constexpr const char* PROPERTY_GOLD_REFRESH_GUIDE = "PROPERTY_GOLD_REFRESH_GUIDE";
  // Backdrop.
  static constexpr const char* BG_INIT = "BG_INIT";
  static constexpr const char* BG_CHANGE = "BG_CHANGE";
  static constexpr const char* BG_CHANGE_TEST = "BG_CHANGE_TEST";
  static constexpr const char* BG_ZOOM = "BG_ZOOM";
  static constexpr const char* BG_MOVE = "BG_MOVE";
  // Battle HUD.
  static constexpr const char* BATTLE_VIEW_INIT = "BATTLE_INIT";
  static constexpr const char* BATTLE_WALL_ACTIVE = "BATTLE_WALL_ACTIVE";
  static constexpr const char* BATTLE_PASS_GAME = "BATTLE_PASS_GAME";
  static constexpr const char* BATTLE_END_GAME = "BATTLE_END_GAME";
  static constexpr const char* BATTLE_START_GAME = "BATTLE_START_GAME";
  static constexpr const char* BATTLE_EXIT_GAME = "BATTLE_EXIT_GAME";
  static constexpr const char* BATTLE_HIDE = "BATTLE_HIDE";
  static constexpr const char* BATTLE_ROLE_REVIVE = "BATTLE_ROLE_REVIVE";
  static constexpr const char* BATTLE_ROLE_BEHIT = "BATTLE_ROLE_BEHIT";
  static constexpr const char* BATTLE_LEVEL_RESULT_MOVEDOWN = "BATTLE_LEVEL_RESULT_MOVEDOWN";
  static constexpr const char* BATTLE_SET_PROGRESS = "BATTLE_SET_PROGRESS";
  static constexpr const char* BATTLE_SET_PROGRESS_TIMER = "BATTLE_SET_PROGRESS_TIMER";
  static constexpr const char* BATTLE_SET_ICE = "BATTLE_SET_ICE";
  // The text has no VIEW_ and ends in TIPS, where the constant ends in TPIS. A log search has to
  // use the text's spelling, code the constant's.
  static constexpr const char* BATTLE_VIEW_BOSSTPIS = "BATTLE_BOSSTIPS";
  // Sent as BATTLE_MARK, without GAMING_.
  static constexpr const char* BATTLE_GAMING_MARK = "BATTLE_MARK";
  static constexpr const char* BATTLE_GAIN_ITEM = "BATTLE_GAIN_ITEM";
  static constexpr const char* BATTLE_ITEM_STATE_START = "BATTLE_ITEM_STATE_START";
  static constexpr const char* BATTLE_ITEM_STATE_TIMEOUT = "BATTLE_ITEM_STATE_TIMEOUT";
  // Here the text is the longer one: it puts BATTLE_ in front, so it sorts with the battle keys
  // while the constant does not.
  static constexpr const char* VIEW_GET_COIN_ANI = "BATTLE_VIEW_GET_COIN_ANI";
  // Result and revive screen.
  static constexpr const char* RESULT_INIT = "RESULT_INIT";
  // This key and the ones for continuing and dying have no RESULT_ prefix although they share the
  // group, so a receiver that picked its keys by that prefix would miss them.
  static constexpr const char* PASS_INIT = "PASS_INIT";
  static constexpr const char* RESULT_VIEW_HIDE = "RESULT_VIEW_HIDE";
  // Also the ending of DIAMOND_CONTINUE_INIT and the beginning of CONTINUE_INIT_NOAD, so only a
  // comparison of the whole text tells the three apart.
  static constexpr const char* CONTINUE_INIT = "CONTINUE_INIT";
  static constexpr const char* DIAMOND_CONTINUE_INIT = "DIAMOND_CONTINUE_INIT";
  static constexpr const char* CONTINUE_INIT_NOAD = "CONTINUE_INIT_NOAD";
  static constexpr const char* DIE_INIT = "DIE_INIT";
  // Dialogs, story and chapter map.
  static constexpr const char* DIALOG_DOWNLOAD = "DIALOG_DOWNLOAD";
  static constexpr const char* DIALOG_TASK = "DIALOG_TASK";
  static constexpr const char* DIALOG_OFFLINE = "DIALOG_OFFLINE";
  static constexpr const char* DIALOG_COMMON = "DIALOG_COMMON";
  static constexpr const char* STORY_VIEW_SHOW = "STORY_VIEW_SHOW";
  static constexpr const char* LEVEL_VIEW_SHOW = "LEVEL_VIEW_SHOW";
  static constexpr const char* LEVEL_VIEW_ITEM_HIDE = "LEVEL_VIEW_ITEM_HIDE";
  static constexpr const char* LEVEL_VIEW_ITEM_SHOW = "LEVEL_VIEW_ITEM_SHOW";
  // Spelled DIALOGUE and with the verb in front, unlike the DIALOG_ keys above.
  static constexpr const char* SHOW_DIALOGUE = "SHOW_DIALOGUE";
  static constexpr const char* SHOW_DIALOGUE_TIP = "SHOW_DIALOGUE_TIP";
  // Balances.
  static constexpr const char* SET_COIN = "SET_COIN";
  static constexpr const char* SET_DIAMOND = "SET_DIAMOND";
  static constexpr const char* SET_TEMPCOIN = "SET_TEMPCOIN";
  static constexpr const char* SET_HEART = "SET_HEART";
  static constexpr const char* SET_SCORE = "SET_SCORE";
  // Tutorial, debug, toasts, sharing.
  static constexpr const char* TUTORIAL_GAMING_TIP = "TUTORIAL_GAMING_TIP";
  // The letters UPGARED stand in both the constant and the text, here and in the next key. Code
  // that uses the constant follows a change of the text once rebuilt; a text typed out elsewhere
  // would stop matching.
  static constexpr const char* TUTORIAL_OPEN_UPGAREDVIEW = "TUTORIAL_OPEN_UPGAREDVIEW";
  static constexpr const char* TUTORIAL_UPGARED_POWER = "TUTORIAL_UPGARED_POWER";
  static constexpr const char* TEST_INIT = "TEST_INIT";
  static constexpr const char* TIP_ANIM = "TIP_ANIM";
  static constexpr const char* SHARE_SUCCESS = "SHARE_SUCCESS";
  static constexpr const char* SHARE_FAIL = "SHARE_FAIL";
  // Economy screens.
  static constexpr const char* TASK_INIT = "TASK_INIT";
  static constexpr const char* TASK_ITEM_REFRESH = "TASK_ITEM_REFRESH";
  static constexpr const char* TASK_REWARD = "TASK_REWARD";
  static constexpr const char* SHOP_INIT = "SHOP_INIT";
  static constexpr const char* CONVERSION_INIT = "CONVERSION_INIT";
  static constexpr const char* VIP_INIT = "VIP_INIT";
  static constexpr const char* PROPSHOP_INIT = "PROPSHOP_INIT";
  static constexpr const char* PROPSHOP_HIDE = "PROPSHOP_HIDE";
  // A test for this text as a prefix would also accept the SUCCESS and FAIL keys below.
  static constexpr const char* PROPSHOP_BUY = "PROPSHOP_BUY";
  static constexpr const char* PROPSHOP_BUY_SUCCESS = "PROPSHOP_BUY_SUCCESS";
  static constexpr const char* PROPSHOP_BUY_FAIL = "PROPSHOP_BUY_FAIL";
  static constexpr const char* LUCK_DRAW_BOX_INIT = "LUCK_DRAW_BOX_INIT";
};

}  // namespace drovelGame
