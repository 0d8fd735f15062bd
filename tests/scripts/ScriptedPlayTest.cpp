// Drives the real executable with the play scripts beside this file, the way a bug report or a
// review would, on fresh data folders.
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct PlayResult {
  // Stays -1 when the command did not end by exiting.
  int exitCode = -1;
  std::string errors;
};

// Starts the game as its own process through the shell and judges it from outside: by its exit
// code, its stderr text and the files it leaves. Each test works in a folder of its own; runs
// within one test share that folder, so a later run finds the store of an earlier one unless the
// test deletes it.
class ScriptedPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the test, so tests do not share a store. It is emptied at the start and not at
    // the end, which leaves the files of a failed run to look at.
    folder_ =
        fs::path(TEST_BINARY_DIR) / "scripted-play" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  // Runs the game (the shipping executable unless told) headless over this test's data folder,
  // from inside it.
  PlayResult Play(const std::string& script, const std::string& extra = {}, const std::string& exe = QUELLMARK_EXE) {
    // Overwritten by the next Play call, so the errors are read into the result right after the
    // run.
    const fs::path errors = folder_ / "stderr.txt";
    // The cd makes the relative names in options and scripts, such as dump.json, land in this
    // folder. The extra options go in unquoted, so the shell splits them; a caller with a path
    // among them has to quote it itself.
    const std::string command = "cd '" + folder_.string() + "' && '" + exe + "' --headless --data-dir . --script '" +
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
  // Fails on a missing picture as well, since file_size throws for it; the bound rules out an
  // almost empty file.
  EXPECT_GT(fs::file_size(folder_ / "first_screen.png"), 1000u);
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  ASSERT_TRUE(dump.is_object());
  EXPECT_FALSE(dump.contains("CurLevel")) << "defaults are not written until they change";
}

// The value of `key` in the first recorded map event named `event` of a log: the event's keys and
// values are logged as two arrays of quoted texts.
std::string LoggedField(const fs::path& log, const std::string& event, const std::string& key) {
  // With keys and values logged as ["LEVEL", "CUR_GOLD"] and ["8", "1500"], four texts are
  // collected. Half of four is 2, so CUR_GOLD at index 1 has its value at index 3, which is 1500.
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find("fireBaseOnEvent(\"" + event + "\"");
    if (at == std::string::npos) continue;
    std::vector<std::string> texts;
    // Starts at the first bracket after the event name, so the quoted name itself is not
    // collected. A line without a bracket collects nothing and the search goes on with the next
    // line.
    for (size_t open = line.find('"', line.find('[', at)); open != std::string::npos;) {
      const size_t close = line.find('"', open + 1);
      texts.push_back(line.substr(open + 1, close - open - 1));
      open = line.find('"', close + 1);
    }
    const size_t half = texts.size() / 2;
    for (size_t i = 0; i < half; ++i) {
      if (texts[i] == key) return texts[half + i];
    }
  }
  return "(not logged)";
}

TEST_F(ScriptedPlay, StoredProgressSurvivesTwoLaunches) {
  {
    // The inner block closes the store before the game opens the same file.
    engine::KeyValueStore store(folder_ / "prefs.db");
    store.SetInt("CurLevel", 7);
    store.SetFloat("CurCoin", 1500);
  }
  // The second launch starts from what the first one left, so a value lost on loading or saving
  // shows up there.
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    const PlayResult run = Play("relaunch.script");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // What start-up loaded, not only what the file holds: level 8 is CurLevel 7.
    EXPECT_EQ(LoggedField(folder_ / "launch.log", "SessionStartSuc", "LEVEL"), "8");
    EXPECT_EQ(LoggedField(folder_ / "launch.log", "SessionStartSuc", "CUR_GOLD"), "1500");
  }
}

