/*
 * Turns the argument list into the fields of Options, and derives the runner's settings and the
 * store's path from them. Parse lets CLI11 write the plain fields directly, but takes the
 * platform, ad backend and clock as texts that it checks and converts itself. It stops at the
 * first bad value with an exit code, leaving earlier fields already changed, so the options are
 * fit for use only when it returns nothing.
 */
#include "app/Options.h"

#include "app/GameClockDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/store/DefaultStorePath.h"
#include "game/services/AdManager.h"
#include "game/services/UrlController.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <map>
#include <system_error>

namespace {

// Shown in the --lang help and in the warning at the end of Parse. Nothing ties it to the cases of
// GameHasLanguage, so a new language has to be added in both places.
constexpr const char* kLanguages = "en, zh_CN, zh_TW, ko, pt, es";

// The languages the game has texts for; any other falls back to English.
bool GameHasLanguage(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::English:
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Korean:
    case SystemLanguage::Portuguese:
    case SystemLanguage::Spanish:
      return true;
    default:
      return false;
  }
}

// Returns the exit code as well as printing, so that a check in Parse can report and leave in one
// statement.
int BadCommandLine(const std::string& message) {
  std::fprintf(stderr, "quellmark: %s\nRun 'quellmark --help' to see the options.\n", message.c_str());
  return Options::kExitBadCommand;
}

}  // namespace

