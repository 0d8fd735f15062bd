// The game on the desktop: in a window (the mouse is the finger) or headless, as the command line
// asks; start-up runs through the game's start-up component.

#include "app/Options.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlatform.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/language/LanguageManager.h"
#include "game/services/UrlController.h"

#include <cstdio>

namespace {

// Builds the scene object; false when start-up could not run (said on the console).
bool StartGame(engine::World& world) {
  // The scene object is filled in while inactive, so that start-up (its Awake) sees its fields.
  engine::GameObject* scene = world.CreateObject("GameManager");
  scene->SetActive(false);
  auto* manager = scene->AddComponent<drovelGame::GameManager>();
  manager->urlController = scene->AddComponent<UrlController>();
  scene->SetActive(true);
  if (!manager->StartUpFailed()) return true;
  std::fprintf(stderr, "quellmark cannot start: %s\n", manager->StartUpError().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto exit = options.Parse(argc, argv)) return *exit;
  engine::log::Info("quellmark starting");

  engine::SdlRunner runner(options.runSettings());
  engine::KeyValueStore store(options.storePath());
  drovelGame::PlayerPrefs::Use(&store);
  drovelGame::RegisterGameComponents();
  drovelGame::GamePlatform::Set(options.platform);
  drovelGame::LanguageManager::Instance().SetSystemLanguage(
      engine::LanguageFromLocale(options.lang.empty() ? engine::EnvironmentLocale() : options.lang));
  int code = 1;
  {
    engine::World world;
    if (options.seed) world.random().Seed(*options.seed);
    if (runner.Open(world) && StartGame(world)) {
      code = runner.Run(world);
      const bool home = drovelGame::GameGlobalData::GameState == drovelGame::GameState::Main;
      engine::log::Info("quellmark stopped after {} frames{}", world.time().frameCount, home ? " at the home screen" : "");
    }
    drovelGame::Singletons::ResetAll();
  }
  drovelGame::PlayerPrefs::Use(nullptr);
  return code;
}