TEST_F(ScriptedPlay, ABoundOfTheCommandLineEndsAScriptWithItsLastFrameAsThePicture) {
  // 2 seconds are 120 frames at 60 frames a second; stderr must name that number.
  const PlayResult run = Play("long_wait.script", "--seconds 2 --screenshot last.png");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "last.png"), 1000u);
  EXPECT_NE(run.errors.find("stopped after 120 frames"), std::string::npos) << run.errors;
  EXPECT_EQ(Play("long_wait.script", "--frames 30").exitCode, 0);
}

TEST_F(ScriptedPlay, TheClockOfTheCommandLineIsInPlaceBeforeStartUpReadsIt) {
  // The clock option is read as local time, and the game inherits this environment, so the zone of
  // the machine does not matter.
  setenv("TZ", "UTC", 1);
  const PlayResult run = Play("clock_start.script", "--clock 2027-05-10T03:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.errors;

  // In turn: 29 February in a year that is not a leap year, a space in place of the T, an hour
  // past 23, and no date at all.
  for (const char* bad : {"2027-02-29T03:00:00", "2027-05-10 03:00:00", "2027-05-10T24:00:00", "soon"}) {
    SCOPED_TRACE(bad);
    // A run that did start may have left this file, so it must go before its absence can prove
    // anything.
    fs::remove(folder_ / "prefs.db");
    const PlayResult refused = Play("clock_start.script", std::string("--clock '") + bad + "'");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("--clock takes a local date and time YYYY-MM-DDTHH:MM:SS"), std::string::npos)
        << refused.errors;
    EXPECT_FALSE(fs::exists(folder_ / "prefs.db")) << "a run that did not start stores nothing";
  }
  unsetenv("TZ");
}

TEST_F(ScriptedPlay, APresetIsMergedBeforeStartUpAndABadOneChangesNothing) {
  {
    engine::KeyValueStore store(folder_ / "prefs.db");
    store.SetInt("CurLevel", 2);
    store.SetInt("FailCount", 3);
  }
  // Covers the three kinds of value a preset gives here: a whole number, a fraction and a text.
  std::ofstream(folder_ / "good.json") << R"({"CurLevel": 4, "CurCoin": 250.5, "TaskFirePowerCost": "1.5K"})";
  const PlayResult run = Play("preset.script", "--preset good.json --dump-store dump.json");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  EXPECT_EQ(dump.value("FailCount", -1), 3) << "keys the preset does not name are kept";

  struct Case {
    const char* text;
    const char* message;
  };
  // The first three pair a valid CurLevel of 9 with one bad value, so a store that still holds 4
  // afterwards shows that nothing is merged piecemeal. 4294967296 is 2 to the power of 32, too
  // large for a 32-bit integer. The last two are an array in place of an object and JSON that
  // breaks off.
  const Case cases[] = {
      {R"({"CurLevel": 9, "CurCoin": true})", "gives \"CurCoin\" a value the store cannot keep"},
      {R"({"CurLevel": 9, "CurHeart": 4294967296})", "gives \"CurHeart\" a value the store cannot keep"},
      {R"({"CurLevel": 9, "Items": [1, 2]})", "gives \"Items\" a value the store cannot keep"},
      {R"([{"CurLevel": 9}])", "must be a JSON object"},
      {R"({"CurLevel": 9)", "is not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(folder_ / "bad.json") << c.text;
    const PlayResult refused = Play("preset.script", "--preset bad.json");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find(c.message), std::string::npos) << refused.errors;
    // Opened anew for each case and closed at the end of the pass, before the next run uses the
    // file.
    engine::KeyValueStore store(folder_ / "prefs.db");
    EXPECT_EQ(store.GetInt("CurLevel", -1), 4) << "the store is as it was";
  }
  const PlayResult missing = Play("preset.script", "--preset none.json");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.errors.find("cannot read the preset none.json"), std::string::npos) << missing.errors;
}

