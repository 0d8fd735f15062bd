#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/EffectManager.h"
#include "game/battle/effects/EffectBehaviour.h"
#include "game/flow/GameComponents.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drovelGame::testing {

// A scene with the game's layers and fresh managers; effects come from the game's own templates.
class EffectsFixture : public GameFixture {
 protected:
  EffectsFixture() { UIViewManager::Instance().Init(); }

  engine::Transform& spriteLayer() { return *UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE); }

  // The effect objects of one order under sprite layer 40, shown or free.
  std::vector<EffectBehaviour*> Effects(const std::string& order) {
    std::vector<EffectBehaviour*> found;
    for (EffectBehaviour* effect : spriteLayer().gameObject().GetComponentsInChildren<EffectBehaviour>(true)) {
      if (effect->effectOrder == order) found.push_back(effect);
    }
    return found;
  }
  int Shown(const std::string& order) {
    int shown = 0;
    for (EffectBehaviour* effect : Effects(order)) shown += effect->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }

  engine::log::Capture log;
};

}  // namespace drovelGame::testing
