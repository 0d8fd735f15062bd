// The shop's screens driven as a player would: their buttons, the videos' answers and the frames
// of the fly-ins.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleItemManager.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/economy/LuckyDrawManager.h"
#include "game/economy/ShopManager.h"
#include "game/screens/ConversionView.h"
#include "game/screens/LuckyDrawBoxView.h"
#include "game/screens/PropShopView.h"
#include "game/screens/ShopView.h"
#include "game/screens/UIShopDiamond.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/RecordingAnalyticsSink.h"
#include "tests/game/screens/HudFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using Answer = engine::AdsScript::Answer;

// A missing text reads as "(none)", which makes the comparison fail with a readable value.
std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text() : "(none)"; }
// A missing button counts as not usable.
bool Usable(const engine::Ref<engine::Button>& button) { return button && button->interactable(); }
// Passes the click on only when the button is interactable, as a player's tap would, so a greyed
// button swallows it.
void Click(const engine::Ref<engine::Button>& button) {
  ASSERT_TRUE(button);
  if (button->interactable()) button->onClick.Raise();
}

// Fire-power upgrades priced at `cost` coins, at a rate of 1.
void FirePowerCosts(const std::string& cost) {
  // Both tables are replaced as a whole by a single row, so this has to run before the screen
  // opens and reads a price.
  CoinCostRateStruct rates;
  rates.CostFire = 1;
  rates.CoinCount = 1;
  GameJson::Instance().CoinCostRateStruct.Assign({rates});
  FirePowerStruct row;
  row.Cost = cost;
  GameJson::Instance().FirePowerJson.Assign({row});
  // Level 0 points at the only row there is.
  GD::FirePowerLevel = 0;
}

template <class V>
class ShopScreen : public HudFixture<V> {
 protected:
  ShopScreen(std::string name, std::vector<std::string> logged) : HudFixture<V>(std::move(name), std::move(logged)) {
    // The raw pointer is kept before ownership moves to the SDK singleton, so tests can read the
    // recorded events until another sink is set.
    auto recording = std::make_unique<RecordingAnalyticsSink>();
    sink = recording.get();
    AnalyzeSdk::Instance().SetSink(std::move(recording));
  }
  RecordingAnalyticsSink* sink = nullptr;
};

// ---- Shop ----

class ShopViewTest : public ShopScreen<ShopView> {
 protected:
  ShopViewTest() : ShopScreen(Views::SHOP_VIEW, {Mediators::VIP_INIT}) {}
  ShopView& Open() {
    ShopView& v = Show();
    Send(Mediators::SHOP_INIT);
    return v;
  }
  // Reached through the registered view, so a test may keep calling it however often the screen is
  // opened.
  UIShopDiamond& tiers() { return *view()->shopDiamond; }
  ShopView* view() { return views().GetView<ShopView>(Views::SHOP_VIEW); }
};

TEST_F(ShopViewTest, ShowsTheBalancesAndEachTiersDiamondsAndProgress) {
  GD::CurCoin = 1500;
  GD::CurDiamond = 12;
  // Despite its name this sets the videos already watched: 3 shows as "3 / 8", not "5 / 8".
  ShopManager::Instance().SetRemainAdsTimes(1, 3);
  Open();
  EXPECT_EQ(Shown(view()->txtCoin), GameUtils::FloatToUnit(1500));
  EXPECT_EQ(Shown(view()->txtDiamond), "12");
  ASSERT_EQ(tiers().txtAdsDiamondCosts.size(), 3u);
  std::vector<std::string> costs, progress;
  for (int i = 0; i < 3; ++i) {
    costs.push_back(Shown(tiers().txtAdsDiamondCosts[i]));
    progress.push_back(Shown(tiers().txtAdsDiamondRemian[i]));
  }
  EXPECT_THAT(costs, ::testing::ElementsAre("25", "50", "150"));
  EXPECT_THAT(progress, ::testing::ElementsAre("0 / 4", "3 / 8", "0 / 24"));
  EXPECT_EQ(Shown(view()->shopTitle), "SHOP");
  Click(view()->btnMemberDetail);
  EXPECT_EQ(Count(Mediators::VIP_INIT), 1);
}