TEST_F(ScriptedPlay, AnAdSdkBackendStartsOnlyWhenAskedAndNeverLogsTheSecret) {
  // Depends on the build and may be empty, so the expectations below have a branch for either
  // state.
  const std::string secret = drovelGame::GameGlobalData::AD_SECRET;
  const std::string off = "The ad SDK backend stays off: the ad secret is empty";
  struct Case {
    const char* option;
    const char* startUp;  // the backend's first call to the Java side; null: none is started
  };
  for (const Case& c : {Case{"", nullptr}, Case{"--ad-sdk android", "com.brenlo.ads.PelmoSdk init("},
                        Case{"--ad-sdk simpleton", "com.brenlo.ads.simple.Simpleton init("}}) {
    SCOPED_TRACE(c.option);
    const PlayResult run = Play("ad_sdk.script", c.option);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Without the build's secret an asked-for backend says why it stays off.
    EXPECT_EQ(run.errors.find(off) != std::string::npos, c.startUp && secret.empty()) << run.errors;
    // No trace of either SDK may appear unless a backend was asked for and a secret exists.
    EXPECT_EQ(run.errors.find("com.brenlo.ads") != std::string::npos, c.startUp && !secret.empty());
    if (c.startUp && !secret.empty()) {
      EXPECT_NE(run.errors.find(c.startUp), std::string::npos);
    }
    // Searching for an empty text always succeeds at position 0, so this check makes sense only
    // with a secret. Both stderr and the log file are searched.
    if (!secret.empty()) {
      std::ifstream in(folder_ / "ad_sdk.log");
      std::stringstream log;
      log << in.rdbuf();
      EXPECT_EQ((run.errors + log.str()).find(secret), std::string::npos);
    }
  }
  const PlayResult refused = Play("ad_sdk.script", "--ad-sdk ios");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.errors.find("--ad-sdk must be android or simpleton, not 'ios'"), std::string::npos);
}

TEST_F(ScriptedPlay, CtrlCStopsAHeadlessRunCleanlyAndItsStoreIsWritten) {
  for (const char* signal : {"INT", "TERM"}) {
    SCOPED_TRACE(signal);
    // Otherwise the dump of the first signal would pass for that of the second.
    fs::remove(folder_ / "dump.json");
    // The game runs in the background, gets the signal after a second, and wait hands its exit
    // code on as that of the shell. The time bound is far beyond the test, so only the signal ends
    // it. A shell without job control starts background commands with SIGINT ignored, so the INT
    // case depends on the game installing its own handler.
    const std::string command = "cd '" + folder_.string() +
                                "' && { '" QUELLMARK_EXE
                                "' --headless --seconds 100000000 --data-dir . --dump-store dump.json 2>/dev/null & "
                                "p=$!; sleep 1; kill -" +
                                std::string(signal) + " $p; wait $p; }";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(nlohmann::json::parse(std::ifstream(folder_ / "dump.json")).is_object());
  }
}

TEST_F(ScriptedPlay, CommandLineMistakesAreToldInPlainWordsWithExitCode2) {
  struct Case {
    const char* options;
    int exitCode;
    const char* message;
  };
  // 2 is for a refused option, 1 for a dump that cannot be written, and 0 for a language without
  // texts, which is only reported.
  const Case cases[] = {
      {"--seconds -1", 2, "--seconds must be 0 or more"},
      {"--frames -3", 2, "--frames must be 0 or more"},
      {"--platform windows", 2, "--platform must be android, ios or desktop, not 'windows'"},
      {"--config-server http://config.example.net", 2, "plain http is allowed only to this machine"},
      {"--lang xx", 0, "the game has no texts in 'xx' (it has en, zh_CN, zh_TW, ko, pt, es)"},
      {"--dump-store /proc/none/dump.json", 1, "cannot write the store to /proc/none/dump.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const PlayResult run = Play("first_screen.script", c.options);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
  }
}

// The pictures a script took, kept under the build folder's tests/screenshots for the reviewers.
void KeepPictures(const fs::path& folder, const std::string& prefix, std::initializer_list<const char*> names) {
  const fs::path kept = fs::path(TEST_BINARY_DIR) / "screenshots";
  fs::create_directories(kept);
  for (const char* name : names) {
    EXPECT_GT(fs::file_size(folder / name), 1000u) << name;
    // Replaces pictures of earlier runs; the prefix can keep apart pictures that have the same
    // name in different folders.
    fs::copy_file(folder / name, kept / (prefix + name), fs::copy_options::overwrite_existing);
  }
}

// The text a `text` line of a script logged for `widget`, or "(not logged)".
std::string LoggedText(const fs::path& log, const std::string& widget) {
  std::ifstream in(log);
  // The mark ends with the opening quote, and the last quote of the line closes the text, so
  // quotes inside it are kept. For a line A shows "12" the mark is 9 characters long and the last
  // quote is at 11, so 11 - 0 - 9 = 2 characters are returned.
  const std::string mark = widget + " shows \"";
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find(mark);
    if (at != std::string::npos) return line.substr(at + mark.size(), line.rfind('"') - at - mark.size());
  }
  return "(not logged)";
}

