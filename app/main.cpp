// The game on the desktop: in a window (the mouse is the finger) or headless, as the command line
// asks; start-up runs through the game's start-up component.

#include "app/GameScriptHost.h"
#include "app/Options.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopAds.h"
#include "engine/platform/Device.h"
#include "engine/platform/RecordingBridge.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/script/Script.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/flow/GameManager.h"
#include "game/core/GamePlatform.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/language/LanguageManager.h"
#include "game/services/AdManager.h"
#include "game/services/AppUrl.h"
#include "game/services/CallbackHandler.h"
#include "game/services/SdkUtils.h"
#include "game/services/UrlController.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

namespace {

// Builds the scene object; false when start-up could not run (said on the console).
bool StartGame(engine::World& world) {
  // The scene object is filled in while inactive, so that start-up (its Awake) sees its fields.
  engine::GameObject* scene = world.CreateObject("GameManager");
  scene->SetActive(false);
  auto* manager = scene->AddComponent<drovelGame::GameManager>();
  manager->urlController = scene->AddComponent<UrlController>();
  // The Java side's messages (share results) are addressed to this object by its name.
  world.CreateObject(CallbackHandler::kObjectName)->AddComponent<CallbackHandler>();
  scene->SetActive(true);
  if (!manager->StartUpFailed()) return true;
  std::fprintf(stderr, "quellmark cannot start: %s\n", manager->StartUpError().c_str());
  return false;
}

// The play script of the command line, or the error that stops the run before it starts.
std::variant<std::vector<engine::ScriptCommand>, engine::ScriptError> ReadScript(const std::string& file) {
  std::ifstream in(file);
  if (!in) return engine::ScriptError{0, "cannot read " + file};
  std::ostringstream text;
  text << in.rdbuf();
  return engine::ParseScript(text.str());
}

// Plays the script; the process's exit code.
int RunScript(const std::vector<engine::ScriptCommand>& commands, engine::SdlRunner& runner, engine::World& world,
              engine::ScriptedAds& ads, const engine::KeyValueStore& store) {
  GameScriptHost host(runner, world, ads);
  engine::ScriptRunner script(world, store, host, std::cout);
  if (const auto error = script.Run(commands)) {
    std::fprintf(stderr, "%s\n", error->ToString().c_str());
    return 1;
  }
  return 0;
}

void DumpStore(const engine::KeyValueStore& store, const std::string& file) {
  std::ofstream out(file);
  // Stored texts may hold any bytes; they are written with replacement characters, never thrown on.
  out << store.DumpJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  if (!out) std::fprintf(stderr, "cannot write %s\n", file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto exit = options.Parse(argc, argv)) return *exit;
  std::vector<engine::ScriptCommand> commands;
  if (!options.script.empty()) {
    auto script = ReadScript(options.script);
    if (auto* error = std::get_if<engine::ScriptError>(&script)) {
      std::fprintf(stderr, "%s\n", error->ToString().c_str());
      return 2;
    }
    commands = std::get<std::vector<engine::ScriptCommand>>(std::move(script));
  }
  engine::log::Info("quellmark starting");

  engine::SdlRunner runner(options.runSettings());
  engine::KeyValueStore store(options.storePath());
  drovelGame::PlayerPrefs::Use(&store);
  drovelGame::RegisterGameComponents();
  drovelGame::GamePlatform::Set(options.platform);
  UrlController::UseServer(options.configServer);
  drovelGame::LanguageManager::Instance().SetSystemLanguage(
      engine::LanguageFromLocale(options.lang.empty() ? engine::EnvironmentLocale() : options.lang));
  int code = 1;
  {
    engine::World world;
    if (options.seed) world.random().Seed(*options.seed);
    // Scripts and headless runs answer videos as scripted; free play in a window shows the stand-in video.
    engine::ScriptedAds scriptedAds(world.dispatcher());
    engine::DesktopAds desktopAds(world.dispatcher());
    const bool scriptedVideos = options.headless || !options.script.empty();
    drovelGame::AdManager::UseService(scriptedVideos ? static_cast<engine::AdsService*>(&scriptedAds) : &desktopAds);
    if (!scriptedVideos) runner.SetAds(&desktopAds);
    // A headless run never launches a browser: addresses are only logged.
    const engine::Device device;
    if (!options.headless) drovelGame::AppUrl::Use([&device](const std::string& url) { return device.OpenUrl(url); });
    // The desktop has no Java side: calls to it are recorded and logged.
    engine::RecordingBridge bridge;
    drovelGame::SdkUtils::UseBridge(&bridge);
    drovelGame::SdkUtils::UseDevice(&device);
    if (runner.Open(world) && StartGame(world)) {
      code = options.script.empty() ? runner.Run(world) : RunScript(commands, runner, world, scriptedAds, store);
      const bool home = drovelGame::GameGlobalData::GameState == drovelGame::GameState::Main;
      engine::log::Info("quellmark stopped after {} frames{}", world.time().frameCount, home ? " at the home screen" : "");
    }
    drovelGame::Singletons::ResetAll();
    drovelGame::AdManager::UseService(nullptr);
    drovelGame::AppUrl::Use(nullptr);
    drovelGame::SdkUtils::UseBridge(nullptr);
    drovelGame::SdkUtils::UseDevice(nullptr);
    runner.SetAds(nullptr);
  }
  drovelGame::PlayerPrefs::Use(nullptr);
  if (!options.dumpStore.empty()) DumpStore(store, options.dumpStore);
  return code;
}
