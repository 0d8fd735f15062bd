/*
 * Restores the default texts by assigning a freshly built LanguageTexts.
 */
#include "game/core/language/LanguageConfig.h"

namespace drovelGame {

void LanguageConfig::ResetToDefaults() { texts_ = LanguageTexts{}; }

}  // namespace drovelGame
