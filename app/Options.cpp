#include "app/Options.h"

#include "engine/core/Log.h"
#include "engine/store/DefaultStorePath.h"

#include <CLI/CLI.hpp>

#include <map>
#include <system_error>

std::optional<int> Options::Parse(int argc, const char* const* argv) {
  CLI::App app{"Quellmark: a portrait arcade shooter. The mouse is the finger."};
  app.add_flag("--headless", headless, "Run without a window or sound, in fixed steps of 1/60 s");
  app.add_option("--seconds", seconds, "Stop after this many seconds (game time when headless)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", screenshot, "Write the last frame as a PNG (drawn offscreen)");
  app.add_option("--lang", lang, "Language instead of the system's: a locale or tag (en, zh_CN, zh_TW, ko, ...)");
  const std::map<std::string, engine::Platform> platforms{
      {"android", engine::Platform::Android}, {"ios", engine::Platform::IOS}, {"desktop", engine::Platform::Desktop}};
  app.add_option("--platform", platform, "Platform the game behaves as: android, ios or desktop")
      ->transform(CLI::CheckedTransformer(platforms, CLI::ignore_case).description(""))
      ->type_name("NAME");
  app.add_option("--data-dir", dataDir, "Folder of the saved progress (prefs.db)");
  app.add_option("--seed", seed, "Seed of the game's random source, for a repeatable run");
  app.add_option("--script", script, "Play this script (one command a line: wait, touch, tap, expect, ...)")
      ->check(CLI::ExistingFile);
  app.add_option("--dump-store", dumpStore, "Write every stored key and value to this file as JSON at exit");
  app.add_option("--config-server", configServer,
                 "Address of the configuration server asked for updates at start-up (https://host)")
      ->envname("QUELLMARK_CONFIG_SERVER");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  return std::nullopt;
}

engine::SdlRunner::Settings Options::runSettings() const {
  engine::SdlRunner::Settings settings;
  settings.headless = headless;
  settings.seconds = seconds;
  settings.frames = frames;
  settings.screenshot = screenshot;
  return settings;
}

std::filesystem::path Options::storePath() const {
  if (dataDir.empty()) return engine::DefaultStorePath();
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) engine::log::Warn("Cannot create the data folder {}: {}", dataDir, error.message());
  return std::filesystem::path(dataDir) / "prefs.db";
}
