/*
 * Runs AdjustConfig on a clock moved by hand and an in-memory store, and checks which milestone
 * events it sends. An event name goes through the SdkUtils singleton, replaced here by one that
 * writes it to a list. The store, the clock and that list outlive a restart while the singletons
 * and global data do not, so a test can tell what is remembered on disk from what is remembered in
 * memory.
 */
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/ManualClock.h"
#include "game/core/GameClock.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/services/AdjustConfig.h"
#include "game/services/SdkUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GD = GameGlobalData;

// Holds a reference to the fixture's list, so names sent before a restart stay there when the
// bridge itself is replaced.
class RecordingBridge : public SdkUtils {
 public:
  explicit RecordingBridge(std::vector<std::string>& sent) : sent_(sent) {}
  void AdjustTrackEvent(const std::string& eventName) override { sent_.push_back(eventName); }

 private:
  std::vector<std::string>& sent_;
};

// A first start at kFirstStart with an empty store; Restart() is a new launch on the same store.
class AdjustConfigTest : public ::testing::Test {
 protected:
  static constexpr int64_t kFirstStart = 1'780'000'000'000;
  static constexpr int64_t kDay = 86'400'000;

  AdjustConfigTest() {
    PlayerPrefs::Use(&store);
    auto manual = std::make_unique<engine::ManualClock>(kFirstStart);
    // GameClock takes ownership; this pointer only moves the time and is valid until the
    // destructor clears the clock.
    clock = manual.get();
    GameClock::Set(std::move(manual));
    Restart();
  }
  ~AdjustConfigTest() override {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    GameClock::Set(nullptr);
    PlayerPrefs::Use(nullptr);
  }

  AdjustConfig& Restart() {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    // Must follow ResetAll(), which would drop the installed bridge, and precede the first
    // milestone, which is sent through it.
    Singleton<SdkUtils>::Install(std::make_unique<RecordingBridge>(sent));
    AdjustConfig& config = AdjustConfig::Instance();
    config.InitKeys();
    config.InitFirstDayTime();
    return config;
  }

  AdjustConfig& config() { return AdjustConfig::Instance(); }

  engine::KeyValueStore store{":memory:"};
  engine::ManualClock* clock = nullptr;
  std::vector<std::string> sent;
};

TEST_F(AdjustConfigTest, TheFirstStartIsStoredOnceAndReadBack) {
  EXPECT_EQ(config().AdjustFirstDayTime, kFirstStart);
  EXPECT_EQ(PlayerPrefs::GetString("AdjustFirstDayTime"), std::to_string(kFirstStart));

  clock->Advance(3 * kDay);
  EXPECT_EQ(Restart().AdjustFirstDayTime, kFirstStart);
}

TEST_F(AdjustConfigTest, AMilestoneIsSentWithinADayOfTheFirstStartCountingTheLastMillisecond) {
  struct Case {
    int64_t offset;
    bool sends;
  };
  // The window includes its end: 86,400,000 ms after the first start still sends, 86,400,001 does
  // not. A clock set back five days also sends.
  for (const Case c : {Case{kDay, true}, Case{kDay + 1, false}, Case{-5 * kDay, true}, Case{0, true}}) {
    SCOPED_TRACE(c.offset);
    // Without removing the sent mark, a case that sends would silence the later ones.
    store.DeleteKey("AdjustConfig_k9tfqa");
    Restart();
    sent.clear();
    clock->Set(kFirstStart + c.offset);
    config().FinishMission();
    EXPECT_EQ(sent, c.sends ? std::vector<std::string>{"k9tfqa"} : std::vector<std::string>{});
    EXPECT_EQ(PlayerPrefs::GetInt("AdjustConfig_k9tfqa"), c.sends ? 1 : 0);
  }
}

TEST_F(AdjustConfigTest, TheLevelMilestonesAreSentOnceEvenAcrossRestarts) {
  // The neighbours of the milestone levels 5 and 25 send nothing.
  for (int level : {4, 6, 24, 26}) {
    GD::CurLevel = level;
    config().FinishLvTrack();
  }
  EXPECT_THAT(sent, IsEmpty());

  GD::CurLevel = 5;
  config().FinishLvTrack();
  config().FinishLvTrack();
  EXPECT_THAT(sent, ElementsAre("q7mwte"));

  // Level 5 stays silent now only because of the mark in the store.
  Restart();
  GD::CurLevel = 5;
  config().FinishLvTrack();
  GD::CurLevel = 25;
  config().FinishLvTrack();
  EXPECT_THAT(sent, ElementsAre("q7mwte", "h3vzpn"));
}

TEST_F(AdjustConfigTest, TheVideoMilestonesFollowTheDaysVideoCount) {
  for (int videos = 0; videos <= 6; ++videos) {
    GD::ShowVideoTimes = videos;
    config().FinishVideoTrack();
  }
  EXPECT_THAT(sent, ElementsAre("b4hjvt", "w2nceu", "y5gdoz"));
}

TEST_F(AdjustConfigTest, ADamagedFirstStartRestartsTheWindow) {
  store.SetString("AdjustFirstDayTime", "soon");
  clock->Set(kFirstStart + 10 * kDay);
  engine::log::Capture log;
  Restart();

  // The unreadable text is replaced by the current time, ten days after the original start.
  EXPECT_EQ(config().AdjustFirstDayTime, kFirstStart + 10 * kDay);
  EXPECT_TRUE(log.Contains("AdjustFirstDayTime is not a number:soon"));
}

TEST_F(AdjustConfigTest, AClockFarFromTheFirstStartNeitherOverflowsNorSends) {
  // The true distance between the two times is 2^64 - 3 ms, more than int64_t can hold, so a plain
  // subtraction would overflow.
  config().SetAdjustFirstDayTime(std::numeric_limits<int64_t>::min() + 1);
  clock->Set(std::numeric_limits<int64_t>::max() - 1);
  config().FinishMission();
  EXPECT_THAT(sent, IsEmpty());
}

}  // namespace
}  // namespace drovelGame
