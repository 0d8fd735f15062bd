/*
 * Holds the game's display texts in one shared object and offers each of them under a static name.
 * LanguageTexts carries the defaults as member initialisers, and LanguageConfig owns a single
 * instance, texts_, with one reference bound to each member. Reading or assigning a static name
 * therefore reads or writes that instance directly. ResetToDefaults assigns a new LanguageTexts
 * over it, which changes the values but leaves the references valid. A new text needs both a
 * member in the struct and a reference in the class.
 */
#pragma once

#include <string>
#include <vector>

namespace drovelGame {

// The game's store page, which the share texts end in.
inline constexpr const char* STORE_LINK = "https://play.example.com/quellmark";

// The values behind LanguageConfig's static names, with their English defaults (`{0}` is filled
// by the screen). LanguageManager::Init replaces every text that has a Language row.
struct LanguageTexts {
  std::string MAX = "Max";
  std::string DIALOG_OFFLINE = "Daily earnings:{0}";
  std::string DIALOG_TASK = "Mission reward:{0}";
  // The percent sign is part of the text, so the number goes in without one: 40 gives "Virus to
  // clear: 40%".
  std::string BATTLE_PROGRESS = "Virus to clear: {0}%";
  std::string UPGRED_LIMITED = "limited";
  // Only the level is filled in; with 7 the label reads "Fire Rate(Lv7)". A translation has to
  // keep the {0}, or the level has no place to go.
  std::string MAIN_PROPERTY_1 = "Fire Rate(Lv{0})";
  std::string MAIN_PROPERTY_2 = "Fire Power(Lv{0})";
  std::string COIN_PROPERTY_1 = "Coin Value(Lv{0})";
  std::string COIN_PROPERTY_2 = "Daily Earning(Lv{0})";
  std::string FREE = "Free";
  std::string ADS = "ADS";
  std::string UNLOCK = "Level {0}";
  std::vector<std::string> TIPS = {
      "Try to collect blue items",
      "Items may appear when virus explodes",
      "Viruses will slow down when you stop attacking",
      "Upgrade weapons to speed up the clear power",
      "Virus\u2019s color means the difficulty of clearing it",
      "Clear the self-healing virus first",
      "Upgrade \u2018Coin Value\u2019 to earn more coins",
      "Try to avoid red items",
      "Avoid viruses to protect the head of airship",
  };
  std::string FaceBookShareTitle = "Garvel plays the Game very night";
  // The first literal is made a std::string because two plain character pointers cannot be added.
  // Its trailing space separates the sentence from the link.
  std::string FaceBookShareContext = std::string("Clear the viruses and save the galaxy! ") + STORE_LINK;
  std::string ShareTips = "Share Fail";
  std::string MessageShareTitle = "Garvel plays the Game very night";
  // The message is the bare link, with no sentence in front of it as in FaceBookShareContext.
  std::string MessageShareContext = STORE_LINK;
  std::string TUTORIAL_UPGARDEVIEW = "The main weapon can be upgraded";
  std::string TUTORIAL_UPGRADE_POWER = "Click here to upgrade your firepower";
  // The targets (3 times, 20 items, 1000 viruses) are written into the sentences without a
  // placeholder, so a changed target needs a changed text here. Entries are told apart only by
  // position, so their order matters.
  std::vector<std::string> TASK_TITLE = {
      "Login game",       "Revive 3 times", "Claim coin bonus 3 times", "Upgrade 5 times",
      "Collect 20 items", "Pass 5 levels",  "Destroy 1000 viruses",     "Complete all 5 missions",
  };
  // The colour tag is part of the text, so it has to be shown by a label that understands such
  // markup; a plain one would print the tag itself.
  std::string TASK_COMPLETE = "<color=#FFDB00>Complete!</color>";
  std::string CONVERSION_USE_DIAMOND = "Use {0}";
  std::string CONVERSION_GET_COIN = "get {0}";
  // A separate field from NOT_ENOUGH_DIAMONDS below, which says the same with a capital letter.
  // Changing one leaves the other as it is.
  std::string DIAMOND_NOT_ENOUGH = "not enough diamonds";
  std::string REVIVE = "REVIVE";
  std::string NO_THANKS = "No Thanks";
  std::string COLLECT = "Collect";
  std::string DIALY_TASK_TITLE = "DAILY MISSIONS";
  std::string DIALY_TASK_TIME_TITLE = "Refresh time:";
  std::string CONVERSION_TITLE = "Use diamonds to convert coins";
  std::string CONVERT = "Convert";
  std::string FINAL_WAVE = "Final wave";
  std::string BOSS_TIP = "Giant Virus invading";
  std::string RESULT_TITLE = "You earned";
  std::string RESULT_100_CLEAR = "100% Clear";
  // Per side weapon, in weapon order: the names of its two stats.
  std::vector<std::vector<std::string>> WEAPON_PROPTERY_NAMES = {
      {"Boomerang Size", "Boomerang Power"}, {"Fire Ball Rate", "Fire Ball Power"}, {"Orb Speed", "Orb Power"},
      {"Blast Size", "Rocket Power"},        {"Bolt Size", "Thunder Power"},
  };
  std::vector<std::string> BUFF_PROPS = {
      "Fire power up", "Fire rate up", "Weaken virus", "Protective shield", "Ultrasonic wave",
  };
  std::string FULL = "FULL";
  std::string NOT_ENOUGH_DIAMONDS = "Not enough diamonds";
  std::string NO_HIGHER_THAN_MAIN_WEAPON = "Can't be higher than Main_Weapon";
  std::string Shop_Title = "SHOP";
  std::string Shop_recommend = ">>   RECOMMEND   <<";
  std::string Shop_detail = "DETAIL";
  std::string Shop_diamondTitle = ">>   DIAMONDS   <<";
  std::string BATTLE_ITEM_LIMIT_ITEM_TITLE = "Use item";
  // The line break is part of the text and sets it on two lines.
  std::string BATTLE_ITEM_NO_ITEM_TITLE = "NO\nITEMS";
  std::string LUCKYDRAW = "LUCKY DRAW";
  std::string LUCKYDRAW_CONFIRM = "CONFIRM";
  std::string DAILYBENIFIT = "DAILY BENIFIT";
  std::string CHAIM = "CLAIM";
  std::string HASCHAIM = "CLAIMED";
  // The reward of 10 is plain text here and does not follow any configured amount.
  std::string Share = "Gain 10 diamonds for sharing game first time every day";
  // The five titles start out equal but are separate fields, so each can be given its own text.
  std::string item_sale_title1 = "Fire power up";
  std::string item_sale_title2 = "Fire power up";
  std::string item_sale_title3 = "Fire power up";
  std::string item_sale_title4 = "Fire power up";
  std::string item_sale_title5 = "Fire power up";
  std::string item_sale_use = "use";
  std::string item_sale_get = "get";
  std::string item_sale_owned = "Owned";
  std::string item_sale_purchase = "purchase";
  std::string item_sale_getmore = "Get more";
  // Despite its name, this holds the invitation sentence and no address. It ends in a space, so
  // text appended to it stays apart.
  std::string shareLink =
      "Easy to play, hard to master! Dare you CHALLENGE me in this crazy shooting game? Click here! ";
  // From here to constellation_names the defaults are Chinese rather than English, and
  // ResetToDefaults brings back the Chinese text.
  std::string dialog_content = "是否进入关卡名字，消灭外星生物?";
  // The level goes in the middle of the sentence: 3 gives "通过关卡3解锁".
  std::string unlock_content = "通过关卡{0}解锁";
  std::string unlock_success = "恭喜解锁";
  std::string level_unlock_weapon = "通关解锁获得:";
  std::string level_click_tip = "通过{0}，解锁新副炮";
  // Thirteen names: the twelve signs of the zodiac at indexes 0 to 11, then one for galaxies
  // beyond our own at index 12.
  std::vector<std::string> constellation_names = {
      "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",   "天秤座",
      "天蝎座", "人马座", "摩羯座", "宝瓶座", "双鱼座", "河外星系",
  };
  // The two literals are joined into one text; the space that ends the first keeps the sentences
  // apart.
  std::string level_start_npc =
      "An alien spherical mutant creature has attacked the whole galaxy. Our home is in deadly danger. "
      "It's time to protect our own home. Go warrior!";
  std::string clickAndContinues = "ljfhdfld";
  std::string npcName = "Anna";
  std::string story;
};

// Every text the screens show. Screens read the fields directly, mostly when their mediator is
// registered, so a text changed later shows only in screens built after the change.
class LanguageConfig {
 public:
  // Puts every text back to its English default (for tests).
  static void ResetToDefaults();

