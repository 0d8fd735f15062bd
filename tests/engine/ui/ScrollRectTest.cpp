#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// A vertical list as the screens build it: "SlvWeapon/Viewport/Content", a 600 x 400 viewport
// over 1300 units of content hanging from the viewport's top edge.
struct ScrollRectTest : UiFixture {
  engine::GameObject* list = MakeWidget("SlvWeapon", {0, 0}, {600, 400});
  engine::GameObject* viewportObject = MakeWidget("Viewport", {}, {}, list);
  engine::GameObject* contentObject = MakeWidget("Content", {}, {}, viewportObject);
  engine::RectTransform& content = engine::RectTransform::Of(*contentObject);
  engine::ScrollRect* scroll = list->AddComponent<engine::ScrollRect>();
  std::vector<Vec2> changes;

  ScrollRectTest() {
    list->AddComponent<engine::EmptyGraphic>();
    engine::RectTransform::Of(*viewportObject).StretchOverParent();
    viewportObject->AddComponent<engine::RectMask>();
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1300});
    content.SetAnchoredPosition({0, 0});
    scroll->content = &content;
    scroll->viewport = &engine::RectTransform::Of(*viewportObject);
    scroll->horizontal = false;
    scroll->onValueChanged.Add([this](Vec2 value) { changes.push_back(value); });
  }

  void Drag(Vec2 from, Vec2 to) {
    world.input().PressFinger(Screen(from));
    world.StepFrames(1);
    world.input().MoveFinger(Screen(from + (to - from) * 0.1f));  // past the threshold: the drag begins here
    world.StepFrames(1);
    world.input().MoveFinger(Screen(to));
    world.StepFrames(1);
  }
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 900);  // 1300 - 400 scrolled up
  scroll->SetVerticalNormalizedPosition(5.f / 13);
  EXPECT_NEAR(content.anchoredPosition().y, 900 * 8.f / 13, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 5.f / 13, 1e-5f);

  world.StepFrames(1);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0].y, 5.f / 13, 1e-5f);
  world.StepFrames(1);
  EXPECT_EQ(changes.size(), 1u);  // nothing moved
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewportStaysAtItsStart) {
  content.SetSizeDelta({0, 300});
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
  Drag({0, -100}, {0, 100});
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 180);  // from where the drag began, 20 in
  world.input().ReleaseFinger();
  world.StepFrames(1);
  const float released = content.anchoredPosition().y;
  world.StepFrames(30);
  // Inertia carries it on, slower and slower, and stops inside the content.
  EXPECT_GT(content.anchoredPosition().y, released);
  EXPECT_LE(content.anchoredPosition().y, 900.01f);
  world.StepFrames(600);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
}

TEST_F(ScrollRectTest, PastTheEndElasticSpringsBackAndClampedStops) {
  Drag({0, 100}, {0, -100});  // pulls the top of the content down, away from the top
  const float pulled = content.anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -180);  // the rubber band gives less than the finger moved
  world.input().ReleaseFinger();
  world.StepFrames(120);
  EXPECT_NEAR(content.anchoredPosition().y, 0, 0.5f);

  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  Drag({0, 100}, {0, -100});
  EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3f);
  world.input().ReleaseFinger();
  world.StepFrames(1);
}

TEST_F(ScrollRectTest, AButtonInTheListLosesItsClickToADrag) {
  engine::Button* slot = MakeButton("Slot", {}, {600, 200}, contentObject);
  auto& slotRect = engine::RectTransform::Of(slot->gameObject());
  slotRect.SetAnchorMin({0.5f, 1});
  slotRect.SetAnchorMax({0.5f, 1});
  slotRect.SetAnchoredPosition({0, -100});  // the first 200 units of the list
  int clicks = 0;
  slot->onClick.Add([&] { ++clicks; });
  Tap(Screen({0, 50}));
  EXPECT_EQ(clicks, 1);
  Drag({0, 50}, {0, 150});
  world.input().ReleaseFinger();
  world.StepFrames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
