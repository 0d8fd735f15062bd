/*
 * Checks the component that scrolls a set of layers downwards without end, bringing a layer that
 * has passed its bottom border back to its top. Small templates are instantiated straight onto the
 * long layer, and positions are read after stepping the world. An item starts paused and moves
 * only between Play and Pause, which also pass their state on to its raw image widget.
 */
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/RawImageWidget.h"
#include "game/screens/backdrop/OldBackgroundView.h"
#include "game/screens/backdrop/UIBackgroundItem.h"
#include "tests/game/screens/backdrop/BackdropFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// The view type is there for the base fixture; no test here shows the backdrop itself.
class UIBackgroundItemTest : public BackdropFixture<OldBackgroundView> {
 protected:
  UIBackgroundItem& Make(const char* path = "scroller") {
    engine::GameObject* object = world.Instantiate(path, views().GetLayerTran(UIViewManager::LAYER_LONG));
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<UIBackgroundItem>();
  }
  static float Y(const UIBackgroundItem& item, int layer) { return item.trans[layer]->anchoredPosition().y; }
  float halfHeight() { return views().uiHeight() * 0.5f; }
};

TEST_F(UIBackgroundItemTest, ItStartsPausedWithEachLayersBordersOutsideTheScreen) {
  UIBackgroundItem& item = Make();
  EXPECT_TRUE(item.isPause);
  EXPECT_TRUE(item.widget->isPaused());
  const float h = halfHeight();
  // Half the layer's width beyond half the screen's height, on both sides.
  EXPECT_THAT(item.bottomBorders(), ElementsAre(FloatEq(-h - 100), FloatEq(-h - 200)));
  // The 100 and 200 are half the widths of layers 200 and 400 wide.
  EXPECT_THAT(item.topBorders(), ElementsAre(FloatEq(h + 100), FloatEq(h + 200)));
  EXPECT_THAT(item.origin(), ElementsAre(engine::Vec2{10, 0}, engine::Vec2{50, 20}));
  world.StepFrames(30);
  EXPECT_FLOAT_EQ(Y(item, 0), 0);
}

TEST_F(UIBackgroundItemTest, PlayingSlidesEachLayerDownAtItsSpeedInScaledTime) {
  UIBackgroundItem& item = Make();
  item.Play();
  EXPECT_FALSE(item.widget->isPaused());
  world.StepSeconds(1);
  // Layer 0 falls 100 units a second from y 0, while layer 1 keeps its starting height of 20.
  EXPECT_NEAR(Y(item, 0), -100, 0.5);
  EXPECT_FLOAT_EQ(Y(item, 1), 20);
  EXPECT_FLOAT_EQ(item.trans[0]->anchoredPosition().x, 10);

  // A tenth of the time scale turns the next second into 10 more units, from -100 to -110.
  world.time().timeScale = 0.1f;
  world.StepSeconds(1);
  EXPECT_NEAR(Y(item, 0), -110, 0.5);

  item.Pause();
  EXPECT_TRUE(item.widget->isPaused());
  const float stopped = Y(item, 0);
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(Y(item, 0), stopped);
}

TEST_F(UIBackgroundItemTest, ALayerBelowItsBottomBorderComesBackAtItsTop) {
  UIBackgroundItem& item = Make();
  const float bottom = item.bottomBorders()[0];
  // Half a unit above the border, which is less than one frame's move of 100 / 60, about 1.67
  // units, so the first frame carries the layer past it.
  item.trans[0]->SetAnchoredPosition({10, bottom + 0.5f});
  item.Play();
  world.StepFrames(1);
  EXPECT_LT(Y(item, 0), bottom) << "at the border it only moves on";
  world.StepFrames(1);
  // The border is tested before the move: the layer crosses it in one frame, and in the next it is
  // set to the top and moved down by that frame's step.
  EXPECT_NEAR(Y(item, 0), item.topBorders()[0] - 100.f / 60, 1e-3);
  EXPECT_FLOAT_EQ(item.trans[0]->anchoredPosition().x, 10);
}

TEST_F(UIBackgroundItemTest, LayersWithoutASpeedStayAndTheScrollerIsDestroyedOnRequest) {
  // This template has two layers and one speed of 60 units a second; the layer left without a
  // speed must not move.
  UIBackgroundItem& item = Make("scroller_short");
  EXPECT_TRUE(log.Contains("UIBackgroundItem layers and speeds differ:2 1"));
  item.Play();
  world.StepSeconds(1);
  EXPECT_NEAR(Y(item, 0), -60, 0.5);
  EXPECT_FLOAT_EQ(Y(item, 1), 0);

  // A weak reference, which turns false once the object has been destroyed.
  const engine::Ref<engine::GameObject> object(&item.gameObject());
  item.SetDestroy();
  world.StepFrames(1);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace drovelGame::testing
