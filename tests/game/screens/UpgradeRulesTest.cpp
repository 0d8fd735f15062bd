/*
 * Checks how side weapons and upgrades are priced, unlocked, offered free and lent on trial, with
 * the player's state held in static fields of GameGlobalData. Requests to buy or take an upgrade
 * go through the facade as notifications, while the tests about draws call a rules object directly
 * and script its random numbers. A watching mediator appends the names of four notifications to
 * one list, which tests count or read from the end. Singletons, globals and tables are shared by
 * the whole process, so the fixture resets them both before and after a test.
 */
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Proxys.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"
#include "game/flow/GameWiring.h"
#include "game/screens/MainProxy.h"
#include "game/screens/PropertyProxy.h"
#include "game/services/AdManager.h"
#include "tests/game/screens/UpgradeTables.h"
#include "tests/game/core/views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// Rewarded videos that are ready unless told otherwise.
class Videos : public AdManager {
 public:
  // Both arguments are ignored, so the one flag makes every placement ready or not ready at once.
  bool IsLoad(const std::string& id, const std::string& path) override {
    (void)id;
    (void)path;
    return ready;
  }
  bool ready = true;
};

// The rules' random draws, answered from a script (the lower bound once it runs out).
class ScriptedRules : public PropertyProxy {
 public:
  // Used up from the front, one value per draw. Assigning a new list discards what the last step
  // left over.
  std::deque<int> draws;
  // Counts draws answered by the lower bound too, so 0 shows that the rules asked for no number at
  // all.
  int drawn = 0;

 protected:
  int RandomRange(int minInclusive, int maxExclusive) override {
    ++drawn;
    if (draws.empty()) return minInclusive;
    const int value = draws.front();
    draws.pop_front();
    // The upper bound is exclusive: with bounds 0 and 100 a scripted 99 passes and 100 fails. A
    // value out of range fails the test but is still returned.
    EXPECT_TRUE(value >= minInclusive && value < maxExclusive) << value;
    return value;
  }
};

// The small upgrade tables, ready videos and the notifications the rules send recorded.
class UpgradeRules : public ::testing::Test {
 protected:
  // State from an earlier test is cleared first and the store is in place before the game is
  // wired. The tables are filled after GameJson has been reset, since a later reset would drop
  // them again.
  UpgradeRules() {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    GameJson::Instance().Reset();
    PlayerPrefs::Use(&store);
    WireGame();
    auto videos = std::make_unique<Videos>();
    // Read before the move below empties the unique_ptr. The singleton owns the object from then
    // on, and this pointer only lets a test change its readiness.
    ads = videos.get();
    Singleton<AdManager>::Install(std::move(videos));
    ApplicationFacade::Instance().RegisterMediator(
        WatchNotifications("WATCH",
                           std::vector<std::string>{Commands::TASK_UPGRADE, Mediators::PROPERTY_NEW_WEAPON_TIP,
                                                    Mediators::PROPERTY_REFRESH_VIEW, Mediators::PROPERTY_INIT},
                           sent));

    UseUpgradeTables();
  }
  // The store is a field and dies after this body, so PlayerPrefs has to let go of its address
  // here.
  ~UpgradeRules() override {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    GameJson::Instance().Reset();
    PlayerPrefs::Use(nullptr);
  }