TEST_F(ShopViewTest, OpenedTwiceOneClickStartsOneVideoThatCountsOnce) {
  SetAds(Answer::Finished);
  Open();
  // Opening again must not bind the buttons a second time, or the one click below would start two
  // videos.
  Open();
  Click(tiers().btnDiamondsAds[2]);
  EXPECT_EQ(ads.shows(), 1);
  world.StepSeconds(0.1);
  EXPECT_EQ(Shown(tiers().txtAdsDiamondRemian[2]), "1 / 24");
  EXPECT_EQ(ShopManager::Instance().GetShowAdsTimes(2), 1);
  // One video of 24 only moves the progress; diamonds come with the last one.
  EXPECT_FLOAT_EQ(GD::CurDiamond, 0);
}

TEST_F(ShopViewTest, TheLastVideoOfATierPaysItsDiamondsOnceWithTheCountStartingAgain) {
  // Three of the four videos are done, so the next one completes the tier and pays its 25
  // diamonds: 4 + 25 = 29.
  ShopManager::Instance().SetRemainAdsTimes(0, 3);
  GD::CurDiamond = 4;
  SetAds(Answer::Finished);
  Open();
  Click(tiers().btnDiamondsAds[0]);
  world.StepSeconds(0.1);
  EXPECT_EQ(Shown(tiers().txtAdsDiamondRemian[0]), "0 / 4");
  // Credited with the count's restart, in the same write; the fly-in only shows it.
  EXPECT_FLOAT_EQ(GD::CurDiamond, 29);
  EXPECT_FLOAT_EQ(store.GetFloat("CurDiamond", 0), 29);
  EXPECT_EQ(store.GetInt("Shop_ShowAdsTimes_0", -1), 0);
  // Lets the fly-in land; the balance must still be 29, as a second credit on landing would make
  // it 54.
  world.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 29);
  EXPECT_EQ(Shown(view()->txtDiamond), "29");
}

TEST_F(ShopViewTest, ASkippedOrMissingVideoCountsNothing) {
  SetAds(Answer::Skipped);
  Open();
  Click(tiers().btnDiamondsAds[1]);
  world.StepSeconds(0.1);
  EXPECT_EQ(ShopManager::Instance().GetShowAdsTimes(1), 0);
  // The answer would be Finished, so progress here could only come from skipping the readiness
  // check.
  SetAds(Answer::Finished, /*ready=*/false);
  Click(tiers().btnDiamondsAds[1]);
  world.StepSeconds(0.1);
  // The one show is the skipped video from the first half of the test.
  EXPECT_EQ(ads.shows(), 1) << "no video ready: none is started";
  EXPECT_EQ(Shown(tiers().txtAdsDiamondRemian[1]), "0 / 8");
}

// ---- Prop shop ----

class PropShopTest : public ShopScreen<PropShopView> {
 protected:
  PropShopTest() : ShopScreen(Views::PROPSHOP_VIEW, {Mediators::TIP_ANIM, Mediators::MAIN_PROPSHOP_TIP}) {}
  PropShopView& Open() {
    PropShopView& v = Show();
    Send(Mediators::PROPSHOP_INIT);
    return v;
  }
  PropShopView* view() { return views().GetView<PropShopView>(Views::PROPSHOP_VIEW); }
  PropShopMediator& shop() { return *Mediator<PropShopMediator>(Mediators::PROPSHOP); }
  // A press takes its step on Down at once, and Up ends the hold before it can repeat, so this
  // makes exactly one step.
  void Plus() {
    shop().ClickAddDown();
    shop().ClickAddUp();
  }
  // Changes a copy of the rows and assigns it back, which leaves the other items' prices as they
  // are. Call it before Open.
  void FirstPrice(int price) {
    std::vector<BattleItemStruct> rows = GameJson::Instance().BattleItemJson.Rows();
    rows.at(0).Price = price;
    GameJson::Instance().BattleItemJson.Assign(rows);
  }
};

