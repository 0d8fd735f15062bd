/*
 * Checks that the free diamonds can be claimed once per game day, which turns over at 05:00 local
 * time. A claim credits 100 and stores a flag; DoRefresh clears that flag when a new day has
 * begun, and Init reads it back at launch.
 */
#include "game/economy/TimeRefreshTask.h"
#include "game/economy/VipManager.h"
#include "tests/game/economy/DailyFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class DailyDiamondClaimTest : public DailyFixture {};

TEST_F(DailyDiamondClaimTest, TheDiamondsAreClaimedOnceADayAndCreditedWithTheClaim) {
  At(2027, 5, 10, 10);
  TimeRefreshTask::Instance().DoRefresh();  // the first day starts
  VipManager& vip = VipManager::Instance();
  EXPECT_TRUE(vip.GetFreeDiamond());
  EXPECT_FLOAT_EQ(GD::CurDiamond, 100);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CurDiamond"), 100);
  EXPECT_EQ(PlayerPrefs::GetInt("IsGotFreeDiamond"), 1);

  EXPECT_FALSE(vip.GetFreeDiamond());
  At(2027, 5, 11, 4, 59, 59);
  TimeRefreshTask::Instance().DoRefresh();
  EXPECT_FALSE(vip.GetFreeDiamond()) << "still the same game day";
  EXPECT_FLOAT_EQ(GD::CurDiamond, 100);

  At(2027, 5, 11, 5);
  TimeRefreshTask::Instance().DoRefresh();
  EXPECT_TRUE(vip.GetFreeDiamond());
  EXPECT_FLOAT_EQ(GD::CurDiamond, 200);
}

TEST_F(DailyDiamondClaimTest, TheStoredFlagIsReadAtStartUp) {
  PlayerPrefs::SetInt("IsGotFreeDiamond", 1);
  // The flag was written straight to the store, so Init has to load it before the manager can
  // refuse the claim.
  VipManager::Instance().Init();
  EXPECT_TRUE(VipManager::Instance().IsGotFreeDiamond());
  EXPECT_FALSE(VipManager::Instance().GetFreeDiamond());
}

}  // namespace
}  // namespace drovelGame::testing