  // Upgrade requests carry the row as their body; a notification without data, such as the failed
  // free upgrade, leaves it empty.
  static void Send(const char* name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  static MainProxy& upgrades() { return *ApplicationFacade::Instance().RetrieveProxyAs<MainProxy>(Proxys::MAIN); }
  int Count(const std::string& name) const { return static_cast<int>(std::count(sent.begin(), sent.end(), name)); }

  engine::KeyValueStore store{":memory:"};
  engine::log::Capture log;
  Videos* ads = nullptr;
  std::vector<std::string> sent;
  // The fixture does not register this object with the facade, so the scripted draws serve the
  // tests' direct calls.
  ScriptedRules rules;
};

TEST_F(UpgradeRules, EachCoinUpgradeChargesItsPriceAndStoresItsLevel) {
  // The main gun's price is charged as its unit text shows it; the others exactly.
  const float shownFirePower = GameUtils::UnitToFloat(GameUtils::FloatToUnit(1234.5f));
  // If the text kept every digit, the shown and the exact price would be equal and the fire power
  // case could not tell which one was charged.
  ASSERT_NE(shownFirePower, 1234.5f) << "the fixture's price must lose digits in its text";
  struct Case {
    const char* request;
    int row;
    const char* key;
    // The price of the step from level 0, which is the first row of the upgrade's table.
    float charged;
  } cases[] = {
      {Commands::MAIN_PORPERTY_UPGRADE, 0, "FireSpeedLevel", 100},
      {Commands::MAIN_PORPERTY_UPGRADE, 1, "FirePowerLevel", shownFirePower},
      {Commands::WEAPON_PORPERTY_UPGRADE, 0, "WeaponLevel_0", 500.5f},
      {Commands::WEAPON_PORPERTY_UPGRADE, 1, "WeaponLevel_1", 600},
      {Commands::COIN_PORPERTY_UPGRADE, 0, "CoinCountLevel", 1234.5f},
      {Commands::COIN_PORPERTY_UPGRADE, 1, "CoinOffLineLevel", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.request) + " " + std::to_string(c.row));
    // Every case starts again from level 0, so the first row is charged and the stored level
    // becomes 1. The weapon and the coins are set after the reset, which would overwrite them.
    GD::ResetToDefaults();
    GD::WeaponID = 0;
    GD::CurCoin = 5000;
    sent.clear();
    Send(c.request, c.row);
    EXPECT_FLOAT_EQ(GD::CurCoin, 5000 - c.charged);
    // The store is not cleared between cases, but each case has a key of its own, so the default
    // of -1 would reveal a level that was not saved.
    EXPECT_EQ(store.GetInt(c.key, -1), 1);
    EXPECT_EQ(Count(Commands::TASK_UPGRADE), 1);
    // The refresh has to be the last of the watched notifications, so it comes after the task's.
    EXPECT_EQ(sent.back(), Mediators::PROPERTY_REFRESH_VIEW);
  }
}

TEST_F(UpgradeRules, APriceTheCoinsDoNotCoverIsNeverCharged) {
  GD::WeaponID = 0;
  // One coin less than the cheapest first price, 100 for fire speed, so all six requests must be
  // refused.
  GD::CurCoin = 99;
  for (const char* request :
       {Commands::MAIN_PORPERTY_UPGRADE, Commands::WEAPON_PORPERTY_UPGRADE, Commands::COIN_PORPERTY_UPGRADE}) {
    for (int row : {0, 1}) Send(request, row);
  }
  EXPECT_FLOAT_EQ(GD::CurCoin, 99);
  EXPECT_EQ(GD::FireSpeedLevel + GD::FirePowerLevel + GD::CoinCountLevel + GD::CoinOffLineLevel, 0);
  EXPECT_EQ(GD::WeaponLevels[0] + GD::WeaponLevels[1], 0);
  EXPECT_EQ(Count(Commands::TASK_UPGRADE), 0);
}

TEST_F(UpgradeRules, NoSideWeaponOrOneOutsideTheTablesIsNeverUpgraded) {
  GD::CurCoin = 5000;
  // No side weapon is -1; the table holds ids 0 to 4, so 5 is the first one past it and 7 lies
  // further out.
  for (int id : {-1, 5, 7}) {
    GD::WeaponID = id;
    EXPECT_EQ(MainProxy::WeaponUpgrade(0).cost, 0) << id;
    Send(Commands::WEAPON_PORPERTY_UPGRADE, 0);
    // Index 2 is the first weapon stat. With that offer standing, the free request can be refused
    // for the weapon alone and not for want of an offer.
    GD::FreeUpGradeIndex = 2;
    Send(Commands::WEAPON_PORPERTY_UPGRADE_FREE, 0);
  }
  EXPECT_FLOAT_EQ(GD::CurCoin, 5000);
  EXPECT_EQ(Count(Commands::TASK_UPGRADE), 0);
  // A stored level past the WeaponLevel table is priced at its last row.
  GD::WeaponID = 0;
  // The table has three rows, so level 99 is priced at row 2: 502 and a half. No range warning may
  // be logged, so the level must be limited before the row is looked up.
  GD::WeaponLevels[0] = 99;
  EXPECT_FLOAT_EQ(MainProxy::WeaponUpgrade(0).cost, 502.5f);
  EXPECT_FALSE(log.Contains("config row is out of range: WeaponLevel"));
}

