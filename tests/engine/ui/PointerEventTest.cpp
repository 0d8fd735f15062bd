/*
 * Drives a simulated finger over small widget trees and checks which object hears which pointer
 * event, and in what order. Tests place widgets with the fixture's helpers, then either ask the
 * raycast directly through TopmostAt or press, move and release the finger with frames stepped in
 * between. Handlers are observed through click counters, button states and PointerLog. Later
 * siblings lie on top, so the order in which widgets are made is part of each hit test's setup.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/RectMask.h"

namespace uitest {
namespace {

using Events = std::vector<std::string>;

using PointerEventTest = UiFixture;

TEST_F(PointerEventTest, AClickLandsOnTheTopmostTargetAndNotOnWhatIsUnder) {
  engine::Button* under = MakeButton("Under", {0, 0}, {400, 400});
  engine::Button* over = MakeButton("Over", {0, 0}, {200, 200});  // later sibling: on top
  int underClicks = 0, overClicks = 0;
  under->onClick.Add([&] { ++underClicks; });
  over->onClick.Add([&] { ++overClicks; });

  Tap(Screen({0, 0}));
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(underClicks, 0);

  // The top button reaches 100 from the centre and the lower one 200, so 150 on both axes hits
  // just the lower one.
  Tap(Screen({150, 150}));  // outside the top button, inside the one under it
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(underClicks, 1);

  // Becoming the first sibling puts the button beneath the other, so the same point now belongs to
  // "Under".
  over->transform().SetAsFirstSibling();
  Tap(Screen({0, 0}));
  EXPECT_EQ(underClicks, 2);
}

TEST_F(PointerEventTest, AHigherSortingOrderWinsOverHierarchyOrder) {
  engine::GameObject* high = MakeCanvas("High", &canvasObject->transform());
  engine::RectTransform::Of(*high).StretchOverParent();
  high->GetComponent<engine::Canvas>()->SetSortingOrder(80);
  engine::GameObject* low = MakeCanvas("Low", &canvasObject->transform());  // later: drawn after
  engine::RectTransform::Of(*low).StretchOverParent();
  low->GetComponent<engine::Canvas>()->SetSortingOrder(1);
  MakeImage("InHigh", {0, 0}, {100, 100}, high);
  MakeImage("InLow", {0, 0}, {100, 100}, low);
  // "Low" comes later in the hierarchy and would win by sibling order; 80 against 1 decides for
  // "High".
  EXPECT_EQ(TopmostAt(Screen({0, 0})), "InHigh");

  // A nested canvas without an order of its own sorts with its parent canvas.
  engine::GameObject* plain = MakeCanvas("Plain", &low->transform());
  MakeImage("InPlain", {0, 0}, {100, 100}, plain);
  // The order read here is Low's 1, so "InPlain" loses to 80 as well, although it is the last
  // thing made.
  EXPECT_EQ(plain->GetComponent<engine::Canvas>()->sortingOrder(), 1);
  EXPECT_EQ(TopmostAt(Screen({0, 0})), "InHigh");
}

TEST_F(PointerEventTest, ACanvasGroupThatIsNotInteractableBlocksItsButtons) {
  engine::Button* under = MakeButton("Under", {0, 0}, {600, 600});
  engine::GameObject* panel = MakeWidget("Panel", {0, 0}, {400, 400});
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  engine::Button* inside = MakeButton("Inside", {0, 0}, {200, 200}, panel);
  int underClicks = 0, insideClicks = 0;
  under->onClick.Add([&] { ++underClicks; });
  inside->onClick.Add([&] { ++insideClicks; });

  group->SetInteractable(false);
  // The button's state follows the group at once, with no frame stepped in between.
  EXPECT_EQ(inside->state(), engine::Selectable::State::Disabled);
  Tap(Screen({0, 0}));
  EXPECT_EQ(insideClicks, 0);
  EXPECT_EQ(underClicks, 0);  // the disabled button still takes the touch

  group->SetInteractable(true);
  EXPECT_EQ(inside->state(), engine::Selectable::State::Normal);
  Tap(Screen({0, 0}));
  EXPECT_EQ(insideClicks, 1);

  // Not blocking raycasts lets the touch through to what lies beneath.
  group->blocksRaycasts = false;
  // The group is interactable again at this point, so it is the raycast flag alone that sends the
  // tap to "Under".
  Tap(Screen({0, 0}));
  EXPECT_EQ(insideClicks, 1);
  EXPECT_EQ(underClicks, 1);
}

TEST_F(PointerEventTest, ANonInteractableButtonSendsNothing) {
  engine::Button* button = MakeButton("BtnGet", {0, 0}, {200, 100});
  int count = 0;
  button->onClick.Add([&] { ++count; });
  button->SetInteractable(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(button->state(), engine::Selectable::State::Disabled);
  button->SetInteractable(true);
  Tap(Screen({0, 0}));
  EXPECT_EQ(count, 1);
}

TEST_F(PointerEventTest, ButtonTintsWhilePressedAndFingerInside) {
  engine::Button* button = MakeButton("Btn", {0, 0}, {200, 100});
  auto* image = button->gameObject().GetComponent<engine::Image>();
  world.input().PressFinger(Screen({0, 0}));
  world.StepFrames(1);
  EXPECT_EQ(button->state(), engine::Selectable::State::Pressed);
  // The pressed look goes into the tint and leaves the image's own colour white, so a colour set
  // by a screen survives a press.
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
  EXPECT_EQ(image->color(), engine::Color::White());
  // The button ends 50 above its centre, so 400 is well outside while the finger stays down.
  world.input().MoveFinger(Screen({0, 400}));
  world.StepFrames(1);
  EXPECT_EQ(button->state(), engine::Selectable::State::Normal);
  world.input().ReleaseFinger();
  world.StepFrames(1);
  EXPECT_EQ(image->tint(), button->colors.normalColor);
}

TEST_F(PointerEventTest, PressReleaseAndClickReachTheNearestHandlerAbove) {
  engine::GameObject* area = MakeWidget("BtnStart", {0, 0}, {1080, 1920});
  auto* log = area->AddComponent<PointerLog>();
  MakeImage("Picture", {0, -200}, {300, 300}, area);  // a child widget without handlers

  // The point lies inside "Picture", which spans -350 to -50 vertically. The picture has no
  // handlers, so the events climb to "BtnStart".
  const Vec2 point = Screen({10, -210});
  Tap(point);
  EXPECT_EQ(log->events, (Events{"enter", "down", "up", "click", "exit"}));
  ASSERT_FALSE(log->positions.empty());
  // Positions run parallel to events, so index 1 belongs to "down".
  EXPECT_EQ(log->positions[1], point);
}

// The up event belongs to the object that was pressed, wherever the finger ends; a click also
// needs the release to land on it. The drag handler is on the same object here, so the up precedes
// the end of the drag.
TEST_F(PointerEventTest, NoClickWhenReleasedOutsideButUpStillGoesToThePressedObject) {
  auto* log = MakeImage("Target", {0, 0}, {200, 200})->gameObject().AddComponent<PointerLog>();
  world.input().PressFinger(Screen({0, 0}));
  world.StepFrames(1);
  world.input().MoveFinger(Screen({0, 500}));
  world.StepFrames(1);
  world.input().ReleaseFinger();
  world.StepFrames(1);
  // Leaving the widget is told before the drag that the same movement starts.
  EXPECT_EQ(log->events, (Events{"enter", "down", "exit", "begin", "drag", "up", "end"}));
}

TEST_F(PointerEventTest, DragBeginsPastTheThresholdAndTakesTheTouchFromAPressHandlerBelow) {
  engine::GameObject* list = MakeWidget("List", {0, 0}, {600, 600});
  list->AddComponent<engine::EmptyGraphic>();
  auto* dragLog = list->AddComponent<PointerLog>();
  engine::Button* item = MakeButton("Item", {0, 0}, {200, 100}, list);
  int itemClicks = 0;
  item->onClick.Add([&] { ++itemClicks; });

  // List and item both handle presses; the item, under the finger, takes it. The drag handler
  // is the first one above the item: the list.
  world.input().PressFinger(Screen({0, 0}));
  world.StepFrames(1);
  world.input().MoveFinger(Screen({0, 5}));  // below the 10 px threshold
  world.StepFrames(1);
  EXPECT_EQ(item->state(), engine::Selectable::State::Pressed);
  // 30 is still inside the item, which reaches 50 from its centre. The click is therefore lost to
  // the drag and not to the finger leaving the button.
  world.input().MoveFinger(Screen({0, 30}));
  world.StepFrames(1);
  EXPECT_EQ(item->state(), engine::Selectable::State::Normal);  // it got the up
  world.input().ReleaseFinger();
  world.StepFrames(1);
  EXPECT_EQ(itemClicks, 0);
  // The list hears no down or up because the item took the press. It does hear enter and exit,
  // being the parent of what the finger is over.
  EXPECT_EQ(dragLog->events, (Events{"enter", "begin", "drag", "end", "exit"}));
}

TEST_F(PointerEventTest, EnterAndExitFollowTheFingerAcrossWidgets) {
  engine::GameObject* panel = MakeWidget("Panel", {0, 0}, {800, 400});
  auto* panelLog = panel->AddComponent<PointerLog>();
  auto* left = MakeImage("Left", {-200, 0}, {200, 200}, panel)->gameObject().AddComponent<PointerLog>();
  auto* right = MakeImage("Right", {200, 0}, {200, 200}, panel)->gameObject().AddComponent<PointerLog>();
  world.input().PressFinger(Screen({-200, 0}));
  world.StepFrames(1);
  world.input().MoveFinger(Screen({200, 0}));
  world.StepFrames(1);
  world.input().ReleaseFinger();
  world.StepFrames(1);
  // The drag stays with the widget where the press began, even though the finger is over "Right"
  // by the time it starts. "Right" gets no down, and so no up or click either.
  EXPECT_EQ(left->events, (Events{"enter", "down", "exit", "begin", "drag", "up", "end"}));
  EXPECT_EQ(right->events, (Events{"enter", "exit"}));
  // The panel stays entered while the finger moves between its children.
  EXPECT_EQ(panelLog->events, (Events{"enter", "exit"}));
}

TEST_F(PointerEventTest, WhatTakesNoTouchesIsPassedOver) {
  // The four images after "Bottom" cover it completely and would each win by sibling order. Each
  // is ruled out for a different reason: its raycast flag, an inactive object, a zero scale, a
  // disabled component.
  MakeImage("Bottom", {0, 0}, {300, 300});
  MakeImage("Decor", {0, 0}, {300, 300})->raycastTarget = false;
  MakeImage("Hidden", {0, 0}, {300, 300})->gameObject().SetActive(false);
  MakeImage("Collapsed", {0, 0}, {300, 300})->transform().SetLocalScale({0, 0, 1});
  MakeImage("Disabled", {0, 0}, {300, 300})->SetEnabled(false);
  EXPECT_EQ(TopmostAt(Screen({0, 0})), "Bottom");

  engine::GameObject* viewport = MakeWidget("Viewport", {0, 0}, {300, 100});
  viewport->AddComponent<engine::RectMask>();
  MakeImage("Clipped", {0, 0}, {300, 300}, viewport);
  EXPECT_EQ(TopmostAt(Screen({0, 0})), "Clipped");
  // 100 above the centre is inside "Clipped", which reaches 150, but outside the viewport, which
  // reaches 50. The mask cuts off hits there, so the point falls through to "Bottom".
  EXPECT_EQ(TopmostAt(Screen({0, 100})), "Bottom");

  canvasObject->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(TopmostAt(Screen({0, 0})), "");
}

TEST_F(PointerEventTest, RotatedAndScaledWidgetsAreHitWhereTheyAreDrawn) {
  auto* image = MakeImage("Bar", {0, 0}, {400, 40});
  image->transform().SetLocalRotation(90);
  // Scaling applies along the bar's own length before the turn: 400 x 40 becomes 200 x 40, then 40
  // wide and 200 tall. It reaches 100 up and 20 sideways, so 90 hits while 110 and 30 miss.
  image->transform().SetLocalScale({0.5f, 1, 1});
  EXPECT_EQ(TopmostAt(Screen({0, 90})), "Bar");  // 400 x 0.5 tall after the turn
  EXPECT_EQ(TopmostAt(Screen({0, 110})), "");
  EXPECT_EQ(TopmostAt(Screen({30, 0})), "");
}

TEST_F(PointerEventTest, ThePlayFieldCanTellATouchThatAWidgetTook) {
  MakeImage("Panel", {0, 0}, {200, 200});
  engine::EventSystem& events = world.ui().events();
  world.input().PressFinger(Screen({0, 0}));
  world.StepFrames(1);
  EXPECT_TRUE(events.IsPointerOverUI());
  EXPECT_TRUE(events.touchBeganOverUI());
  world.input().MoveFinger(Screen({0, 600}));
  world.StepFrames(1);
  // Two separate answers: one follows the finger as it moves, the other is fixed when the touch
  // begins and holds until it ends.
  EXPECT_FALSE(events.IsPointerOverUI());
  EXPECT_TRUE(events.touchBeganOverUI());
  world.input().ReleaseFinger();
  world.StepFrames(2);
  EXPECT_FALSE(events.touchBeganOverUI());

  world.input().PressFinger(Screen({0, 600}));
  world.StepFrames(1);
  EXPECT_FALSE(events.IsPointerOverUI());
  EXPECT_FALSE(events.touchBeganOverUI());
}

// A handler that destroys what it was told about must not leave the event system holding it.
class DestroyOnDown : public engine::Component, public engine::IPointerDownHandler {
 public:
  // The component goes with its object, so nothing may use its members after this call.
  void OnPointerDown(engine::PointerEvent&) override { world().DestroyImmediate(&gameObject()); }
};

TEST_F(PointerEventTest, AHandlerMayDestroyItsOwnObject) {
  MakeImage("Dialog", {0, 0}, {200, 200})->gameObject().AddComponent<DestroyOnDown>();
  world.input().PressFinger(Screen({0, 0}));
  // The move and the later release come after the press that destroys the dialog, so drag, exit
  // and up all have a target that is gone.
  world.input().MoveFinger(Screen({0, 50}));
  world.StepFrames(2);
  world.input().ReleaseFinger();
  world.StepFrames(1);
  EXPECT_EQ(world.Find("Dialog"), nullptr);
}

}  // namespace
}  // namespace uitest
