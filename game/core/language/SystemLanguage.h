#pragma once

namespace drovelGame {

// The device languages the game tells apart; every other language is Unknown. Start-up hands the
// device's value to LanguageManager::SetSystemLanguage before LanguageManager::Init.
enum class SystemLanguage {
  Unknown,
  English,
  Chinese,  // Chinese with no script or region named
  ChineseSimplified,
  ChineseTraditional,
  Korean,
  Spanish,
  Portuguese,
  Russian,
  German,
};

}  // namespace drovelGame