TEST_F(UpgradeRules, AFreeUpgradeTakesTheStandingOfferOnceAndNeverCharges) {
  // Without coins, an upgrade that goes through cannot have been a paid one.
  GD::CurCoin = 0;
  GD::FreeUpGradeIndex = static_cast<int>(Property::FirePower);
  Send(Commands::MAIN_PORPERTY_UPGRADE_FREE, 0);  // not the row on offer
  EXPECT_EQ(GD::FireSpeedLevel, 0);
  // A refused request leaves the offer standing; otherwise the right row, sent next, would find
  // nothing to take.
  EXPECT_EQ(GD::FreeUpGradeIndex, 1);
  Send(Commands::MAIN_PORPERTY_UPGRADE_FREE, 1);
  Send(Commands::MAIN_PORPERTY_UPGRADE_FREE, 1);  // a second answer of the same offer
  EXPECT_EQ(GD::FirePowerLevel, 1);
  // Taking the offer sets it to -1, which is why the repeated request raises no level and the task
  // count stays at 1.
  EXPECT_EQ(GD::FreeUpGradeIndex, -1);
  EXPECT_FLOAT_EQ(GD::CurCoin, 0);
  EXPECT_EQ(Count(Commands::TASK_UPGRADE), 1);

  GD::FreeUpGradeIndex = static_cast<int>(Property::OffLine);
  // The failure carries no row: it withdraws whichever offer stands, raises nothing and still
  // refreshes the view.
  Send(Commands::PORPERTY_UPGRADE_FREE_FAIL);
  EXPECT_EQ(GD::FreeUpGradeIndex, -1);
  EXPECT_EQ(GD::CoinOffLineLevel, 0);
  EXPECT_EQ(sent.back(), Mediators::PROPERTY_REFRESH_VIEW);
}

TEST_F(UpgradeRules, TheSixthLevelWithoutASideWeaponHandsOutTheFirstAndOffersNothing) {
  // Levels count from 0, so 5 is the sixth level, and it equals the first weapon's unlock level.
  GD::CurLevel = 5;
  // Set by hand so that HomeVisit does not take this for the first visit of a run, which draws
  // nothing.
  rules.isInit = true;
  rules.HomeVisit();
  EXPECT_EQ(GD::WeaponID, 0);
  EXPECT_EQ(store.GetInt("WeaponID", -1), 0);
  EXPECT_EQ(GD::PreWeaponID, 0);
  EXPECT_EQ(store.GetInt("OpenWeaponCount", -1), 1);
  EXPECT_EQ(Count(Mediators::PROPERTY_NEW_WEAPON_TIP), 1);
  // The handout takes the place of both draws of a visit, the one for a trial and the one for a
  // free upgrade.
  EXPECT_EQ(rules.drawn, 0);
  EXPECT_EQ(GD::FreeUpGradeIndex, -1);
  EXPECT_EQ(GD::TempWeaponID, -1);
  rules.HomeVisit();  // the next visit draws
  EXPECT_GT(rules.drawn, 0);
}

TEST_F(UpgradeRules, TheUnlockedCountFollowsTheLevelBothWays) {
  struct Case {
    int curLevel;
    // Weapons whose unlock level is at or below curLevel. With unlocks at 5, 10, 20, 40 and 60,
    // level 9 opens one, 10 opens two, 61 opens five and 4 opens none.
    int open;
    // A running total over the cases. The second 10 changes nothing and adds no tip, the jump from
    // two weapons to five adds one, and so does the drop to none.
    int tips;
  } cases[] = {{9, 1, 1}, {10, 2, 2}, {10, 2, 2}, {61, 5, 3}, {4, 0, 4}};
  for (const Case& c : cases) {
    GD::CurLevel = c.curLevel;
    rules.SetOpenWeaopon();
    EXPECT_EQ(GD::OpenWeaponCount, c.open) << c.curLevel;
    EXPECT_EQ(Count(Mediators::PROPERTY_NEW_WEAPON_TIP), c.tips) << c.curLevel;
  }
}