TEST_F(PropShopTest, TheMaximumFollowsTheWholeDiamondsOverThePrice) {
  struct Case {
    float diamonds;
    int price, most, total;
    // 95 / 30 allows 3. With 20 the count still stays at 1, but the button is off. A price of 0
    // gives a maximum of 1 and a free purchase. A balance beyond the int range is limited to
    // INT_MAX, giving 71582788.
    bool usable;
  } cases[] = {
      {95, 30, 3, 30, true}, {20, 30, 1, 30, false}, {100, 0, 1, 0, true}, {3e12f, 30, INT_MAX / 30, 30, true}};
  for (const Case& c : cases) {
    GD::CurDiamond = c.diamonds;
    FirstPrice(c.price);
    Open();
    EXPECT_EQ(shop().maxConverCount(), c.most) << c.diamonds << " / " << c.price;
    EXPECT_EQ(shop().curCostDiamond(), c.total);
    EXPECT_EQ(Usable(view()->btnConver), c.usable);
  }
  // One for each of the four openings, whatever the balance.
  EXPECT_EQ(Count(Mediators::MAIN_PROPSHOP_TIP), 4);
}

TEST_F(PropShopTest, PlusStopsAtTheMaximumWithATipAndMinusStopsAtOne) {
  GD::CurDiamond = 95;
  FirstPrice(30);
  Open();
  Plus();
  Plus();
  EXPECT_EQ(shop().count(), 3);
  EXPECT_EQ(Shown(view()->txtCostValue), "90");
  EXPECT_EQ(Shown(view()->txtCostNumber), "x 3");
  EXPECT_TRUE(Usable(view()->btnConver));
  // The count is already at 95 / 30 = 3, so this press changes nothing and sends the tip instead.
  Plus();
  EXPECT_EQ(shop().count(), 3);
  EXPECT_EQ(Count(Mediators::TIP_ANIM), 1);
  // Two presses bring 3 down to 1, and the other three must leave it there.
  for (int i = 0; i < 5; ++i) {
    shop().ClickSubDown();
    shop().ClickSubUp();
  }
  EXPECT_EQ(shop().count(), 1);
}

TEST_F(PropShopTest, HoldingPlusRepeatsFasterUntilTheMaximum) {
  // Ten diamonds at a price of 1 put the maximum at 10.
  GD::CurDiamond = 10;
  FirstPrice(1);
  Open();
  shop().ClickAddDown();
  // The first step comes with the press itself, before any time has passed.
  EXPECT_EQ(shop().count(), 2);
  world.StepSeconds(0.85);
  EXPECT_EQ(shop().count(), 3);
  world.StepSeconds(1.0);  // 1.85 s: steps at 1.4 and 1.8
  EXPECT_EQ(shop().count(), 5);
  // This second brings five steps where the one before brought two, and it ends on the maximum.
  // Repeats that hit the maximum send the tip checked below.
  world.StepSeconds(1.0);
  EXPECT_EQ(shop().count(), 10);
  shop().ClickAddUp();
  EXPECT_GT(Count(Mediators::TIP_ANIM), 0);
}

TEST_F(PropShopTest, BuyingThreePaysNinetyAddsThreeAndReportsWhatWasBought) {
  GD::CurDiamond = 95;
  FirstPrice(30);
  Open();
  // Read first because the starting stock is not set here; the checks compare against it.
  const int owned = BattleItemManager::Instance().GetOwnBattleItem(1);
  Plus();
  Plus();
  Click(view()->btnConver);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 5);
  EXPECT_EQ(BattleItemManager::Instance().GetOwnBattleItem(1), owned + 3);
  EXPECT_EQ(store.GetInt("BattleItem1", -1), owned + 3);
  EXPECT_EQ(Shown(view()->rows.at(0).txtItemOwn), std::to_string(owned + 3));
  // The count falls back to 1 after a purchase, so the button is judged by the price of a single
  // item.
  EXPECT_EQ(shop().count(), 1);
  const EventMap* bought = sink->LastMap("BuyItem");
  // Fatal when no event was recorded, because the pointer is used right after.
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(*bought->Find("NeedDiamond"), "90");
  EXPECT_EQ(*bought->Find("Num"), "3");
  EXPECT_FALSE(Usable(view()->btnConver)) << "5 diamonds do not buy one more";
  // Lets anything still moving finish, to show that nothing is charged later on.
  world.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 5);
}

