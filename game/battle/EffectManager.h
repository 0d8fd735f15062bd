#pragma once

#include "game/battle/IEffectAction.h"
#include "game/core/Singleton.h"

#include <memory>

namespace drovelGame {

// The effect pools and the hit-effect handlers by effect key.
class EffectManager : public Singleton<EffectManager> {
 public:
  // An existing key keeps its handler.
  virtual void AddEffAction(unsigned key, std::unique_ptr<IEffectAction> action) {
    (void)key;
    (void)action;
  }
  // The handler of a key, or none when the key was never registered.
  virtual IEffectAction* GetEffAction(unsigned key) {
    (void)key;
    return nullptr;
  }

 protected:
  EffectManager() = default;
};

}  // namespace drovelGame
