/*
 * Checks that the daily share reward is paid once, and that the share flags reach and leave the
 * key-value store correctly. The share manager, the global game data and the preferences are
 * shared state, so the fixture resets them around each test and puts an in-memory store behind the
 * preferences.
 */
#include "game/economy/ShareManager.h"
#include "game/flow/StoredState.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

class ShareManagerTest : public ::testing::Test {
 protected:
  ShareManagerTest() {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    PlayerPrefs::Use(&store);
  }
  ~ShareManagerTest() override {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    PlayerPrefs::Use(nullptr);
  }

  ShareManager& share() { return ShareManager::Instance(); }

  engine::KeyValueStore store{":memory:"};
};

TEST_F(ShareManagerTest, OnlyTheFirstSuccessOfAGameDayPaysTheShareDiamonds) {
  GD::SetCurDiamond(5);
  share().GotShareReward();
  share().GotShareReward();
  // 5 plus 10 for the first success; the second call adds nothing.
  EXPECT_EQ(GD::CurDiamond, 15);
  EXPECT_TRUE(share().HasShareToday());
  EXPECT_EQ(store.GetInt("IsShareToday", 0), 1);

  // The daily reset clears the flag, so the next day's first success pays again.
  share().SetIsShareToday(false);
  // The fallback is the opposite of the expected value, so a key that was not written would fail
  // here.
  EXPECT_EQ(store.GetInt("IsShareToday", 1), 0);
  share().GotShareReward();
  EXPECT_EQ(GD::CurDiamond, 25);
}

TEST_F(ShareManagerTest, AStoredShareOfTodayIsLoadedAtStartUpAndPaysNothingMore) {
  store.SetInt("IsShareToday", 1);
  store.SetInt("ClickShareTips", 1);
  InitStoredState();
  EXPECT_TRUE(share().HasShareToday());
  EXPECT_TRUE(share().HasClickShareTips());

  const float diamonds = GD::CurDiamond;
  share().GotShareReward();
  EXPECT_EQ(GD::CurDiamond, diamonds);
}

TEST_F(ShareManagerTest, TheHintFlagIsStoredAsItChangesButLoadingStoresNothing) {
  share().InitClickShareTips(1);
  share().InitIsShareToday(1);
  // Init takes over a value as loaded, so no key may appear.
  EXPECT_FALSE(store.HasKey("ClickShareTips"));
  EXPECT_FALSE(store.HasKey("IsShareToday"));

  share().SetClickShareTips(false);
  EXPECT_FALSE(share().HasClickShareTips());
  EXPECT_EQ(store.GetInt("ClickShareTips", 1), 0);
  share().SetClickShareTips(true);
  EXPECT_EQ(store.GetInt("ClickShareTips", 0), 1);
}

}  // namespace
}  // namespace drovelGame