TEST_F(PropShopTest, ABuyTheDiamondsNoLongerCoverBuysNothing) {
  GD::CurDiamond = 95;
  FirstPrice(30);
  Open();
  Plus();
  // The screen still holds a count of 2, worth 60, from when there were 95 diamonds.
  GD::CurDiamond = 40;  // spent elsewhere while the screen was open
  // Calls the handler directly, past the button's state, so it is the check against the current
  // balance that has to refuse.
  shop().ClickConver();
  EXPECT_FLOAT_EQ(GD::CurDiamond, 40);
  EXPECT_EQ(sink->LastMap("BuyItem"), nullptr);
  EXPECT_EQ(shop().count(), 2);
}

TEST_F(PropShopTest, SelectingARowResetsTheCountAndItsMaximum) {
  GD::CurDiamond = 95;
  Open();
  Plus();
  shop().ClickSelect(3);  // the shield, 40 a piece
  EXPECT_EQ(shop().selectIndex(), 3);
  EXPECT_EQ(shop().count(), 1);
  // 95 / 40 leaves room for 2, where the first row would have its own maximum.
  EXPECT_EQ(shop().maxConverCount(), 2);
  // An index past the rows is ignored and the earlier selection stays.
  shop().ClickSelect(99);
  EXPECT_EQ(shop().selectIndex(), 3);
}

// ---- Conversion ----

class ConversionTest : public ShopScreen<ConversionView> {
 protected:
  ConversionTest() : ShopScreen(Views::CONVERSION_VIEW, {Mediators::PROPERTY_INIT, Mediators::SHOP_INIT}) {}
  ConversionView& Open() {
    ConversionView& v = Show();
    Send(Mediators::CONVERSION_INIT);
    return v;
  }
  ConversionView* view() { return views().GetView<ConversionView>(Views::CONVERSION_VIEW); }
  ConversionViewMediation& conversion() { return *Mediator<ConversionViewMediation>(Mediators::CONVERSION); }
  // Each round is a full press and release, so holding never comes into play and the count moves
  // by at most one a round.
  void Plus(int times) {
    for (int i = 0; i < times; ++i) {
      conversion().OnClickAddDown();
      conversion().OnClickAddUp();
    }
  }
  void Minus(int times) {
    for (int i = 0; i < times; ++i) {
      conversion().OnClickSubDown();
      conversion().OnClickSubUp();
    }
  }
};

TEST_F(ConversionTest, SevenDiamondsOpenAtOneCountUpToSevenAndDownToZero) {
  GD::CurDiamond = 7;
  Open();
  // With any diamonds the screen opens at 1; without them it opens at 0, as the next test shows.
  EXPECT_EQ(conversion().diamondCount(), 1);
  EXPECT_TRUE(Usable(view()->btnConver));
  Plus(10);
  EXPECT_EQ(conversion().diamondCount(), 7);
  Minus(10);
  // Here the lower limit is 0, unlike the prop shop, where the count stops at 1.
  EXPECT_EQ(conversion().diamondCount(), 0);
  EXPECT_EQ(Shown(view()->txtDiamondCount), "0");
}

TEST_F(ConversionTest, WithoutDiamondsTheButtonIsGreyedAndIgnoresClicks) {
  Open();
  EXPECT_EQ(conversion().diamondCount(), 0);
  EXPECT_FALSE(Usable(view()->btnConver));
  // Click checks the button's state itself, so this shows that the button is greyed and not that
  // the handler refuses.
  Click(view()->btnConver);
  world.StepSeconds(1.5);
  EXPECT_EQ(Count(Mediators::PROPERTY_INIT), 0);
}

