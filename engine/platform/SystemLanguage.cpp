/*
 * Finds the game's language from a locale text, by cutting it into lower-case subtags and
 * comparing the first one, and for Chinese the later ones. It also reads that text from the
 * environment.
 */
#include "engine/platform/SystemLanguage.h"

#include "engine/util/AsciiLower.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// "zh_TW.UTF-8@euro" -> {"zh", "tw"}; "zh-Hant-HK" -> {"zh", "hant", "hk"}.
std::vector<std::string> Subtags(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t start = 0;
  // The <= makes even an empty locale give one empty part, so the caller may use front(). For
  // "zh_TW" the parts end at 2 and 5, then start is 6 and the loop stops.
  while (start <= locale.size()) {
    const size_t end = std::min(locale.find_first_of("_-", start), locale.size());
    parts.push_back(AsciiLower(locale.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  const std::vector<std::string> parts = Subtags(locale);
  const std::string& language = parts.front();
  if (language == "c" || language == "posix" || language == "en") return SystemLanguage::English;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "es") return SystemLanguage::Spanish;
  if (language == "pt") return SystemLanguage::Portuguese;
  if (language == "ru") return SystemLanguage::Russian;
  if (language == "de") return SystemLanguage::German;
  if (language != "zh") return SystemLanguage::Unknown;
  // The first telling subtag wins, so "zh-Hant-CN" is Traditional; others are passed over.
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return SystemLanguage::ChineseTraditional;
    if (part == "hans" || part == "cn" || part == "sg" || part == "my") return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Chinese;
}

std::string EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset and the next one is tried.
    if (value && *value) return value;
  }
  return {};
}

}  // namespace engine
