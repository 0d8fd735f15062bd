/*
 * Drives the daily diamond claim by raising the view's buttons, then reads back which parts are
 * visible and how many diamonds are held. Whether today's claim was made is kept in VipManager and
 * not in the view, so it has to survive hiding and reopening the screen. The language is shared
 * state too, and the fixture puts it back to English after a test.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageManager.h"
#include "game/economy/VipManager.h"
#include "game/screens/VipView.h"
#include "tests/game/screens/HudFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class VipViewTest : public HudFixture<VipView> {
 protected:
  VipViewTest() : HudFixture(Views::VIP_VIEW, {}) {}
  ~VipViewTest() override { LanguageManager::Instance().SetSystemLanguage(SystemLanguage::English); }

  // The view is fetched without a null check, so ShowView has to come first.
  VipView& Open() {
    views().ShowView(Views::VIP_VIEW, Mediators::VIP_INIT);
    return *views().GetView<VipView>(Views::VIP_VIEW);
  }
  // An object under an inactive parent counts as hidden, and so does a missing one.
  static bool Shown(engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static bool ClaimShown(VipView& view) { return Shown(&view.BtnClaim->gameObject()); }
};

TEST_F(VipViewTest, TheFirstClaimOfTheDayPaysAtOnceAndTheButtonGoes) {
  VipView& view = Open();
  EXPECT_EQ(view.TranVipPanelTips->text(), "DAILY BENIFIT");
  EXPECT_EQ(view.BtnClaimText->text(), "CLAIM");
  EXPECT_EQ(view.HasClaimText->text(), "CLAIMED");
  EXPECT_TRUE(Shown(view.TranVipPanel.Get()));
  EXPECT_FALSE(Shown(view.TranNotVipPanel.Get()));
  ASSERT_TRUE(ClaimShown(view));
  view.BtnClaim->onClick.Raise();
  EXPECT_FLOAT_EQ(GD::CurDiamond, 100);
  EXPECT_FALSE(ClaimShown(view));
  // Time for the fly-in to play: a second payment at its end would make the sum 200.
  world.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 100) << "the fly-in only shows the diamonds";
}

TEST_F(VipViewTest, TheClaimOpensAgainOnlyAfterTheReset) {
  Open().BtnClaim->onClick.Raise();
  views().HideView(Views::VIP_VIEW);
  EXPECT_FALSE(ClaimShown(Open()));
  VipManager::Instance().SetIsGotFreeDiamond(false);  // what the 05:00 reset does
  EXPECT_TRUE(ClaimShown(Open()));
}

TEST_F(VipViewTest, TheTitleLogoFollowsTheLanguage) {
  LanguageManager::Instance().SetSystemLanguage(SystemLanguage::ChineseSimplified);
  VipView& view = Open();
  EXPECT_TRUE(Shown(view.img_cn.Get()));
  EXPECT_FALSE(Shown(view.img_en.Get()));
  view.BtnClose->onClick.Raise();
  EXPECT_FALSE(view.IsShow());
}

}  // namespace
}  // namespace drovelGame::testing
