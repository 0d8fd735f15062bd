#pragma once

#include <string>
#include <string_view>

namespace engine {

// The languages the game tells apart; every other language is Unknown.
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

// A POSIX locale or language tag: "zh_CN.UTF-8", "zh-Hant", "ko_KR", "pt-BR", "C". Simplified for
// Hans, CN, SG, MY; Traditional for Hant, TW, HK, MO. "C" and "POSIX" are English.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The locale of messages from the environment, in POSIX order: LC_ALL, LC_MESSAGES, LANG.
std::string EnvironmentLocale();

}  // namespace engine
