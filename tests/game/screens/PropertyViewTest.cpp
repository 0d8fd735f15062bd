/*
 * Opens the upgrade panel over small tables and checks what its rows, tabs and weapon items show,
 * store and send. Each test writes the global player state first and opens the panel afterwards,
 * because opening is what carries that state into the widgets. From then on it presses buttons,
 * calls the mediator or sends notifications, and reads the widgets, the globals and the recorded
 * notifications. Video answers are held back, so a test decides when a request ends and whether it
 * was watched.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlaceholderView.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/flow/GameComponents.h"
#include "game/screens/MainProxy.h"
#include "game/screens/PropertyProxy.h"
#include "game/screens/PropertyView.h"
#include "game/screens/UIWeaponItem.h"
#include "game/services/AdManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/game/screens/UpgradeTables.h"
#include "tests/game/core/views/ViewsFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using M = PropertyViewMediator;

// Rewarded videos that are ready and answer only when the test says so.
class HeldVideos : public AdManager {
 public:
  // Ready for whatever id is asked, so a request is never turned down before ShowVideo and each
  // one ends up in `pending`.
  bool IsLoad(const std::string& id, const std::string& path) override {
    (void)id;
    (void)path;
    return true;
  }
  // Stores the callback instead of calling it, which leaves the panel in its waiting state until
  // the test answers.
  void ShowVideo(const std::string& id, const std::string& scene, Completion onComplete) override {
    (void)id;
    scenes.push_back(scene);
    pending.push_back(std::move(onComplete));
  }
  // Grows in step with `pending`: scenes[i] and pending[i] belong to the same request.
  std::vector<std::string> scenes;
  // Answered entries stay in the list, so its size counts all requests of the test and an index
  // keeps its meaning.
  std::vector<Completion> pending;
};

// The panel over the small upgrade tables, opened the way a home visit opens it, with the
// conversion screen standing by and the notifications it sends recorded.
class PropertyViewTest : public ScreenFixture<PropertyView> {
 protected:
  // The base constructor has already set up the view manager and the panel, but the singletons are
  // reset here, so both steps are repeated below on the new instances.
  PropertyViewTest() : ScreenFixture(Views::PROPERTY_VIEW) {
    // The facade takes the game's command bindings when it is made, so it is made again after them.
    RegisterGameComponents();
    Singletons::ResetAll();
    views().Init();
    views().RegisterView(Views::PROPERTY_VIEW, std::make_unique<PropertyView>());
    // Clears the tables before the small ones go in, so the row counts and prices the tests expect
    // come from UseUpgradeTables.
    GameJson::Instance().Reset();
    UseUpgradeTables();
    auto held = std::make_unique<HeldVideos>();
    // The raw pointer is taken before ownership moves into the singleton; it can be used as long
    // as that manager stays installed.
    videos = held.get();
    Singleton<AdManager>::Install(std::move(held));
    // Stands in for the conversion screen, so a test can ask whether it was shown without its real
    // widgets.
    views().RegisterView(Views::CONVERSION_VIEW, std::make_unique<PlaceholderView>("ConversionView"));
    // Has to follow the reset: a watcher registered with the earlier facade would be gone with it
    // and `sent` would stay empty.
    ApplicationFacade::Instance().RegisterMediator(
        WatchNotifications("WATCH",
                           std::vector<std::string>{Mediators::CONVERSION_INIT, Mediators::MAIN_EXTEND_INACTIVE,
                                                    Mediators::MAIN_TIP_SET_ACTIVE},
                           sent));
  }
  // The tables live in a singleton, so without this the small ones would still be loaded for
  // whatever test runs next.
  ~PropertyViewTest() override { GameJson::Instance().Reset(); }

  // Shows the view first and then sends the notification that fills it. Calling it again on an
  // open panel repeats the fill with the current globals.
  PropertyView& Open() {
    PropertyView& panel = Show();
    ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_INIT);
    return panel;
  }
  // Dereferences the lookup directly, so the panel's mediator has to be registered by the time
  // this is called.
  static M& mediator() { return *Mediator<M>(Mediators::PROPERTY); }
  // A missing widget reads as "(none)", so the expectation fails with a readable value and the
  // test does not crash.
  static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "(none)"; }
  static std::string SpriteOf(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name : "(none)";
  }
  // A button's sprite is that of the Image on its own game object; without a button the null image
  // gives "(none)".
  static std::string SpriteOf(const engine::Ref<engine::Button>& button) {
    return SpriteOf(button ? button->gameObject().GetComponent<engine::Image>() : nullptr);
  }
  // Counts from the start of the test, since nothing in this fixture empties `sent`.
  int Count(const std::string& name) const { return static_cast<int>(std::count(sent.begin(), sent.end(), name)); }

  HeldVideos* videos = nullptr;
  std::vector<std::string> sent;
};

TEST_F(PropertyViewTest, TheWeaponTabIsLockedBeforeTheSixthLevel) {
  // CurLevel is 0-based, so 4 is the fifth level and 5 the sixth. Both run on one panel, so the
  // second pass also shows that reopening swaps the lock for the tab.
  for (int curLevel : {4, 5}) {
    GD::CurLevel = curLevel;
    PropertyView& panel = Open();
    EXPECT_EQ(panel.btnPropertys[1]->gameObject().activeSelf(), curLevel >= 5) << curLevel;
    EXPECT_EQ(panel.objLock->activeSelf(), curLevel < 5) << curLevel;
  }
}

TEST_F(PropertyViewTest, AStoredWeaponPastTheTableShowsNoWeaponAndNoRows) {
  GD::CurLevel = 6;
  // Five weapon items exist, so index 7 is past the last one, 4, and the open count of 9 is past
  // the table as well.
  GD::WeaponID = 7;
  GD::OpenWeaponCount = 9;
  // Enough for any price, so the empty rows cannot come from a lack of coins.
  GD::CurCoin = 1000000;
  PropertyView& panel = Open();
  mediator().OnClickTab(1);
  // Sends the bad index through the click path too, not just through the stored value read on
  // opening.
  mediator().OnClickWeaponSelect(7);
  EXPECT_EQ(Text(panel.txtWeaponUpGradeCosts[0]), "");
  EXPECT_FALSE(panel.tranUpGradeTips[1]->activeSelf());
  EXPECT_EQ(mediator().items().size(), 5u);
  EXPECT_FALSE(log.Contains("out of range"));
}

TEST_F(PropertyViewTest, RowsShowTheirCapTheFreeOfferOrTheirPrice) {
  GD::FireSpeedLevel = 2;  // the last row
  GD::FreeUpGradeIndex = static_cast<int>(Property::FirePower);
  GD::CurCoin = 1000000;
  PropertyView& panel = Open();
  // The cap is decided before the price: a million coins do not bring the button back.
  EXPECT_EQ(Text(panel.txtMainUpGradeCosts[0]), LanguageConfig::MAX);
  EXPECT_FALSE(panel.btnMainUpGrades[0]->interactable());
  EXPECT_EQ(SpriteOf(panel.btnMainUpGrades[0]), M::UPGRADE_INACTIVE);
  EXPECT_EQ(Text(panel.txtMainUpGradeCosts[1]), LanguageConfig::FREE) << "free even with coins enough";
  EXPECT_EQ(SpriteOf(panel.imgMainUpGradeIcons[1].Get()), M::ADICON);
  EXPECT_EQ(SpriteOf(panel.btnMainUpGrades[1]), M::UPGRADE_GREEN);
  // Tip 0 belongs to the main tab and changes its sprite because the free row is one of that tab's
  // rows.
  EXPECT_EQ(SpriteOf(panel.tranUpGradeTips[0]->GetComponent<engine::Image>()), M::FREE_UPGRADE_TIP);
  EXPECT_EQ(Text(panel.txtCoinUpGradeCosts[1]), "400");
  EXPECT_EQ(panel.txtCoinUpGradeCosts[1]->color(), engine::Color::White());
  EXPECT_EQ(GD::isCanUpadteCoin, 1);

  // Written straight to the field, so the open panel learns of it only through the SET_COIN
  // notification that follows.
  GD::CurCoin = 0;
  ApplicationFacade::Instance().SendNotification(Mediators::SET_COIN);
  EXPECT_NE(panel.txtCoinUpGradeCosts[1]->color(), engine::Color::White()) << "a price the coins do not cover";
  EXPECT_FALSE(panel.tranUpGradeTips[2]->activeSelf());
  EXPECT_EQ(GD::isCanUpadteCoin, 0);
}

TEST_F(PropertyViewTest, TheSecondWeaponStatStopsAtTheMainGunsPowerOrAsksForCoins) {
  GD::CurLevel = 6;
  GD::WeaponID = 0;
  GD::OpenWeaponCount = 1;
  GD::WeaponLevels[1] = 1;
  GD::FirePowerLevel = 1;
  GD::CurCoin = 1000000;
  // The weapon stat and the fire power are both at 1, so the stat has caught up and may not go
  // further however many coins there are.
  PropertyView& panel = Open();
  EXPECT_EQ(Text(panel.txtWeaponUpGradeCosts[1]), LanguageConfig::UPGRED_LIMITED);
  EXPECT_FALSE(panel.btnWeaponUpGrades[1]->interactable());
  EXPECT_EQ(Text(panel.txtWeaponUpGradeTitles[0]), "Boomerang Size (Lv1)");

  // Lack of coins outranks the limit: with 10 coins against a price of 601 the row shows the price
  // and can be pressed. The setter alone updates the open panel; no notification is sent from
  // here.
  GD::SetCurCoin(10);
  EXPECT_TRUE(panel.btnWeaponUpGrades[1]->interactable());
  EXPECT_EQ(Text(panel.txtWeaponUpGradeCosts[1]), "601");
  // The press leads to the conversion screen instead of a purchase, so the coins and the level
  // below stay as they were.
  panel.btnWeaponUpGrades[1]->onClick.Raise();
  EXPECT_TRUE(views().GetView<PlaceholderView>(Views::CONVERSION_VIEW)->IsShow());
  EXPECT_EQ(Count(Mediators::CONVERSION_INIT), 1);
  EXPECT_FLOAT_EQ(GD::CurCoin, 10);
  EXPECT_EQ(GD::WeaponLevels[1], 1);
}

TEST_F(PropertyViewTest, APressedTabOpensSwitchesAndClosesAgain) {
  PropertyView& panel = Open();
  mediator().OnClickTab(0);
  EXPECT_EQ(mediator().index(), 0);
  EXPECT_TRUE(panel.tranMain->gameObject().activeSelf());
  EXPECT_TRUE(views().GetPropertyViewShow());
  EXPECT_EQ(SpriteOf(panel.btnPropertys[0]), M::PROP_SELECT);

  mediator().OnClickTab(2);
  EXPECT_FALSE(panel.tranMain->gameObject().activeSelf());
  EXPECT_TRUE(panel.tranCoin->gameObject().activeSelf());
  EXPECT_EQ(Count(Mediators::MAIN_EXTEND_INACTIVE), 1) << "a switch does not open the panel again";
  EXPECT_EQ(SpriteOf(panel.btnPropertys[0]), M::PROP_UNSELECT);

  // Pressing the tab that is already open closes it, and -1 is the index for no open tab.
  mediator().OnClickTab(2);
  EXPECT_EQ(mediator().index(), -1);
  EXPECT_FALSE(panel.tranCoin->gameObject().activeSelf());
  EXPECT_FALSE(views().GetPropertyViewShow());

  mediator().OnClickTab(1);
  // Closing by notification has to end in the same state as closing by a second press, whichever
  // tab was open.
  ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_HIDE_VIEW);
  EXPECT_EQ(mediator().index(), -1);
  EXPECT_FALSE(panel.tranWeapon->gameObject().activeSelf());
  EXPECT_EQ(sent.back(), Mediators::MAIN_TIP_SET_ACTIVE);
}

TEST_F(PropertyViewTest, AFreeRowsVideoUpgradesTheRowThatAskedOnceAndARefusalOnlyWithdrawsTheOffer) {
  GD::FreeUpGradeIndex = static_cast<int>(Property::FireSpeed);
  PropertyView& panel = Open();
  panel.btnMainUpGrades[0]->onClick.Raise();
  // Nothing has been answered yet, so the second press starts a second video for the same offer.
  panel.btnMainUpGrades[0]->onClick.Raise();
  panel.btnCoinUpGrades[1]->onClick.Raise();  // another row pressed while the videos play
  // Fatal on a mismatch because the lines below index into `pending`. Two and not three: the coin
  // row has no free offer and starts no video.
  ASSERT_EQ(videos->pending.size(), 2u);
  EXPECT_EQ(videos->scenes[0], "levelup_main_1");
  videos->pending[0](true);
  // The first answer used up the offer, so this one must add nothing: the level ends at 1, not 2.
  videos->pending[1](true);
  EXPECT_EQ(GD::FireSpeedLevel, 1);
  EXPECT_EQ(GD::CoinOffLineLevel, 0);
  EXPECT_FLOAT_EQ(GD::CurCoin, 0);
  EXPECT_EQ(GD::FreeUpGradeIndex, -1);
  EXPECT_EQ(SpriteOf(panel.imgMainUpGradeIcons[0].Get()), M::COINICON) << "the panel refreshed";

  GD::FreeUpGradeIndex = static_cast<int>(Property::Gold);
  ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_REFRESH_VIEW);
  panel.btnCoinUpGrades[0]->onClick.Raise();
  ASSERT_EQ(videos->pending.size(), 3u);
  // The refusal clears the offer, while the level and the coins stay at 0.
  videos->pending[2](false);
  EXPECT_EQ(GD::FreeUpGradeIndex, -1);
  EXPECT_EQ(GD::CoinCountLevel, 0);
  EXPECT_FLOAT_EQ(GD::CurCoin, 0);
}

TEST_F(PropertyViewTest, AWeaponUnlockedOnlyForItsTrialIsNotStoredAsTheChoice) {
  GD::CurLevel = 6;
  // Puts a real 0 into the store, so the checks below can tell a kept choice from the -1 they use
  // as default.
  GD::SetWeaponID(0, true);
  // One open weapon means index 0 is owned and 1 is locked; index 2 is open only as the trial
  // weapon.
  GD::OpenWeaponCount = 1;
  GD::TempWeaponID = 2;
  GD::MaxWeaponState = static_cast<int>(MaxWeaponState::Free);
  PropertyView& panel = Open();
  ASSERT_EQ(mediator().items().size(), 5u);
  EXPECT_TRUE(mediator().items()[1]->isLocked());
  EXPECT_FALSE(mediator().items()[2]->isLocked()) << "the trial weapon can be chosen";
  EXPECT_TRUE(panel.objMaxWeapon->activeSelf());
  EXPECT_EQ(Text(panel.txtContent), LanguageConfig::FREE);

  mediator().OnClickWeaponSelect(2);
  // The choice holds for play but not in the store, where the last owned weapon, 0, remains.
  EXPECT_EQ(GD::WeaponID, 2);
  EXPECT_EQ(store.GetInt("WeaponID", -1), 0);
  // On trial the weapon shows its top levels, with nothing to buy.
  EXPECT_EQ(Text(panel.txtWeaponUpGradeTitles[0]), "Orb Speed (Lv3)");
  EXPECT_EQ(Text(panel.txtWeaponUpGradeCosts[0]), LanguageConfig::MAX);
  EXPECT_EQ(Text(panel.txtWeaponUpGradeCosts[1]), LanguageConfig::MAX);
  mediator().OnClickWeaponSelect(0);
  EXPECT_EQ(store.GetInt("WeaponID", -1), 0);
  EXPECT_EQ(GD::PreWeaponID, 0);
}

TEST_F(PropertyViewTest, TheTrialTipAsksForAVideoAndWaitsForTheNewWeaponTip) {
  GD::CurLevel = 6;
  GD::WeaponID = 0;
  GD::OpenWeaponCount = 1;
  GD::TempWeaponID = 3;
  GD::MaxWeaponState = static_cast<int>(MaxWeaponState::AdUse);
  PropertyView& panel = Open();
  EXPECT_EQ(Text(panel.txtContent), LanguageConfig::ADS);
  // In the AdUse state choosing the trial weapon starts a video first; the weapon is set only once
  // that video is answered with true.
  mediator().OnClickWeaponSelect(3);
  ASSERT_EQ(videos->pending.size(), 1u);
  EXPECT_EQ(videos->scenes[0], "maxweapon");
  videos->pending[0](true);
  EXPECT_EQ(GD::MaxWeaponState, static_cast<int>(MaxWeaponState::HasBeenAdUse));
  EXPECT_EQ(GD::WeaponID, 3);

  ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_NEW_WEAPON_TIP);
  // Back to the state in which a trial is on offer, so only the new-weapon tip can account for the
  // hidden one.
  GD::MaxWeaponState = static_cast<int>(MaxWeaponState::AdUse);
  ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_INIT);
  EXPECT_FALSE(panel.objMaxWeapon->activeSelf()) << "not over the new-weapon tip";
}

}  // namespace
}  // namespace drovelGame::testing
