#pragma once

#include "game/core/config/ConfigRecords.h"

#include <string>

namespace drovelGame {

// Reads the texts of one language from the Language config table.
class Language {
 public:
  virtual ~Language() = default;

  // The text of Language row `row`, numbered from 1 (row n is the table's n-th record); a row
  // outside the table gives the empty text.
  virtual std::string GetTxt(int row) const = 0;

 protected:
  static std::string Column(int row, std::string LanguageStruct::*column);
};

// A reader of one column of the table.
template <std::string LanguageStruct::*column>
class LanguageColumn : public Language {
 public:
  std::string GetTxt(int row) const override { return Column(row, column); }
};

class LanguageEn final : public LanguageColumn<&LanguageStruct::En> {};
class LanguageCn final : public LanguageColumn<&LanguageStruct::Cn> {};
class LanguageTraditional final : public LanguageColumn<&LanguageStruct::Traditional> {};
class LanguageKorean final : public LanguageColumn<&LanguageStruct::Korean> {};
class LanguageSpanish final : public LanguageColumn<&LanguageStruct::Spanish> {};
class LanguagePortuguese final : public LanguageColumn<&LanguageStruct::Portuguese> {};
// No system language chooses these two; their columns repeat English.
class LanguageRu final : public LanguageColumn<&LanguageStruct::RU> {};
class LanguageDe final : public LanguageColumn<&LanguageStruct::DE> {};

}  // namespace drovelGame
