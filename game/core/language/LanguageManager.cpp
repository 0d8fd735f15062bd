/*
 * Fills the static LanguageConfig texts from the Language table in one pass, through a reader
 * picked by the stored system language. SetSystemLanguage only stores a value, so a language set
 * after Init leaves the texts as they were until Init runs again. Code elsewhere reads the filled
 * fields directly; the daily tasks, for instance, take their titles and completion text from them
 * and need Init to have run first.
 */
#include "game/core/language/LanguageManager.h"

#include "game/core/language/LanguageConfig.h"

namespace drovelGame {

LanguageManager& LanguageManager::Instance() {
  static LanguageManager instance;
  return instance;
}

// Traditional Chinese is left out because GetLanguage gives it a reader of its own.
bool LanguageManager::IsCn() const {
  return systemLanguage_ == SystemLanguage::Chinese || systemLanguage_ == SystemLanguage::ChineseSimplified;
}

const Language& LanguageManager::GetLanguage() const {
  // The readers are built on the first call and live until the program ends, so the returned
  // reference stays valid. The tests below compare one stored value with different languages, so
  // at most one holds and their order does not matter. German, for example, passes none of them
  // and gets the English reader.
  static const LanguageEn en;
  static const LanguageCn cn;
  static const LanguageKorean korean;
  static const LanguagePortuguese portuguese;
  static const LanguageSpanish spanish;
  static const LanguageTraditional traditional;
  if (IsCn()) return cn;
  if (IsKorean()) return korean;
  if (IsPortuguese()) return portuguese;
  if (IsSpanish()) return spanish;
  if (IsTraditional()) return traditional;
  return en;
}

std::vector<std::string> LanguageManager::SetArry(const Language& language, std::initializer_list<int> rows) {
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (int row : rows) texts.push_back(language.GetTxt(row));
  return texts;
}

// The numbers are Language rows and follow no order here, so a field and its row must be changed
// together.
void LanguageManager::Init() {
  const Language& language = GetLanguage();
  auto text = [&language](int row) { return language.GetTxt(row); };
  using C = LanguageConfig;

  C::MAX = text(44);
  C::DIALOG_OFFLINE = text(74);
  C::DIALOG_TASK = text(75);
  C::BATTLE_PROGRESS = text(17);
  C::UPGRED_LIMITED = text(46);
  C::MAIN_PROPERTY_1 = text(3);
  C::MAIN_PROPERTY_2 = text(4);
  C::COIN_PROPERTY_1 = text(5);
  C::COIN_PROPERTY_2 = text(6);
  C::FREE = text(40);
  C::ADS = text(45);
  C::UNLOCK = text(76);
  C::TIPS = SetArry(language, {22, 23, 24, 25, 26, 27, 28, 29, 30});
  C::FaceBookShareTitle = text(47);
  C::FaceBookShareContext = text(48);
  C::MessageShareTitle = text(49);
  C::MessageShareContext = text(50);
  C::TUTORIAL_UPGARDEVIEW = text(77);
  C::TUTORIAL_UPGRADE_POWER = text(78);
  // The order matters: DailyTaskHandle::Title reads entry type - 1, so task type 3 takes entry 2,
  // which is row 34.
  C::TASK_TITLE = SetArry(language, {32, 33, 34, 35, 36, 37, 38, 39});
  C::TASK_COMPLETE = text(51);
  C::CONVERSION_USE_DIAMOND = text(42);
  C::CONVERSION_GET_COIN = text(79);
  C::DIAMOND_NOT_ENOUGH = text(81);
  C::REVIVE = text(82);
  C::NO_THANKS = text(21);
  C::COLLECT = text(2);
  C::DIALY_TASK_TITLE = text(31);
  C::DIALY_TASK_TIME_TITLE = text(83);
  C::CONVERSION_TITLE = text(41);
  C::CONVERT = text(43);
  C::FINAL_WAVE = text(20);
  C::BOSS_TIP = text(19);
  C::RESULT_TITLE = text(1);
  C::RESULT_100_CLEAR = text(18);
  // Two stat names per side weapon, in weapon order.
  C::WEAPON_PROPTERY_NAMES = {SetArry(language, {7, 8}), SetArry(language, {9, 10}), SetArry(language, {11, 12}),
                              SetArry(language, {13, 14}), SetArry(language, {15, 16})};
  C::FULL = text(91);
  C::NOT_ENOUGH_DIAMONDS = text(105);
  C::NO_HIGHER_THAN_MAIN_WEAPON = text(106);
  C::Shop_Title = text(52);
  C::Shop_recommend = text(53);
  C::Shop_detail = text(56);
  C::Shop_diamondTitle = text(58);
  C::BATTLE_ITEM_LIMIT_ITEM_TITLE = text(103);
  C::BATTLE_ITEM_NO_ITEM_TITLE = text(104);
  C::LUCKYDRAW = text(107);
  C::LUCKYDRAW_CONFIRM = text(108);
  C::DAILYBENIFIT = text(98);
  C::CHAIM = text(70);
  C::HASCHAIM = text(71);
  C::Share = text(102);
  C::item_sale_title1 = text(84);
  C::item_sale_title2 = text(85);
  C::item_sale_title3 = text(86);
  C::item_sale_title4 = text(87);
  C::item_sale_title5 = text(88);
  C::item_sale_use = text(113);
  C::item_sale_get = text(112);
  C::item_sale_owned = text(114);
  C::item_sale_purchase = text(110);
  C::item_sale_getmore = text(109);
  C::shareLink = text(115);
  C::unlock_content = text(156);
  C::unlock_success = text(155);
  C::level_unlock_weapon = text(163);
  C::level_click_tip = text(164);
  // The twelve constellations, then the chapter beyond them.
  C::constellation_names = SetArry(language, {143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 162});
  C::level_start_npc = text(165);
  C::clickAndContinues = text(166);
  C::story = text(167);
}

}  // namespace drovelGame
