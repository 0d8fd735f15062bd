/*
 * Steps a small world by hand and checks the GameUtils helpers for tweens, transforms and the grey
 * material. Tweens move on only as the world is stepped, so a test starts one, steps to a chosen
 * moment and reads the widget or the values its setter received. The transform and material checks
 * need no stepping.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using drovelGame::GameUtils;
using engine::Vec2;
using engine::Vec3;

namespace {

// A panel of 400 x 800 with one widget of 100 x 50 inside it, anchored at its centre.
class WidgetHelpers : public ::testing::Test {
 protected:
  WidgetHelpers() {
    panel.SetSizeDelta({400, 800});
    widget.SetSizeDelta({100, 50});
    // This is the home position that the anchor tweens leave from or return to.
    widget.SetAnchoredPosition({10, 20});
  }

  engine::World world;
  // Members are built in declaration order: the world must come before its objects, and the panel
  // before the widget parented to it.
  engine::GameObject* panelObject = world.CreateObject("Panel");
  engine::RectTransform& panel = engine::RectTransform::Of(*panelObject);
  engine::RectTransform& widget = engine::RectTransform::Of(*world.CreateObject("Widget", &panelObject->transform()));
};

TEST_F(WidgetHelpers, AnchorPosInStartsDisplacedAndEasesBackHome) {
  engine::Tween tween = GameUtils::SetDOAnchorPosIn(widget, 0, -300, 0.5f, 0.25f);
  // The arguments are an offset from home: y is 20 - 300 = -280, and x keeps its 10.
  EXPECT_EQ(widget.anchoredPosition(), (Vec2{10, -280})) << "moved at once";
  world.StepSeconds(0.2);
  EXPECT_EQ(widget.anchoredPosition(), (Vec2{10, -280})) << "still waiting out the delay";

  float highest = -1000;
  // Stepped one frame at a time to catch the peak of the overshoot. The frames must cover the 0.55
  // s left: 0.05 s of delay and the 0.5 s tween.
  for (int frame = 0; frame < 36; ++frame) {
    world.StepFrames(1);
    highest = std::max(highest, widget.anchoredPosition().y);
  }
  EXPECT_GT(highest, 20.f) << "OutBack overshoots home before settling";
  EXPECT_EQ(widget.anchoredPosition(), (Vec2{10, 20}));
  EXPECT_FALSE(tween.IsActive()) << "killed once complete";
}

TEST_F(WidgetHelpers, AnchorPosOutEasesToTheGivenPositionAfterTheDelay) {
  // Here 300 and -40 are the target itself, not an offset from home. Delay and tween end at 0.75
  // s, within the 0.8 s stepped below.
  engine::Tween tween = GameUtils::SetDOAnchorPosOut(widget, 300, -40, 0.5f, 0.25f);
  world.StepSeconds(0.2);
  EXPECT_EQ(widget.anchoredPosition(), (Vec2{10, 20}));
  world.StepSeconds(0.6);
  EXPECT_EQ(widget.anchoredPosition(), (Vec2{300, -40}));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(WidgetHelpers, RollNumberDrivesTheSetterUpToTheNewValue) {
  std::vector<float> shown;
  GameUtils::RollNumber(
      120, 500, 1, [&](float value) { shown.push_back(value); }, engine::Owner::World());
  world.StepSeconds(0.5);
  ASSERT_FALSE(shown.empty());
  EXPECT_GT(shown.back(), 120.f);
  EXPECT_LT(shown.back(), 500.f);
  world.StepSeconds(0.6);
  EXPECT_EQ(shown.back(), 500.f);
  // Sorted values show that the roll neither overshoots nor steps back.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(WidgetHelpers, RollNumberStopsWithTheObjectItIsBoundTo) {
  int calls = 0;
  engine::GameObject* label = world.CreateObject("CoinTxt");
  GameUtils::RollNumber(
      0, 100, 1, [&](float) { ++calls; }, label);
  world.StepSeconds(0.5);
  world.Destroy(label);
  world.StepFrames(1);  // destruction takes effect at the end of the frame
  // Counted only after the frame that destroys the label, since the setter may still run during
  // it.
  const int before = calls;
  world.StepSeconds(1);
  EXPECT_GT(before, 0);
  EXPECT_EQ(calls, before);
}

TEST_F(WidgetHelpers, TransformHelpersResetWhatTheySay) {
  engine::Transform& node = widget.transform();
  node.SetLocalPosition({5, 6, 7});
  node.SetLocalRotation(45);
  node.SetLocalScale({2, 2, 2});
  GameUtils::InitTranLocal(node);
  EXPECT_EQ(node.localPosition(), (Vec3{0, 0, 0}));
  // InitTranLocal resets the position alone, so the 45 degrees survive; SetTranOrigin below clears
  // rotation and scale as well.
  EXPECT_EQ(node.localRotation(), 45);

  node.SetLocalPosition({5, 6, 7});
  GameUtils::SetTranOrigin(node);
  EXPECT_EQ(node.localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(node.localRotation(), 0);
  EXPECT_EQ(node.localScale(), (Vec3{1, 1, 1}));

  // From centred anchors, not only from stretched ones.
  GameUtils::SetUIStretch(widget);
  EXPECT_EQ(widget.offsetMin(), (Vec2{0, 0}));
  EXPECT_EQ(widget.offsetMax(), (Vec2{0, 0}));
  // With zero offsets on stretched anchors the widget takes the panel's size, so its own 100 x 50
  // is gone.
  EXPECT_FLOAT_EQ(widget.rect().width, 400);
  EXPECT_FLOAT_EQ(widget.rect().height, 800);
}

TEST(GrayMaterial, IsTheEnginesOneGreyscaleMaterial) {
  const engine::MaterialPtr& gray = GameUtils::GetGrayMaterial();
  ASSERT_NE(gray, nullptr);
  EXPECT_EQ(gray, GameUtils::GetGrayMaterial());
  EXPECT_EQ(gray, engine::Material::Greyscale());
  EXPECT_EQ(gray->look(), engine::Material::Look::Greyscale);
}

}  // namespace