// Options that start from the stored progress of a player who has seen the story, the how-to-play
// panel and the first level's lines, at stored level `level` (none stored for 0).
std::string SeenTheIntroAt(const fs::path& folder, int level) {
  // The file is written and closed before the caller gets the option text, so the game can read
  // it. The text starts with a space because callers append it to other options.
  std::ofstream progress(folder / "progress.json");
  progress << R"({"ShowFirstNpc": 1, "TutorialState": 3, "NpcLevelID": "[1,2]")";
  // Level 0 stays out, so the store looks as it does before any level was passed.
  if (level > 0) progress << R"(, "CurLevel": )" << level;
  progress << "}";
  return " --preset progress.json";
}

// How a run of first_level.script from the stored level `level` ended: empty when the level was
// passed and the run's coins banked once, else what went wrong.
std::string PassedAndBankedOnce(const PlayResult& run, const fs::path& folder, int level) {
  if (run.exitCode != 0) {
    // Cuts stderr down to its last script error; without one the whole text is returned.
    const size_t line = run.errors.rfind("script line");
    return line == std::string::npos ? run.errors : run.errors.substr(line);
  }
  const auto dump = nlohmann::json::parse(std::ifstream(folder / "dump.json"));
  // CurLevel counts from 0, so passing stored level 0 must leave 1. A key that was never written
  // reads as 0 and counts as lost.
  if (dump.value("CurLevel", 0) != level + 1)
    return "lost (CurLevel " + std::to_string(dump.value("CurLevel", 0)) + ")\n";
  const std::string shown = LoggedText(folder / "first_level.log", "TranPass/BtnGetReward/TxtContent");
  // Gives 0 for "(not logged)", which the check below reports as a failure.
  const double runCoins = std::atof(shown.c_str());
  const double banked = dump.value("CurCoin", 0.0);
  // The store starts without coins, so the balance must equal the coins of this run exactly: 35
  // shown and 70 banked would be a double payment.
  if (runCoins <= 0 || banked != runCoins) {
    return "the result showed " + shown + " coins, " + std::to_string(banked) + " were banked\n";
  }
  return {};
}

TEST_F(ScriptedPlay, ANewPlayerSweepingTheFingerPassesTheFirstThreeLevelsMostOfTheTime) {
  constexpr int kSeeds = 10;
  // The story and the how-to-play panel of a fresh install are the tutorial script's.
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    int passes = 0;
    std::string failures;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      // Each seed starts without the level and coins of the run before.
      fs::remove(folder_ / "prefs.db");
      const std::string options =
          "--seed " + std::to_string(seed) + " --dump-store dump.json" + SeenTheIntroAt(folder_, level);
      const PlayResult run = Play("first_level.script", options);
      const std::string failure = PassedAndBankedOnce(run, folder_, level);
      if (failure.empty()) {
        ++passes;
      } else {
        failures += "seed " + std::to_string(seed) + ": " + failure;
      }
      if (level == 0 && seed == 1) {
        KeepPictures(folder_, "", {"home.png", "battle.png", "pass_result.png", "home_again.png"});
      }
    }
    std::cout << "level " << level + 1 << ": " << passes << " of " << kSeeds << " seeds passed\n" << failures;
    // At least 6 of the 10 seeds have to pass, since 10 / 2 is 5 and the count must be greater.
    EXPECT_GT(passes, kSeeds / 2) << failures;
  }
}

