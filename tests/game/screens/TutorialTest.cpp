/*
 * Runs the tutorial against the real upgrade panel and overlay, with small price tables so that
 * coin amounts can be checked exactly. GD::TutorialState and GD::CurLevel decide what a
 * TUTORIAL_SET_STEP command does: the how-to-play panel, the pointer at the tab, or nothing.
 * Pointers work through a copy of the target button that replaces it until pressed. The last test
 * covers TutorialManager's guide fingers, which depend on the tutorial being finished, on coins
 * and on flags kept in the store.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlaceholderView.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/flow/GameComponents.h"
#include "game/screens/PropertyView.h"
#include "game/screens/TutorialCommand.h"
#include "game/screens/TutorialManager.h"
#include "game/screens/TutorialView.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/game/screens/UpgradeTables.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// Prices of the small tables: fire power 1234.5, fire speed 100 at the first rows.
constexpr float kPowerPrice = 1234.5f;
constexpr float kSpeedPrice = 100.f;

// The upgrade panel of a home visit with the tutorial's overlay beside it.
class TutorialTest : public ScreenFixture<PropertyView> {
 protected:
  // Order matters: ResetAll discards the singletons the base fixture has set up, so the view
  // manager is initialised and the views are registered after it. Likewise the config is reset
  // before the small upgrade tables go in, or the price constants above would not hold.
  TutorialTest() : ScreenFixture(Views::PROPERTY_VIEW) {
    RegisterGameComponents();
    Singletons::ResetAll();
    views().Init();
    views().RegisterView(Views::PROPERTY_VIEW, std::make_unique<PropertyView>());
    views().RegisterView(Views::TUTORIAL_VIEW, std::make_unique<TutorialView>());
    views().RegisterView(Views::CONVERSION_VIEW, std::make_unique<PlaceholderView>("ConversionView"));
    GameJson::Instance().Reset();
    UseUpgradeTables();
  }
  // The config tables and the static Start flag outlive a test, so both are put back for the next
  // one.
  ~TutorialTest() override {
    GameJson::Instance().Reset();
    TutorialManager::Start = false;
  }

  // The panel has to be on screen before PROPERTY_INIT is sent; tests call this before Step, whose
  // pointers replace buttons of this panel.
  PropertyView& Home() {
    PropertyView& panel = Show();
    ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_INIT);
    return panel;
  }
  static void Step() { ApplicationFacade::Instance().SendNotification(Commands::TUTORIAL_SET_STEP); }
  TutorialView& overlay() { return *views().GetView<TutorialView>(Views::TUTORIAL_VIEW); }
  TutorialViewMediator& mediator() { return *Mediator<TutorialViewMediator>(Mediators::TUTORIAL); }
  void PressCopy() {
    engine::GameObject* copy = mediator().copy();
    // A failed ASSERT returns from this helper only. Without a copy the press is skipped and the
    // calling test carries on to its own checks.
    ASSERT_TRUE(copy);
    copy->GetComponent<engine::Button>()->onClick.Raise();
    world.StepFrames(1);
  }
  // Gives -1 when nothing was saved, which no tutorial state used here equals.
  int StoredState() { return store.GetInt("TutorialState", -1); }
};

TEST_F(TutorialTest, TheHowToPlayPanelIsStoredAsDoneTheMomentItShows) {
  Step();
  ASSERT_TRUE(overlay().IsShow());
  EXPECT_EQ(StoredState(), 1) << "quitting before the confirm does not show it again";
  EXPECT_TRUE(overlay().tranGamingTip->activeInHierarchy());
  EXPECT_TRUE(overlay().rectTranBg->activeInHierarchy());
  overlay().btnComfirn->onClick.Raise();
  EXPECT_FALSE(overlay().tranGamingTip->activeInHierarchy());
  EXPECT_FALSE(overlay().rectTranBg->activeInHierarchy());
}

TEST_F(TutorialTest, BackHomeAfterLevelOneTheCoinsAreToppedUpToExactlyThePriceOnce) {
  GD::TutorialState = 1;
  GD::CurLevel = 1;  // level 1 passed
  // Raised to the price, not increased by it: 10 has to become 1234.5, not 1244.5.
  GD::CurCoin = 10;
  Home();
  Step();
  EXPECT_FLOAT_EQ(GD::CurCoin, kPowerPrice);
  EXPECT_FLOAT_EQ(store.GetFloat("CurCoin", -1), kPowerPrice);
  EXPECT_TRUE(mediator().copy()) << "the tab pointer shows";
  EXPECT_EQ(overlay().txtTip->text(), LanguageConfig::TUTORIAL_UPGARDEVIEW);

  // The step again (the game flow sends it at every home visit in state 1): no second copy and
  // no second top-up.
  engine::GameObject* copy = mediator().copy();
  // Put back below the price so that a second top-up would show as 1234.5 again.
  GD::CurCoin = 10;
  Step();
  EXPECT_EQ(mediator().copy(), copy);
  EXPECT_FLOAT_EQ(GD::CurCoin, 10);
}

TEST_F(TutorialTest, CoinsAboveTheFirePowerPriceAreLeftAsTheyAre) {
  GD::TutorialState = 1;
  GD::CurLevel = 1;
  GD::CurCoin = 5000;
  Home();
  Step();
  EXPECT_FLOAT_EQ(GD::CurCoin, 5000);
  EXPECT_TRUE(mediator().copy());
}

TEST_F(TutorialTest, TheTabStepWaitsUntilTheFirstLevelIsPassed) {
  GD::TutorialState = 1;
  // CurLevel counts passed levels here, so 0 holds back both the pointer and the top-up even
  // though the tutorial state is already 1.
  GD::CurLevel = 0;  // level 1 lost
  GD::CurCoin = 10;
  Home();
  Step();
  EXPECT_FALSE(overlay().IsShow());
  EXPECT_FLOAT_EQ(GD::CurCoin, 10);
}

TEST_F(TutorialTest, TheTwoPointersLeadToTheFirstFirePowerUpgradeAndAQuitBetweenThemStartsAtTheTab) {
  // Uses the setter instead of assigning the static, because this test also reads the saved state,
  // which must still be 1 after the first press.
  GD::SetTutorialStat(1);
  GD::CurLevel = 1;
  GD::CurCoin = 0;
  PropertyView& panel = Home();
  Step();
  EXPECT_FALSE(panel.btnPropertys[0]->gameObject().activeSelf()) << "the copy stands in for the tab";
  PressCopy();
  // State 2 lives in memory only. The store goes from 1 straight to 3 once the upgrade is bought,
  // so no saved game begins at the second pointer.
  EXPECT_EQ(GD::TutorialState, 2);
  EXPECT_EQ(StoredState(), 1) << "a quit now starts again at the tab";
  EXPECT_TRUE(panel.btnPropertys[0]->gameObject().activeSelf());
  EXPECT_EQ(overlay().txtTip->text(), LanguageConfig::TUTORIAL_UPGRADE_POWER);
  EXPECT_FALSE(panel.btnMainUpGrades[1]->gameObject().activeSelf());
  ASSERT_TRUE(mediator().copy());

  PressCopy();
  EXPECT_EQ(GD::FirePowerLevel, 1) << "the press bought the upgrade with the topped-up coins";
  // Starting from 0 coins, the top-up gives 1234.5 and the purchase takes the price off again, so
  // the rest must lie from 0 to below 1234.5.
  EXPECT_GE(GD::CurCoin, 0) << "the topped-up coins pay the price the panel charges";
  EXPECT_LT(GD::CurCoin, kPowerPrice);
  EXPECT_EQ(StoredState(), 3);
  EXPECT_FALSE(overlay().IsShow());
  EXPECT_FALSE(mediator().copy());
  EXPECT_TRUE(panel.btnMainUpGrades[1]->gameObject().activeSelf());
  Step();
  EXPECT_FALSE(overlay().IsShow()) << "a finished tutorial has no step";
}

TEST_F(TutorialTest, GuideFingersWantFiveTimesThePriceOnePerReturnHomeAndEachOncePerDay) {
  TutorialManager& guides = TutorialManager::Instance();
  TutorialManager::Start = false;
  // This is 6172.5 coins, which also covers five fire speed prices (500), so both guides are due
  // and the order between them can be tested.
  GD::CurCoin = 5 * kPowerPrice;
  GD::TutorialState = 1;
  guides.InitStart();
  EXPECT_EQ(guides.IsGuideToUpgrade(), 0) << "none during the tutorial";
  GD::TutorialState = 3;
  EXPECT_EQ(guides.IsGuideToUpgrade(), 0) << "not armed before a return home";

  // InitStart stands for a return home and arms one finger. The answer is 1 for fire power, 2 for
  // fire speed and 0 for none.
  guides.InitStart();
  EXPECT_EQ(guides.IsGuideToUpgrade(), 1) << "fire power first when both are due";
  EXPECT_TRUE(guides.HasGuideTips());
  // Marks the fire power guide as done for the day and uses up the armed finger, so fire speed,
  // though due, waits for the next InitStart.
  guides.SetGuideFirePower(true);
  EXPECT_EQ(guides.IsGuideToUpgrade(), 0) << "one finger per return home";
  guides.InitStart();
  EXPECT_EQ(guides.IsGuideToUpgrade(), 2);
  guides.SetGuideFireSpeed(true);
  guides.InitStart();
  EXPECT_EQ(guides.IsGuideToUpgrade(), 0) << "each once per game day";
  EXPECT_EQ(store.GetInt(TutorialManager::KEY_FIRE_POWER_GUIDE, 0), 1);

  // The daily reset clears both; the next return home arms them again.
  guides.SetGuideFireSpeed(false);
  guides.SetGuideFirePower(false);
  // Clearing the day's flags doesn't arm a finger by itself.
  EXPECT_EQ(guides.IsGuideToUpgrade(), 0);
  guides.InitStart();
  // 6171.5 is one coin short for fire power but plenty for fire speed, so the answer falls through
  // to 2. The 499 tried next is short for both.
  GD::CurCoin = 5 * kPowerPrice - 1;
  EXPECT_EQ(guides.IsGuideToUpgrade(), 2) << "just short of five fire-power prices";
  GD::CurCoin = 5 * kSpeedPrice - 1;
  EXPECT_EQ(guides.IsGuideToUpgrade(), 0);
  EXPECT_FALSE(guides.HasGuideTips());

  // A restart reads the stored flags.
  guides.SetGuideFirePower(true);
  // Changes only the field in memory, so the store still holds the true saved just before and
  // InitGuide has to bring it back.
  guides.FirePowerGuide = false;
  guides.InitGuide();
  EXPECT_TRUE(guides.FirePowerGuide);
  EXPECT_FALSE(guides.FireSpeedGuide);
}

}  // namespace
}  // namespace drovelGame::testing
