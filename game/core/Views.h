/*
 * Names shared by the code that registers a view and the code that shows or hides it. They are the
 * keys of the view manager's map, so each value must be unique: a second view under a taken name
 * is dropped with a warning.
 */
#pragma once

namespace drovelGame {

// Registry names of the views (UIViewManager::RegisterView / ShowView).
struct Views {
  static constexpr const char* MAIN_VIEW = "MAIN_VIEW";
  static constexpr const char* BATTLE_VIEW = "BATTLE_VIEW";
  static constexpr const char* RESULT_VIEW = "RESULT_VIEW";
  static constexpr const char* BACKGROUND_VIEW = "BACKGROUND_VIEW";
  static constexpr const char* PROPERTY_VIEW = "PROPERTY_VIEW";
  static constexpr const char* GRADE_VIEW = "GRADE_VIEW";
  // Not the same view as DIALOGUE_VIEW below; mixing them up compiles and shows the wrong screen
  // or only logs a warning.
  static constexpr const char* DIALOG_VIEW = "DIALOG_VIEW";
  static constexpr const char* TUTORIAL_VIEW = "TUTORIAL_VIEW";
  static constexpr const char* TASK_VIEW = "TASK_VIEW";
  static constexpr const char* TIP_VIEW = "TIP_VIEW";
  static constexpr const char* TEST_VIEW = "TEST_VIEW";
  static constexpr const char* CONVERSION_VIEW = "CONVERSION_VIEW";
  static constexpr const char* SHOP_VIEW = "SHOP_VIEW";
  static constexpr const char* VIP_VIEW = "VIP_VIEW";
  static constexpr const char* PROPSHOP_VIEW = "PROPSHOP_VIEW";
  static constexpr const char* LUCK_BOX_DRAW_VIEW = "LUCK_BOX_DRAW_VIEW";
  static constexpr const char* DIALOGUE_VIEW = "DIALOGUE_VIEW";
  static constexpr const char* LEVEL_VIEW = "LEVEL_VIEW";
  static constexpr const char* STORY_VIEW = "STORY_VIEW";
};

}  // namespace drovelGame