TEST_F(ScriptedPlay, ALostLevelOffersTheReviveAndAWatchedVideoPlaysItOnToItsPass) {
  const PlayResult run = Play("revived_level.script", "--seed 11 --dump-store dump.json" + SeenTheIntroAt(folder_, 0));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  EXPECT_EQ(dump.value("CurLevel", 0), 1);
  EXPECT_EQ(dump.value("FailCount", -1), 0) << "a revived level that is passed counts no failure";
  EXPECT_EQ(dump.value("SlotProgress", 0), 1);
  std::ifstream log(folder_ / "revived_level.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("onEventObject(\"BattleRetry\""), std::string::npos) << "the level was revived, not replayed";
  EXPECT_DOUBLE_EQ(dump.value("CurCoin", 0.0),
                   std::atof(LoggedText(folder_ / "revived_level.log", "TranPass/BtnGetReward/TxtContent").c_str()));
}

TEST_F(ScriptedPlay, ALostLevelWhoseReviveRunsOutIsGivenUpForTheRewardPanel) {
  // Same seed and starting progress as the revive test; the script alone decides that the offer
  // runs out.
  const PlayResult run = Play("lost_level.script", "--seed 11 --dump-store dump.json" + SeenTheIntroAt(folder_, 0));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  KeepPictures(folder_, "", {"revive_offer.png", "reward_panel.png"});
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  // A default is stored only once it changes, so the key is absent and not 0.
  EXPECT_FALSE(dump.contains("CurLevel")) << "a level given up is played again";
  EXPECT_EQ(dump.value("FailCount", 0), 1);
}

TEST_F(ScriptedPlay, ALevelOfHealingRegeneratingAndSprintingVirusesIsPlayedToItsPass) {
  const PlayResult run =
      Play("healing_viruses.script", "--seed 1 --preset '" + std::string(SCRIPT_DIR) + "/healing_viruses.preset.json'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "healing_viruses.png"), 1000u);
}

TEST_F(ScriptedPlay, APlayerWithDiamondsBuysBoostersConvertsDiamondsAndSpinsTheLuckyDraw) {
  const PlayResult run = Play("shop_round.script", "--seed 3 --dump-store dump.json --preset '" +
                                                       std::string(SCRIPT_DIR) + "/shop_diamonds.preset.json'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const char* picture :
       {"shop.png", "prop_shop.png", "conversion.png", "lucky_chest.png", "lucky_spin.png", "lucky_prize.png"}) {
    EXPECT_GT(fs::file_size(folder_ / picture), 1000u) << picture;
  }
  // 200 diamonds less two boosters at 30 and three converted: each change paid once.
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  EXPECT_EQ(dump.value("CurDiamond", 0.0), 137.0);
  EXPECT_EQ(dump.value("BattleItem1", 0), 2);
  EXPECT_EQ(dump.value("IsLuckyBox", 0), 1);
}

TEST_F(ScriptedPlay, TheDaysLastMissionIsClaimedAfterALevelAndTheNextDayBringsNewTasks) {
  const PlayResult run =
      Play("daily_tasks.script", "--seed 1 --clock 2027-05-10T10:00:00 --dump-store dump.json --preset '" +
                                     std::string(SCRIPT_DIR) + "/daily_tasks.preset.json'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const char* picture : {"daily_tasks.png", "daily_tasks_new_day.png", "daily_vip.png"}) {
    EXPECT_GT(fs::file_size(folder_ / picture), 1000u) << picture;
  }
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  // The final mission's 1.5 x 1,000 coins were banked on top of the 100 and the level's coins.
  EXPECT_GE(dump.value("CurCoin", 0.0), 1600.0);
  EXPECT_FLOAT_EQ(dump.value("CurDiamond", 0.0), 100.0);
  // 0 in all six rows means that the claims of the day before are gone.
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(dump.value("TaskReward_" + std::to_string(row), -1), 0) << "a new day's row " << row;
  }
  EXPECT_EQ(dump.value("TaskType_0", 0), 1);
  EXPECT_EQ(dump.value("TaskType_5", 0), 8);
}

