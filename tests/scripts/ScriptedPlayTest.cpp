// Drives the real executable with the play scripts beside this file, the way a bug report or a
// review would, on fresh data folders.
#include "engine/store/KeyValueStore.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct PlayResult {
  int exitCode = -1;
  std::string errors;
};

class ScriptedPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(TEST_BINARY_DIR) / "scripted-play" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  // Runs the game headless over this test's data folder, from inside it.
  PlayResult Play(const std::string& script, const std::string& extra = {}) {
    const fs::path errors = folder_ / "stderr.txt";
    const std::string command = "cd '" + folder_.string() + "' && '" QUELLMARK_EXE "' --headless --data-dir . --script '" +
                                std::string(SCRIPT_DIR) + "/" + script + "' " + extra + " 2>'" + errors.string() +
                                "' >/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
  }

  fs::path folder_;
};

TEST_F(ScriptedPlay, AFreshInstallReachesTheHomeScreenWritesItsPictureAndStoresNothingYet) {
  const PlayResult run = Play("first_screen.script", "--dump-store dump.json");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "first_screen.png"), 1000u);
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  ASSERT_TRUE(dump.is_object());
  EXPECT_FALSE(dump.contains("CurLevel")) << "defaults are not written until they change";
}

TEST_F(ScriptedPlay, StoredProgressSurvivesTwoLaunches) {
  {
    engine::KeyValueStore store(folder_ / "prefs.db");
    store.SetInt("CurLevel", 7);
    store.SetString("CurCoin", "1.5K");
  }
  for (int launch = 0; launch < 2; ++launch) {
    const PlayResult run = Play("relaunch.script");
    EXPECT_EQ(run.exitCode, 0) << "launch " << launch << ": " << run.errors;
  }
}

TEST_F(ScriptedPlay, ANewPlayerSweepingTheFingerPassesTheFirstLevelMostOfTheTime) {
  constexpr int kSeeds = 6;
  int passes = 0;
  std::string failures;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    fs::remove(folder_ / "prefs.db");  // a fresh install for every seed
    const PlayResult run = Play("first_level.script", "--seed " + std::to_string(seed));
    if (run.exitCode == 0) {
      ++passes;
    } else {
      const size_t line = run.errors.rfind("script line");
      failures += "seed " + std::to_string(seed) + ": " + (line == std::string::npos ? run.errors : run.errors.substr(line));
    }
  }
  EXPECT_GE(passes, kSeeds - 1) << failures;
}

TEST_F(ScriptedPlay, AScriptErrorNamesItsLineAndFailsTheRun) {
  const PlayResult run = Play("missing_widget.script");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("script line 2: no active widget named 'NoSuchButton'"), std::string::npos) << run.errors;
}

}  // namespace
