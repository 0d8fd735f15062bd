// The game on the desktop: in a window (the mouse is the finger) or headless, as the command line
// asks; start-up runs through the game's start-up component.

#include "app/GameClockDriver.h"
#include "app/GameScriptHost.h"
#include "app/Options.h"
#include "app/StorePreset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopAds.h"
#include "engine/platform/Device.h"
#include "engine/platform/RecordingBridge.h"
#include "engine/platform/SceneMessenger.h"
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
#include "game/services/AnalyzeSdk.h"
#include "game/services/AppUrl.h"
#include "game/services/CallbackHandler.h"
#include "game/services/SdkUtils.h"
#include "game/services/UrlController.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <variant>

namespace {

// Builds the scene object; false when start-up could not run (said on the console).
bool StartGame(engine::World& world, const Options& options) {
  // The scene object is filled in while inactive, so that start-up (its Awake) sees its fields.
  engine::GameObject* scene = world.CreateObject("GameManager");
  scene->SetActive(false);
  auto* manager = scene->AddComponent<drovelGame::GameManager>();
  manager->urlController = scene->AddComponent<UrlController>();
  manager->isTest = options.debugScreen;
  manager->testState = static_cast<drovelGame::GameTestState>(options.testState);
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
  if (!in) return engine::ScriptError{0, "cannot read the script " + file};
  std::ostringstream text;
  text << in.rdbuf();
  return engine::ParseScript(text.str());
}

// Plays the script; the process's exit code.
int RunScript(const std::vector<engine::ScriptCommand>& commands, GameScriptHost& host, engine::World& world,
              const engine::KeyValueStore& store) {
  engine::ScriptRunner script(world, store, host, std::cout);
  if (const auto error = script.Run(commands)) {
    std::fprintf(stderr, "%s\n", error->ToString().c_str());
    return Options::kExitFailure;
  }
  return Options::kExitOk;
}

// False (said on the console) when the file cannot be written.
bool DumpStore(const engine::KeyValueStore& store, const std::string& file) {
  std::ofstream out(file);
  // Stored texts may hold any bytes; they are written with replacement characters, never thrown on.
  out << store.DumpJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  out.close();
  if (out) return true;
  std::fprintf(stderr, "quellmark: cannot write the store to %s\n", file.c_str());
  return false;
}

// Ctrl-C and SIGTERM end a headless run after its current frame, as closing the window ends one
// in a window (where the window's library turns them into a close).
std::atomic<bool> g_stopRequested{false};

void RequestStop(int) { g_stopRequested.store(true); }

void StopOnSignals() {
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto exit = options.Parse(argc, argv)) return *exit;
  std::vector<engine::ScriptCommand> commands;
  if (!options.script.empty()) {
    auto script = ReadScript(options.script);
    if (auto* error = std::get_if<engine::ScriptError>(&script)) {
      std::fprintf(stderr, "quellmark: %s\n", error->ToString().c_str());
      return Options::kExitBadCommand;
    }
    commands = std::get<std::vector<engine::ScriptCommand>>(std::move(script));
  }
  std::optional<StorePreset> preset;
  if (!options.preset.empty()) {
    auto read = StorePreset::Read(options.preset);
    if (auto* error = std::get_if<std::string>(&read)) {
      std::fprintf(stderr, "quellmark: %s\n", error->c_str());
      return Options::kExitBadCommand;
    }
    preset = std::get<StorePreset>(std::move(read));
  }
  engine::log::Info("quellmark starting");
  if (options.headless) StopOnSignals();

  engine::SdlRunner runner(options.runSettings());
  runner.SetStopRequest(&g_stopRequested);
  drovelGame::RegisterGameComponents();
  drovelGame::GamePlatform::Set(options.platform);
  UrlController::UseServer(options.configServer);
  drovelGame::LanguageManager::Instance().SetSystemLanguage(
      engine::LanguageFromLocale(options.lang.empty() ? engine::EnvironmentLocale() : options.lang));
  // Opened only once the run can start, so that a run that cannot leaves no file behind.
  std::optional<engine::KeyValueStore> store;
  int code = Options::kExitFailure;
  {
    engine::World world;
    if (options.seed) world.random().Seed(*options.seed);
    if (!runner.Open(world)) {
      std::fprintf(stderr,
                   "quellmark cannot open a window (no display?). To play without one, run headless, for example:\n"
                   "  quellmark --headless --seconds 5 --screenshot shot.png\n");
      return Options::kExitFailure;
    }
    store.emplace(options.storePath());
    if (preset) preset->ApplyTo(*store);
    drovelGame::PlayerPrefs::Use(&*store);
    // The chosen start of the game clock is in place before start-up reads the first time.
    if (options.clock) GameClockDriver::In(world).SetLocalTime(*options.clock);
    // Scripts and headless runs answer videos as scripted; free play in a window shows the stand-in video.
    engine::ScriptedAds scriptedAds(world.dispatcher());
    engine::DesktopAds desktopAds(world.dispatcher());
    const bool scriptedVideos = options.headless || !options.script.empty();
    drovelGame::AdManager::UseService(scriptedVideos ? static_cast<engine::AdsService*>(&scriptedAds) : &desktopAds);
    if (!scriptedVideos) runner.SetAds(&desktopAds);
    // A headless run never launches a browser: addresses are only logged.
    const engine::Device device;
    if (!options.headless) drovelGame::AppUrl::Use([&device](const std::string& url) { return device.OpenUrl(url); });
    // The desktop has no Java side: calls to it are recorded and logged, and the answers a script
    // sets come back as the Java side's messages would.
    engine::RecordingBridge bridge;
    const engine::SceneMessenger messenger(world);
    bridge.SetMessenger(&messenger);
    drovelGame::SdkUtils::UseBridge(&bridge);
    drovelGame::SdkUtils::UseDevice(&device);
    // The analytics forwarders hand their events to that Java side, so they are recorded too.
    drovelGame::AnalyzeSdk::Instance().Init();
    // Only when asked does an ad SDK backend start, over the same recorded Java side; the rewarded
    // videos stay the desktop's stand-in either way.
    if (options.adSdk) drovelGame::AdManager::Instance().StartSdk(*options.adSdk);
    if (StartGame(world, options)) {
      if (options.script.empty()) {
        code = runner.Run(world);
      } else {
        GameScriptHost host(runner, world, scriptedAds, bridge,
                            engine::SdlRunner::FrameLimit(options.seconds, options.frames));
        code = RunScript(commands, host, world, *store);
        if (!options.screenshot.empty() && !runner.Screenshot(world, options.screenshot)) code = Options::kExitFailure;
      }
      const bool home = drovelGame::GameGlobalData::GameState == drovelGame::GameState::Main;
      engine::log::Info("quellmark stopped after {} frames{}{}", world.time().frameCount,
                        home ? " at the home screen" : "", g_stopRequested ? " (asked to stop)" : "");
    }
    drovelGame::Singletons::ResetAll();
    drovelGame::AdManager::UseService(nullptr);
    drovelGame::AppUrl::Use(nullptr);
    drovelGame::SdkUtils::UseBridge(nullptr);
    drovelGame::SdkUtils::UseDevice(nullptr);
    bridge.SetMessenger(nullptr);
    runner.SetAds(nullptr);
  }
  drovelGame::PlayerPrefs::Use(nullptr);
  if (!options.dumpStore.empty() && !DumpStore(*store, options.dumpStore)) code = Options::kExitFailure;
  return code;
}