TEST_F(UpgradeRules, ABossLevelEndsATrialUntilMoreThanThreeFailures) {
  // Row 7 is the one row of the Level table that carries the boss type.
  GD::CurLevel = 7;
  struct Case {
    int fails;
    bool drawAllowed;
  } cases[] = {{0, false}, {3, false}, {4, true}};
  for (const Case& c : cases) {
    GD::FailCount = c.fails;
    // A running video trial is set up again for each case, with weapon 2 on loan and weapon 1 to
    // go back to, because a case that ends the trial clears it.
    GD::SetWeaponID(2, true);
    GD::PreWeaponID = 1;
    GD::TempWeaponID = 2;
    GD::MaxWeaponState = static_cast<int>(MaxWeaponState::HasBeenAdUse);
    EXPECT_EQ(rules.IsBossLevelUse(), c.drawAllowed) << c.fails;
    EXPECT_EQ(GD::WeaponID, c.drawAllowed ? 2 : 1) << c.fails;
    EXPECT_EQ(GD::TempWeaponID, c.drawAllowed ? 2 : -1) << c.fails;
  }
  // With no failures counted, the level alone can be what allows the draw here.
  GD::CurLevel = 6;
  GD::FailCount = 0;
  EXPECT_TRUE(rules.IsBossLevelUse()) << "not a boss level";
}

TEST_F(UpgradeRules, TheFreeOfferIsDrawnThirtyOneInAHundredAndCertainAfterThreeFailures) {
  GD::WeaponID = 0;
  // An upgrade the player can afford would suppress the offer, so the coins are taken away.
  GD::CurCoin = 0;
  struct Case {
    int fails;
    int draw;
    // A draw of 30 or less makes the offer, and 0 to 30 are 31 of the hundred values. From three
    // failures on, even 99 makes it.
    bool offered;
  } cases[] = {{0, 30, true}, {2, 31, false}, {3, 99, true}, {0, 0, true}};
  for (const Case& c : cases) {
    GD::FailCount = c.fails;
    GD::FreeUpGradeIndex = -1;
    rules.draws = {c.draw, 3};  // the chance, then the fourth upgrade on the list
    rules.SetFreeUpGrade();
    // The second draw is a position in the list and not an upgrade number: position 3 of {0, 1, 2,
    // 4} is 4, which is Gold. The chance is drawn even when the offer is certain, or 99 would have
    // been taken as the position.
    EXPECT_EQ(GD::FreeUpGradeIndex, c.offered ? static_cast<int>(Property::Gold) : -1) << c.fails << " " << c.draw;
  }
  EXPECT_EQ(rules.freeUpGradeList(), (std::vector<int>{0, 1, 2, 4})) << "neither the second stat nor offline income";
}

TEST_F(UpgradeRules, NoFreeOfferWithoutAVideoWhileCoinsBuySomethingOrWhenAllIsAtItsCap) {
  GD::WeaponID = 0;
  // Three failures make the offer certain, so a case can be stopped only by the reason it names.
  GD::FailCount = 3;
  struct Case {
    const char* what;
    bool ready;
    // Exactly 100 coins buy the first level of fire speed, so a price that is just covered already
    // counts as affordable.
    float coins;
    // Level 2 is the last row of the three-row tables and counts as the cap.
    int levels;
  } cases[] = {{"no video", false, 0, 0}, {"coins for fire speed", true, 100, 0}, {"all at the cap", true, 0, 2}};
  for (const Case& c : cases) {
    ads->ready = c.ready;
    GD::CurCoin = c.coins;
    GD::FireSpeedLevel = GD::FirePowerLevel = GD::CoinCountLevel = GD::WeaponLevels[0] = c.levels;
    GD::FreeUpGradeIndex = -1;
    rules.SetFreeUpGrade();
    EXPECT_EQ(GD::FreeUpGradeIndex, -1) << c.what;
  }
}

