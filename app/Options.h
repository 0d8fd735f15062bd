#pragma once

#include "engine/platform/Platform.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/util/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the command line asks of a run of the game.
struct Options {
  // Exit codes of the program.
  static constexpr int kExitOk = 0;
  static constexpr int kExitFailure = 1;     // something failed at run time
  static constexpr int kExitBadCommand = 2;  // the command line (or a file it names) is not usable

  bool headless = false;
  double seconds = -1;     // below 0: no limit
  int frames = -1;         // below 0: no limit
  std::string screenshot;  // a PNG written from the last frame; empty: none
  std::string lang;        // a locale or language tag ("zh_CN", "ko", "en"); empty: the system's
  engine::Platform platform = engine::Platform::Desktop;
  std::string dataDir;  // the folder of the saved progress; empty: the default one
  std::optional<uint32_t> seed;
  std::string script;                     // a play script to run instead of free play; empty: none
  std::string dumpStore;                  // every stored key and value written here as JSON at exit; empty: none
  std::string preset;                     // stored keys and values (JSON) merged into the store before start-up
  std::optional<engine::DateTime> clock;  // the game clock's local start; none: the device's clock
  std::string configServer;               // the configuration server's address (https://host); empty: none
  std::optional<int> adSdk;               // the ad SDK backend to start (the ad facade's type); none: no backend
  // Test mode, on the command line only of the test-mode build (quellmark-test): the debug screen,
  // and the debug presets (0 none, 1 record, 2 record with unlimited coins, 3 green colour).
  bool debugScreen = false;
  int testState = 0;

  // Reads the command line; an exit code when the program is to stop at once (kExitOk after
  // --help, kExitBadCommand for a bad command line, the message printed either way).
  std::optional<int> Parse(int argc, const char* const* argv);

  engine::SdlRunner::Settings runSettings() const;
  // The saved progress's file: prefs.db in the data folder (made when missing), else the default.
  std::filesystem::path storePath() const;
};