TEST_F(ConversionTest, FiveDiamondsAtAPriceOfTwoThousandBuyAThousandCoinsWhenTheyLand) {
  FirePowerCosts("2000");
  GD::CurDiamond = 10;
  GD::CurCoin = 7;
  Open();
  // Starts from the 1 the screen opens with, so four more make 5.
  Plus(4);
  EXPECT_EQ(Shown(view()->txtConverDiamond), "Use 5");
  // At a price of 2000 five diamonds give 1000 coins, which is 200 for each.
  EXPECT_EQ(Shown(view()->txtConverCoin), "get " + GameUtils::FloatToUnit(1000));
  Click(view()->btnConver);
  // If this tap counted, ten diamonds would be gone instead of five and the coins would come
  // twice.
  Click(view()->btnConver);  // a second tap while the coins fly
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(GD::CurCoin, 7) << "paid when the coins land";
  // Brings the total to 1.2 s, by which time the coins have landed, the panel has been told to
  // reopen and this screen is closed.
  world.StepSeconds(0.7);
  EXPECT_FLOAT_EQ(GD::CurCoin, 1007);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 5);
  EXPECT_EQ(Count(Mediators::PROPERTY_INIT), 1);
  EXPECT_FALSE(view()->IsShow());
}

TEST_F(ConversionTest, ACountOfZeroConvertsNothingAndStillCloses) {
  FirePowerCosts("2000");
  GD::CurDiamond = 3;
  GD::CurCoin = 7;
  Open();
  // Takes the opening count of 1 down to 0. The button stays usable there, because the diamonds
  // are not gone, only unchosen.
  Minus(1);
  Click(view()->btnConver);
  world.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(GD::CurCoin, 7);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 3);
  EXPECT_EQ(Count(Mediators::PROPERTY_INIT), 1);
  EXPECT_FALSE(view()->IsShow());
}

TEST_F(ConversionTest, GetMoreOpensTheShop) {
  GD::CurDiamond = 3;
  Open();
  // Leaves for the shop without converting, so this screen must close behind it.
  Click(view()->btnFree);
  EXPECT_EQ(Count(Mediators::SHOP_INIT), 1);
  EXPECT_FALSE(view()->IsShow());
}

// ---- Lucky draw ----

class LuckyDrawTest : public ShopScreen<LuckDrawBoxView> {
 protected:
  LuckyDrawTest() : ShopScreen(Views::LUCK_BOX_DRAW_VIEW, {}) {}
  LuckDrawBoxView& Open() {
    LuckDrawBoxView& v = Show();
    Send(Mediators::LUCK_DRAW_BOX_INIT);
    return v;
  }
  LuckDrawBoxView* view() { return views().GetView<LuckDrawBoxView>(Views::LUCK_BOX_DRAW_VIEW); }
  LuckDrawBoxMediator& draw() { return *Mediator<LuckDrawBoxMediator>(Mediators::LUCKYDRAWBOX); }
  // A table whose only weighted row is the cell `type`.
  void OnlyPrize(int type) {
    std::vector<LuckyDrawStruct> rows = GameJson::Instance().LuckyDrawJson.Rows();
    // With one row at a weight of 1 and the others at 0, the random draw has a single possible
    // result.
    for (LuckyDrawStruct& row : rows) row.Rate = row.Type == type ? 1 : 0;
    GameJson::Instance().LuckyDrawJson.Assign(rows);
    // Makes the manager take up the changed rates, so it has to come after Assign and before the
    // screen opens.
    LuckyDrawManager::Instance().InitList();
  }
  static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  bool ConfirmShown() { return view()->btnConfirm && view()->btnConfirm->gameObject().activeSelf(); }
  // The strip moves left as it spins, so its resting position is negative.
  float StripX() { return view()->AnimationTransform->transform().localPosition().x; }
};