TEST_F(UpgradeRules, AnOfferNotTakenIsWithdrawnOnTheNextVisitAndTheOneAfterDrawsAgain) {
  GD::WeaponID = 0;
  // Level 6 is past the first unlock and is not the boss level, and the open count already fits
  // it. The visit therefore hands out nothing and goes on to its draws.
  GD::CurLevel = 6;
  GD::OpenWeaponCount = 1;
  GD::FailCount = 3;
  rules.isInit = true;
  const int noTrial = 99;  // above the trial chance of 10
  // In order: the trial's chance, the offer's chance, the position in the upgrade list.
  rules.draws = {noTrial, 0, 0};
  rules.HomeVisit();
  EXPECT_EQ(GD::FreeUpGradeIndex, 0);
  rules.draws = {noTrial};
  rules.HomeVisit();
  EXPECT_EQ(GD::FreeUpGradeIndex, -1);
  EXPECT_TRUE(rules.draws.empty()) << "only the trial was drawn";
  // No offer stands any more, so all three draws are made again, and position 1 picks fire power.
  rules.draws = {noTrial, 0, 1};
  rules.HomeVisit();
  EXPECT_EQ(GD::FreeUpGradeIndex, 1);
}

TEST_F(UpgradeRules, TheTrialWeaponIsNeverTheSameTwiceInARowAndNeedsAVideoUnlessItIsFree) {
  GD::WeaponID = 0;
  GD::OpenWeaponCount = 5;
  // The first draw passes the trial's chance, the second picks a candidate. The weapon in hand is
  // left out, so position 0 of 1, 2, 3 and 4 is weapon 1.
  rules.draws = {0, 0};
  rules.SetMaxWeaponState();
  EXPECT_EQ(GD::TempWeaponID, 1);
  EXPECT_EQ(GD::MaxWeaponState, static_cast<int>(MaxWeaponState::AdUse));
  rules.draws = {0, 0};
  rules.SetMaxWeaponState();
  EXPECT_EQ(GD::TempWeaponID, 2) << "weapon 1 was offered last time";

  ads->ready = false;
  rules.draws = {0, 0};
  rules.SetMaxWeaponState();
  EXPECT_EQ(GD::TempWeaponID, -1) << "a video trial needs a ready video";
  // A 0 marks weapon 3's free trial as unused. It needs no video, so it can be lent although none
  // is ready.
  GD::WeaponMaxLevelFree[3] = 0;
  rules.draws = {0, 1};  // candidates 1, 3 and 4: weapon 2 was the last one offered
  rules.SetMaxWeaponState();
  EXPECT_EQ(GD::TempWeaponID, 3);
  EXPECT_EQ(GD::MaxWeaponState, static_cast<int>(MaxWeaponState::Free));
}

TEST_F(UpgradeRules, AFinishedTrialReturnsToThePlayersWeaponAtTheNextDraw) {
  GD::SetWeaponID(3, false);
  GD::PreWeaponID = 1;
  GD::TempWeaponID = 3;
  GD::WeaponMaxLevelFree[3] = 0;
  // This state says that the free trial has been played. The next draw first gives back weapon 1,
  // saves it and marks the free trial as used, and only then asks for a new trial.
  GD::MaxWeaponState = static_cast<int>(MaxWeaponState::HasBeenFree);
  rules.draws = {99};  // no new trial
  rules.SetMaxWeaponState();
  EXPECT_EQ(GD::WeaponID, 1);
  EXPECT_EQ(store.GetInt("WeaponID", -1), 1);
  EXPECT_EQ(store.GetInt("WeaponMaxLevelFree_3", -1), 1) << "the free trial is used up";
  EXPECT_EQ(GD::TempWeaponID, -1);
  EXPECT_EQ(GD::MaxWeaponState, 0);
}

TEST_F(UpgradeRules, TheHomeVisitShowsThePanelAndInitialisesIt) {
  // Goes through the wired command, so the scripted rules object takes no part in this visit.
  Send(Commands::PORPERTY_SHOW);
  EXPECT_EQ(Count(Mediators::PROPERTY_INIT), 1);
  EXPECT_EQ(GD::FreeUpGradeIndex, -1) << "the first visit of a run draws nothing";
}

}  // namespace
}  // namespace drovelGame::testing