std::optional<int> Options::Parse(int argc, const char* const* argv) {
  CLI::App app{"Quellmark: a portrait arcade shooter. The mouse is the finger."};
  app.footer(
      "Exit status: 0 when the run ended normally (also when stopped by Ctrl-C or SIGTERM), 1 when something "
      "failed at run time (no window, start-up, a script's check, a file that could not be written), 2 for a bad "
      "command line or a script or preset file that cannot be used.");
  // Kept as texts so that a wrong one is reported in the program's own words; one left empty keeps
  // its field's default.
  std::string platformName, clockText, adSdkName;
  // CLI11 holds references to these variables and writes to them during parse; a field whose
  // option is absent keeps the default from the header.
  app.add_flag("--headless", headless, "Run without a window or sound, in fixed steps of 1/60 s");
  app.add_option("--seconds", seconds, "Stop after this many seconds (game time when headless)");
  app.add_option("--frames", frames, "Stop after this many frames");
  app.add_option("--screenshot", screenshot, "Write the last frame as a PNG (drawn offscreen)");
  app.add_option("--lang", lang, std::string("Language instead of the system's: ") + kLanguages);
  app.add_option("--platform", platformName, "Platform the game behaves as: android, ios or desktop")
      ->type_name("NAME");
  app.add_option("--data-dir", dataDir, "Folder of the saved progress (prefs.db)");
  app.add_option("--seed", seed, "Seed of the game's random source, for a repeatable run");
  app.add_option("--script", script,
                 "Play this script (one command a line: wait, touch, tap, text, expect, expect-text, ...); "
                 "--seconds, --frames and --screenshot still apply");
  app.add_option("--dump-store", dumpStore, "Write every stored key and value to this file as JSON at exit");
  app.add_option("--preset", preset,
                 "Merge these stored keys and values (a JSON object, as --dump-store writes) into the saved "
                 "progress before start-up");
  app.add_option("--clock", clockText,
                 "Start the game clock at this local time, YYYY-MM-DDTHH:MM:SS (zone from TZ); it runs on "
                 "with the game");
  // The environment variable is used when the option is absent, and its value goes through the
  // same check below.
  app.add_option("--config-server", configServer,
                 "Address of the configuration server asked for updates at start-up (https://host)")
      ->envname("QUELLMARK_CONFIG_SERVER");
  app.add_option("--ad-sdk", adSdkName,
                 "Start the ad SDK backend android or simpleton over the recorded Java side (needs the ad keys "
                 "of the build); rewarded videos stay the desktop's own")
      ->type_name("NAME");
#ifdef QUELLMARK_TEST_MODE
  // Other builds do not know these two names, so giving one there ends as a bad command line.
  app.add_flag("--debug-screen", debugScreen, "Show the makers' debug screen (test-mode build only)");
  app.add_option("--test-state", testState, "Debug presets at start-up: 1 record, 2 unlimited coins, 3 green")
      ->check(CLI::Range(0, 3));
#endif
  // CLI11 reports --help by an exception too. CallForHelp derives from ParseError, so it has to be
  // caught first, or --help would end with the exit code of a bad command line.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", app.help().c_str());
    return kExitOk;
  } catch (const CLI::ParseError& error) {
    return BadCommandLine(error.what());
  }

  // The default of -1 means no limit, so a negative number is refused only when the option was
  // given, which count tells. NaN needs the isfinite test, since it is not below 0 either.
  if (!std::isfinite(seconds) || (seconds < 0 && app.count("--seconds") > 0)) {
    return BadCommandLine("--seconds must be 0 or more");
  }
  if (frames < 0 && app.count("--frames") > 0) return BadCommandLine("--frames must be 0 or more");
  if (!platformName.empty()) {
    const std::map<std::string, engine::Platform> platforms{
        {"android", engine::Platform::Android}, {"ios", engine::Platform::IOS}, {"desktop", engine::Platform::Desktop}};
    // The lookup is exact: "android" is found, "Android" is refused.
    const auto found = platforms.find(platformName);
    if (found == platforms.end()) {
      return BadCommandLine("--platform must be android, ios or desktop, not '" + platformName + "'");
    }
    platform = found->second;
  }
  if (!adSdkName.empty()) {
    const std::map<std::string, int> backends{{"android", drovelGame::AdManager::TYPE_PELMO_ANDROID},
                                              {"simpleton", drovelGame::AdManager::TYPE_PELMO_ANDROID_SIMPLETON}};
    const auto found = backends.find(adSdkName);
    if (found == backends.end())
      return BadCommandLine("--ad-sdk must be android or simpleton, not '" + adSdkName + "'");
    // Without the option this stays empty, which main takes as no backend to start.
    adSdk = found->second;
  }
  if (!clockText.empty()) {
    clock = GameClockDriver::ParseLocalDateTime(clockText);
    if (!clock)
      return BadCommandLine("--clock takes a local date and time YYYY-MM-DDTHH:MM:SS, not '" + clockText + "'");
  }
  if (!configServer.empty()) {
    // The refusal is the reason in words, and an empty one means the address is accepted.
    if (const std::string refusal = UrlController::ServerRefusal(configServer); !refusal.empty()) {
      return BadCommandLine("--config-server: " + refusal);
    }
  }
  // Only a warning, so the run goes on. An empty `lang` is skipped because main then takes the
  // language from the environment.
  if (!lang.empty() && !GameHasLanguage(engine::LanguageFromLocale(lang))) {
    std::fprintf(stderr, "quellmark: warning: the game has no texts in '%s' (it has %s); English is shown\n",
                 lang.c_str(), kLanguages);
  }
  return std::nullopt;
}

engine::SdlRunner::Settings Options::runSettings() const {
  engine::SdlRunner::Settings settings;
  settings.headless = headless;
  // The limits are passed on as they are, with a value below 0 still meaning none.
  settings.seconds = seconds;
  settings.frames = frames;
  settings.screenshot = screenshot;
  return settings;
}

std::filesystem::path Options::storePath() const {
  // Asking for the path has a side effect: it makes the data folder, missing parents included, and
  // a folder already there is no error. The error_code form reports failure without throwing; it
  // is logged and the path returned all the same, so the trouble shows when the store is opened.
  if (dataDir.empty()) return engine::DefaultStorePath();
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) engine::log::Warn("Cannot create the data folder {}: {}", dataDir, error.message());
  return std::filesystem::path(dataDir) / "prefs.db";
}
