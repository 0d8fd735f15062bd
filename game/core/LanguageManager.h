#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// Chooses the language and fills the texts.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  virtual void Init() {}

 protected:
  LanguageManager() = default;
};

}  // namespace drovelGame