 private:
  // The only storage behind the names below. Being inline, it is one object for the whole program,
  // so a text set in one source file is seen in all others. It stands before the references
  // because they are bound to its members.
  static inline LanguageTexts texts_{};

 public:
  // Each reference is bound once and cannot be pointed elsewhere; assigning to it overwrites the
  // member of texts_. None is const, so any code that includes this header can change a text for
  // everyone.
  static inline std::string& MAX = texts_.MAX;
  static inline std::string& DIALOG_OFFLINE = texts_.DIALOG_OFFLINE;
  static inline std::string& DIALOG_TASK = texts_.DIALOG_TASK;
  static inline std::string& BATTLE_PROGRESS = texts_.BATTLE_PROGRESS;
  static inline std::string& UPGRED_LIMITED = texts_.UPGRED_LIMITED;
  static inline std::string& MAIN_PROPERTY_1 = texts_.MAIN_PROPERTY_1;
  static inline std::string& MAIN_PROPERTY_2 = texts_.MAIN_PROPERTY_2;
  static inline std::string& COIN_PROPERTY_1 = texts_.COIN_PROPERTY_1;
  static inline std::string& COIN_PROPERTY_2 = texts_.COIN_PROPERTY_2;
  static inline std::string& FREE = texts_.FREE;
  static inline std::string& ADS = texts_.ADS;
  static inline std::string& UNLOCK = texts_.UNLOCK;
  // Assigning a whole new list is fine for code that goes through this name, but it may invalidate
  // references, iterators and character pointers taken from the old elements. ResetToDefaults has
  // the same effect.
  static inline std::vector<std::string>& TIPS = texts_.TIPS;
  static inline std::string& FaceBookShareTitle = texts_.FaceBookShareTitle;
  static inline std::string& FaceBookShareContext = texts_.FaceBookShareContext;
  static inline std::string& ShareTips = texts_.ShareTips;
  static inline std::string& MessageShareTitle = texts_.MessageShareTitle;
  static inline std::string& MessageShareContext = texts_.MessageShareContext;
  static inline std::string& TUTORIAL_UPGARDEVIEW = texts_.TUTORIAL_UPGARDEVIEW;
  static inline std::string& TUTORIAL_UPGRADE_POWER = texts_.TUTORIAL_UPGRADE_POWER;
  static inline std::vector<std::string>& TASK_TITLE = texts_.TASK_TITLE;
  static inline std::string& TASK_COMPLETE = texts_.TASK_COMPLETE;
  static inline std::string& CONVERSION_USE_DIAMOND = texts_.CONVERSION_USE_DIAMOND;
  static inline std::string& CONVERSION_GET_COIN = texts_.CONVERSION_GET_COIN;
  static inline std::string& DIAMOND_NOT_ENOUGH = texts_.DIAMOND_NOT_ENOUGH;
  static inline std::string& REVIVE = texts_.REVIVE;
  static inline std::string& NO_THANKS = texts_.NO_THANKS;
  static inline std::string& COLLECT = texts_.COLLECT;
  static inline std::string& DIALY_TASK_TITLE = texts_.DIALY_TASK_TITLE;
  static inline std::string& DIALY_TASK_TIME_TITLE = texts_.DIALY_TASK_TIME_TITLE;
  static inline std::string& CONVERSION_TITLE = texts_.CONVERSION_TITLE;
  static inline std::string& CONVERT = texts_.CONVERT;
  static inline std::string& FINAL_WAVE = texts_.FINAL_WAVE;
  static inline std::string& BOSS_TIP = texts_.BOSS_TIP;
  static inline std::string& RESULT_TITLE = texts_.RESULT_TITLE;
  static inline std::string& RESULT_100_CLEAR = texts_.RESULT_100_CLEAR;
  // A replacement list has to keep the weapon and stat order of the default, since readers can
  // find an entry only by its indexes.
  static inline std::vector<std::vector<std::string>>& WEAPON_PROPTERY_NAMES = texts_.WEAPON_PROPTERY_NAMES;
  static inline std::vector<std::string>& BUFF_PROPS = texts_.BUFF_PROPS;
  static inline std::string& FULL = texts_.FULL;
  static inline std::string& NOT_ENOUGH_DIAMONDS = texts_.NOT_ENOUGH_DIAMONDS;
  static inline std::string& NO_HIGHER_THAN_MAIN_WEAPON = texts_.NO_HIGHER_THAN_MAIN_WEAPON;
  static inline std::string& Shop_Title = texts_.Shop_Title;
  static inline std::string& Shop_recommend = texts_.Shop_recommend;
  static inline std::string& Shop_detail = texts_.Shop_detail;
  static inline std::string& Shop_diamondTitle = texts_.Shop_diamondTitle;
  static inline std::string& BATTLE_ITEM_LIMIT_ITEM_TITLE = texts_.BATTLE_ITEM_LIMIT_ITEM_TITLE;
  static inline std::string& BATTLE_ITEM_NO_ITEM_TITLE = texts_.BATTLE_ITEM_NO_ITEM_TITLE;
  static inline std::string& LUCKYDRAW = texts_.LUCKYDRAW;
  static inline std::string& LUCKYDRAW_CONFIRM = texts_.LUCKYDRAW_CONFIRM;
  static inline std::string& DAILYBENIFIT = texts_.DAILYBENIFIT;
  static inline std::string& CHAIM = texts_.CHAIM;
  static inline std::string& HASCHAIM = texts_.HASCHAIM;
  static inline std::string& Share = texts_.Share;
  static inline std::string& item_sale_title1 = texts_.item_sale_title1;
  static inline std::string& item_sale_title2 = texts_.item_sale_title2;
  static inline std::string& item_sale_title3 = texts_.item_sale_title3;
  static inline std::string& item_sale_title4 = texts_.item_sale_title4;
  static inline std::string& item_sale_title5 = texts_.item_sale_title5;
  static inline std::string& item_sale_use = texts_.item_sale_use;
  static inline std::string& item_sale_get = texts_.item_sale_get;
  static inline std::string& item_sale_owned = texts_.item_sale_owned;
  static inline std::string& item_sale_purchase = texts_.item_sale_purchase;
  static inline std::string& item_sale_getmore = texts_.item_sale_getmore;
  static inline std::string& shareLink = texts_.shareLink;
  static inline std::string& dialog_content = texts_.dialog_content;
  static inline std::string& unlock_content = texts_.unlock_content;
  static inline std::string& unlock_success = texts_.unlock_success;
  static inline std::string& level_unlock_weapon = texts_.level_unlock_weapon;
  static inline std::string& level_click_tip = texts_.level_click_tip;
  // A shorter replacement list would leave high indexes without an entry, as the vector's
  // operator[] does not check its bounds.
  static inline std::vector<std::string>& constellation_names = texts_.constellation_names;
  static inline std::string& level_start_npc = texts_.level_start_npc;
  static inline std::string& clickAndContinues = texts_.clickAndContinues;
  static inline std::string& npcName = texts_.npcName;
  static inline std::string& story = texts_.story;
};

}  // namespace drovelGame
