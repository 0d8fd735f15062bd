/*
 * Enters the game's component types in the engine's registry, each under a text name that
 * templates use.
 */
#include "game/core/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/VenomCommon.h"
#include "game/core/GameManager.h"
#include "game/services/UrlController.h"

namespace drovelGame {

void RegisterGameComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  // Each Field call ties a text name to a GameManager member; renaming the text breaks templates
  // that use it.
  registry.Register<GameManager>("GameManager")
      .Field("urlController", &GameManager::urlController)
      .Field("isTest", &GameManager::isTest)
      .Field("withOutSDK", &GameManager::withOutSDK)
      .Field("testState", &GameManager::testState);
  registry.Register<UrlController>("UrlController");
  registry.Register<VenomCommon>("VenomCommon");
}

}  // namespace drovelGame
