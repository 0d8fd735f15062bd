#include "UiFixture.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using WidgetTweenTest = UiFixture;

// The widgets offer the accessors the tweens drive: the side panel slides by its anchored x,
// a marker fades through its canvas group, a banner image fades through its colour, a text types.
TEST_F(WidgetTweenTest, TweensDriveWidgetsThroughTheirAccessors) {
  auto& panel = engine::RectTransform::Of(*MakeWidget("root_extent", {43, 0}, {300, 600}));
  auto* group = panel.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Image* banner = MakeImage("bosstips", {0, 0}, {600, 100});
  auto* text = MakeWidget("FinalTxt", {0, 0}, {600, 100})->AddComponent<engine::Text>();

  world.tweens().AnchorPosX(panel, 264, 0.3f);
  world.tweens().Fade(*group, 0, 0.5f);
  world.tweens().Fade(*banner, 0, 0.5f);
  world.tweens().TypeText(*text, "<color=#FFDB00>Complete!</color>", 0.5f);
  world.StepSeconds(0.6);

  EXPECT_FLOAT_EQ(panel.anchoredPosition().x, 264);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FLOAT_EQ(banner->color().a, 0);
  EXPECT_EQ(text->text(), "<color=#FFDB00>Complete!</color>");
}

}  // namespace
}  // namespace uitest
