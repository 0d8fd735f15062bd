#pragma once

#include "game/core/language/Language.h"
#include "engine/platform/SystemLanguage.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace drovelGame {

using engine::SystemLanguage;

// Chooses the text reader for the system language and fills LanguageConfig from the Language
// table at start-up.
class LanguageManager {
 public:
  static LanguageManager& Instance();

  // The device's language, handed over by start-up before Init; English until then.
  void SetSystemLanguage(SystemLanguage language) { systemLanguage_ = language; }
  SystemLanguage GetSystemLanguage() const { return systemLanguage_; }

  // The reader for the system language; English for every language without its own column.
  const Language& GetLanguage() const;

  bool IsCn() const;  // Chinese, or Chinese Simplified
  bool IsKorean() const { return systemLanguage_ == SystemLanguage::Korean; }
  bool IsPortuguese() const { return systemLanguage_ == SystemLanguage::Portuguese; }
  bool IsSpanish() const { return systemLanguage_ == SystemLanguage::Spanish; }
  bool IsTraditional() const { return systemLanguage_ == SystemLanguage::ChineseTraditional; }
  // The Russian and German columns are never chosen.
  bool IsRu() const { return false; }
  bool IsDe() const { return false; }

  // Overwrites every LanguageConfig text that has a Language row with that row's text in the
  // system language.
  void Init();
  // The texts used to be loaded here; it does nothing now.
  void InitOld() {}

 protected:
  LanguageManager() = default;

 private:
  // A new list holding the texts of `rows`, in order.
  static std::vector<std::string> SetArry(const Language& language, std::initializer_list<int> rows);

  SystemLanguage systemLanguage_ = SystemLanguage::English;
};

}  // namespace drovelGame
