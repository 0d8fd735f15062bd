// Headless run: start-up through the game's start-up component, then a number of frames.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/DefaultStorePath.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/services/UrlController.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>
#include <cstdio>
#include <system_error>

namespace {

std::filesystem::path StorePath(const std::string& dataDir) {
  if (dataDir.empty()) return engine::DefaultStorePath();
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) engine::log::Warn("Cannot create the data folder {}: {}", dataDir, error.message());
  return std::filesystem::path(dataDir) / "prefs.db";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Quellmark"};
  std::string dataDir;
  int frames = 60;
  app.add_option("--data-dir", dataDir, "Folder of the saved progress (prefs.db)");
  app.add_option("--frames", frames, "Frames to run")->check(CLI::NonNegativeNumber);
  CLI11_PARSE(app, argc, argv);

  engine::log::Info("quellmark starting");
  engine::KeyValueStore store(StorePath(dataDir));
  drovelGame::PlayerPrefs::Use(&store);
  drovelGame::RegisterGameComponents();
  {
    engine::World world;
    // The scene object is filled in while inactive, so that start-up (its Awake) sees its fields.
    engine::GameObject* scene = world.CreateObject("GameManager");
    scene->SetActive(false);
    auto* manager = scene->AddComponent<drovelGame::GameManager>();
    manager->urlController = scene->AddComponent<UrlController>();
    scene->SetActive(true);
    if (manager->StartUpFailed()) {
      std::fprintf(stderr, "quellmark cannot start: %s\n", manager->StartUpError().c_str());
      drovelGame::Singletons::ResetAll();
      drovelGame::PlayerPrefs::Use(nullptr);
      return 1;
    }
    world.StepFrames(frames);
    const bool home = drovelGame::GameGlobalData::GameState == drovelGame::GameState::Main;
    engine::log::Info("quellmark stopped after {} frames{}", frames, home && frames > 0 ? " at the home screen" : "");
    drovelGame::Singletons::ResetAll();
  }
  drovelGame::PlayerPrefs::Use(nullptr);
  return 0;
}