TEST_F(ScriptedPlay, FirePowerBoughtTwiceOnTheMainGunTabIsStoredAndPaidFor) {
  const PlayResult run = Play("upgrade_main_gun.script", "--preset '" + std::string(SCRIPT_DIR) +
                                                             "/upgrade_main_gun.preset.json' --dump-store dump.json");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const char* picture : {"upgrade_main_tab.png", "upgrade_weapon_tab.png", "upgrade_coin_tab.png"}) {
    EXPECT_GT(fs::file_size(folder_ / picture), 1000u) << picture;
  }
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  EXPECT_EQ(dump.value("FirePowerLevel", -1), 2);
  // The fallback of -1 makes a missing balance fail the lower bound.
  const double coins = dump.value("CurCoin", -1.0);
  EXPECT_LT(coins, 100000.5) << "both levels were paid for";
  EXPECT_GE(coins, 0);
}

TEST_F(ScriptedPlay, ASideWeaponKeepsFiringWhileTheFingerIsLifted) {
  // The exit code carries the result: nothing about the shots is read here, only that the script
  // ran to its end and left its picture.
  const PlayResult run = Play("upgrade_side_weapon.script",
                              "--seed 3 --preset '" + std::string(SCRIPT_DIR) + "/upgrade_side_weapon.preset.json'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "upgrade_side_weapon.png"), 1000u);
}

TEST_F(ScriptedPlay, PickupsDroppedByTheLevelAreCollectedAndShownOnTheHud) {
  const PlayResult run =
      Play("pickup_level.script", "--seed 1 --preset '" + std::string(SCRIPT_DIR) + "/pickup_level.preset.json'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "pickup_level.png"), 1000u);
  // Every collected pickup is logged with the level's list so far.
  std::ifstream in(folder_ / "pickup_level.log");
  std::string collected;
  for (std::string line; std::getline(in, line);) {
    // Each match replaces the one before, so the last list remains; 15 is the length of the
    // searched text.
    if (const size_t at = line.find("in this level: "); at != std::string::npos) collected = line.substr(at + 15);
  }
  EXPECT_FALSE(collected.empty()) << "no pickup collected";
  // The picture is taken once a pickup is in effect, so that its HUD icon is on it.
  std::stringstream pictured;
  pictured << std::ifstream(folder_ / "pickup_pictured.log").rdbuf();
  EXPECT_NE(pictured.str().find("pickup collected"), std::string::npos) << "no pickup before the picture";
}

TEST_F(ScriptedPlay, ALevelOfSplashingBlastingTeamingAndCopyingVirusesIsPlayedToItsPass) {
  const PlayResult run = Play("crowding_viruses.script",
                              "--seed 2 --preset '" + std::string(SCRIPT_DIR) + "/crowding_viruses.preset.json'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "crowding_viruses.png"), 1000u);
}

TEST_F(ScriptedPlay, ABlastersExplosionDestroysTheCraftAndFailsTheLevel) {
  const PlayResult run = Play("blaster_explosion.script",
                              "--seed 4 --preset '" + std::string(SCRIPT_DIR) + "/blaster_explosion.preset.json'");
  // Losing the craft fails the level but not the script, so the run still exits with 0.
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.errors.find("a blaster's explosion destroyed the craft"), std::string::npos);
  EXPECT_GT(fs::file_size(folder_ / "blaster_explosion.png"), 1000u);
}

TEST_F(ScriptedPlay, AFreshInstallIsLedThroughTheStoryTheFirstLevelAndTheFirstFirePowerUpgrade) {
  const PlayResult run = Play("tutorial_first_run.script", "--seed 1 --dump-store dump.json");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const char* picture :
       {"tutorial_1_story.png", "tutorial_2_greeting.png", "tutorial_3_howtoplay.png", "tutorial_4_passed.png",
        "tutorial_5_tab_pointer.png", "tutorial_6_power_pointer.png", "tutorial_7_bought.png"}) {
    EXPECT_GT(fs::file_size(folder_ / picture), 1000u) << picture;
  }
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  // The values expected for TutorialState, ShowFirstNpc and NpcLevelID are the ones SeenTheIntroAt
  // writes to skip the introduction, so a change has to be made in both places.
  EXPECT_EQ(dump.value("TutorialState", -1), 3);
  EXPECT_EQ(dump.value("FirePowerLevel", -1), 1);
  EXPECT_EQ(dump.value("ShowFirstNpc", -1), 1);
  EXPECT_EQ(dump.value("NpcLevelID", std::string()), "[1,2]") << "both lines of level 1 were shown once";
  EXPECT_GE(dump.value("CurCoin", -1.0), 0);
}

TEST_F(ScriptedPlay, AMissionClaimedThroughTheRewardDialogWithItsVideoPaysFourTimes) {
  const PlayResult run =
      Play("dialog_task_reward.script", "--seed 1 --clock 2027-05-10T10:00:00 --dump-store dump.json --preset '" +
                                            std::string(SCRIPT_DIR) + "/daily_tasks.preset.json'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "dialog_task_reward.png"), 1000u);
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  EXPECT_EQ(dump.value("TaskReward_4", -1), 1);
  // 100 + 4 x 400 = 1700; paid once, the row would bring the balance to 500 only.
  EXPECT_GE(dump.value("CurCoin", -1.0), 100 + 4 * 400) << "the preset's coins and four times the row's 400";
}

TEST_F(ScriptedPlay, AScriptErrorNamesItsLineAndFailsTheRun) {
  const PlayResult run = Play("missing_widget.script");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("script line 2: no active widget named 'NoSuchButton'"), std::string::npos) << run.errors;
}

TEST_F(ScriptedPlay, TheChapterMapOpensFromTheHomeScreenAtThePresetLevel) {
  const PlayResult run =
      Play("chapter_map.script", "--preset '" + std::string(SCRIPT_DIR) + "/chapter_map.preset.json'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "chapter_map.png"), 1000u);
}

TEST_F(ScriptedPlay, CoinsSetOnTheDebugScreenOfTestModeReachTheHomeScreen) {
  // The test executable has to be named, because Play runs the shipping one by default.
  const PlayResult run = Play("debug_coins.script", "--debug-screen" + SeenTheIntroAt(folder_, 0), QUELLMARK_TEST_EXE);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GT(fs::file_size(folder_ / "debug_coins.png"), 1000u);
  // The shipping executable has no test mode at all.
  EXPECT_EQ(Play("debug_coins.script", "--debug-screen").exitCode, 2);
}

TEST_F(ScriptedPlay, TestModesPresetsApplyAtStartUpAndAreNeverStored) {
  const PlayResult run = Play("debug_presets.script", "--test-state 2 --dump-store dump.json", QUELLMARK_TEST_EXE);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto dump = nlohmann::json::parse(std::ifstream(folder_ / "dump.json"));
  // Checked by absence: a value stored by the run would appear under its key in the dump.
  EXPECT_FALSE(dump.contains("CurLevel"));
  EXPECT_FALSE(dump.contains("CurCoin"));
}

}  // namespace