TEST_F(LuckyDrawTest, TheChestOpensTheStripSpinsAndStopsOnThePrize) {
  // Has to come before Open, since the day's draw is already used up by the time Open returns.
  OnlyPrize(8);
  Open();
  EXPECT_EQ(store.GetInt("IsLuckyBox", 0), 1) << "the day is used before anything moves";
  EXPECT_TRUE(Active(view()->TreasureBox));
  EXPECT_FALSE(Active(view()->BoxItemTransform));
  world.StepSeconds(3.1);
  EXPECT_FALSE(Active(view()->TreasureBox));
  EXPECT_TRUE(Active(view()->BoxItemTransform));
  EXPECT_FALSE(ConfirmShown());
  // 7.1 s in all, which is before the strip has come to rest; the next second carries it past that
  // point.
  world.StepSeconds(4.0);
  EXPECT_FALSE(ConfirmShown()) << "3 s spinning, 0.8 s slowing, 1 s stopping";
  world.StepSeconds(1.0);
  EXPECT_TRUE(ConfirmShown());
  // The prize is the eighth cell, seven steps of 420 from the first, so the strip rests at -2940.
  // The tolerance covers the rounding of the movement.
  EXPECT_NEAR(StripX(), -420 * 7, 0.5);
}

TEST_F(LuckyDrawTest, TheDiamondPrizeIsGrantedOnceWhenItsFlyInLands) {
  OnlyPrize(8);
  GD::CurDiamond = 5;
  Open();
  // Longer than the chest, the spin and the stop together, so the confirm button is up before it
  // is clicked.
  world.StepSeconds(8.5);
  draw().ClickConfirm();
  draw().ClickConfirm();
  // Neither click pays anything at once; the prize arrives with the fly-in.
  EXPECT_FLOAT_EQ(GD::CurDiamond, 5);
  world.StepSeconds(1.2);
  // 5 + 100; a grant for each click would give 205.
  EXPECT_FLOAT_EQ(GD::CurDiamond, 105);
  EXPECT_NE(sink->LastMap("DrawItem"), nullptr);
  EXPECT_FALSE(view()->IsShow());
}

TEST_F(LuckyDrawTest, CoinCellsShowTheirCoinsAtTodaysFirePowerPrice) {
  FirePowerCosts("1000");
  OnlyPrize(7);
  Open();
  for (const LuckyDrawStruct& row : GameJson::Instance().LuckyDrawJson.Rows()) {
    if (row.Type == 6 || row.Type == 7) {
      // Types count from 1 and the texts from 0, hence the shift. A cell shows its multiplier
      // times the price of 1000.
      EXPECT_EQ(Shown(view()->ItemNumsTexts.at(row.Type - 1)),
                "+ " + GameUtils::FloatToUnit(1000 * static_cast<float>(row.AddNum)));
    }
  }
  // Cleared before the prize arrives, so the balance at the end is the prize alone: 3 times the
  // price of 1000.
  GD::CurCoin = 0;
  world.StepSeconds(8.5);
  draw().ClickConfirm();
  world.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(GD::CurCoin, 3000);
}

TEST_F(LuckyDrawTest, AUsedDayOpensOnTheChestWithNothingToGrant) {
  LuckyDrawManager::Instance().InitList();
  // Marks today's draw as taken before the screen opens, so opening must not draw a prize.
  LuckyDrawManager::Instance().SetLuckyBoxTime(1);
  GD::CurDiamond = 5;
  Open();
  EXPECT_FALSE(draw().drawVo().has_value());
  // With no prize there is no strip to wait for, so the confirm button is up once the chest is
  // done.
  world.StepSeconds(3.2);
  EXPECT_TRUE(ConfirmShown());
  // Confirming without a prize has to be harmless and leave the 5 diamonds as they were.
  draw().ClickConfirm();
  world.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 5);
}

}  // namespace
}  // namespace drovelGame::testing
