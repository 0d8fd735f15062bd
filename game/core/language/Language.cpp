/*
 * Looks up one language's text in the shared Language table, turning 1-based row numbers into
 * 0-based indexes.
 */
#include "game/core/language/Language.h"

#include "game/core/config/GameJson.h"

namespace drovelGame {

std::string Language::Column(int row, std::string LanguageStruct::*column) {
  const ConfigTable<LanguageStruct>& table = GameJson::Instance().LanguageJson;
  // Widened before the subtraction, so that the smallest int cannot overflow.
  if (!table.Has(static_cast<long long>(row) - 1)) return {};
  return table[row - 1].*column;
}

}  // namespace drovelGame
