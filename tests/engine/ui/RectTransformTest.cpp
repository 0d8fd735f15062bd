/*
 * Checks that anchors, pivot, size and offsets give the right rectangle, both as world corners and
 * as local positions. Each test sets up widgets under the fixture's canvas, changes a single thing
 * such as the window size, the parent or an edge, and reads the result back. Most reads follow the
 * change without a frame being stepped, so the layout has to be current when it is asked for.
 * Expected numbers are in pixels for an overlay canvas and in world units for a camera canvas.
 */
#include "UiFixture.h"

#include <array>

namespace uitest {
namespace {

// Corners run lower left, upper left, upper right from index 0. Comparing these three also catches
// a rectangle that is rotated or mirrored.
void ExpectCorners(const std::array<Vec3, 4>& corners, Vec2 lowerLeft, Vec2 upperRight) {
  EXPECT_NEAR(corners[0].x, lowerLeft.x, 1e-3f);
  EXPECT_NEAR(corners[0].y, lowerLeft.y, 1e-3f);
  EXPECT_NEAR(corners[2].x, upperRight.x, 1e-3f);
  EXPECT_NEAR(corners[2].y, upperRight.y, 1e-3f);
  EXPECT_NEAR(corners[1].x, lowerLeft.x, 1e-3f);
  EXPECT_NEAR(corners[1].y, upperRight.y, 1e-3f);
}

using RectTransformTest = UiFixture;

// A 200 x 100 badge anchored to the top-right corner, pivot at its own top-right, 20 in from
// both edges; a panel stretched over the canvas with 50 left free on every side.
TEST_F(RectTransformTest, AnchorsAndPivotGiveWorldCornersAtTwoWindowSizes) {
  auto& badge = engine::RectTransform::Of(*MakeWidget("Badge", {}, {200, 100}));
  badge.SetAnchorMin({1, 1});
  badge.SetAnchorMax({1, 1});
  badge.SetPivot({1, 1});
  // The top-right corner lands at (1080 - 20, 1920 - 20) = (1060, 1900), and the lower left is 200
  // x 100 short of that.
  badge.SetAnchoredPosition({-20, -20});
  auto& panel = engine::RectTransform::Of(*MakeWidget("Panel", {}, {}));
  panel.StretchOverParent();
  panel.SetOffsetMin({50, 50});
  panel.SetOffsetMax({-50, -50});

  // The reference resolution: canvas units are pixels; overlay world space is pixels.
  ExpectCorners(badge.GetWorldCorners(), {860, 1800}, {1060, 1900});
  ExpectCorners(panel.GetWorldCorners(), {50, 50}, {1030, 1870});

  // A taller phone at half the pixels: the canvas keeps its width of 1080 units and grows to
  // 2340 units high; every unit is half a pixel.
  world.screen().width = 540;
  world.screen().height = 1170;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*canvasObject).rect().height, 2340);
  // The badge hangs from the top of the 2340 units: its upper edge is (2340 - 20) * 0.5 = 1160 and
  // its lower edge 50 pixels below.
  ExpectCorners(badge.GetWorldCorners(), {430, 1110}, {530, 1160});
  ExpectCorners(panel.GetWorldCorners(), {25, 25}, {515, 1145});
  EXPECT_EQ(badge.anchoredPosition(), Vec2(-20, -20));
  EXPECT_EQ(panel.offsetMin(), Vec2(50, 50));
}

TEST_F(RectTransformTest, ScreenSpaceCameraPutsTheCanvasOnTheCameraView) {
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetRenderCamera({0, 0}, 9.6f);  // 19.2 world units over 1920 pixels
  auto& icon = engine::RectTransform::Of(*MakeWidget("Icon", {440, 860}, {100, 100}));
  // One unit is 19.2 / 1920 = 0.01 world units. The icon's left edge at 440 - 50 = 390 gives 3.9,
  // its lower edge at 810 gives 8.1.
  ExpectCorners(icon.GetWorldCorners(), {3.9f, 8.1f}, {4.9f, 9.1f});
  EXPECT_NEAR(canvasObject->transform().localScale().x, 0.01f, 1e-6f);
  const Vec2 screen = icon.WorldToScreenPoint(icon.transform().position());
  // Back on the screen the centre is half the window plus the position: 540 + 440 = 980 and 960 +
  // 860 = 1820.
  EXPECT_NEAR(screen.x, 980, 1e-2f);
  EXPECT_NEAR(screen.y, 1820, 1e-2f);
}

TEST_F(RectTransformTest, ChildrenFollowAParentThatChangesSize) {
  auto& panel = engine::RectTransform::Of(*MakeWidget("Panel", {0, 0}, {400, 300}));
  auto& header = engine::RectTransform::Of(*MakeWidget("Header", {}, {0, 40}, &panel.gameObject()));
  header.SetAnchorMin({0, 1});
  header.SetAnchorMax({1, 1});
  header.SetPivot({0.5f, 1});
  header.SetAnchoredPosition({0, 0});
  auto& close = engine::RectTransform::Of(*MakeWidget("Close", {}, {30, 30}, &header.gameObject()));
  close.SetAnchorMin({1, 0.5f});
  close.SetAnchorMax({1, 0.5f});
  close.SetAnchoredPosition({-20, 0});

  // The header spans the panel's width and hangs from its top, so its pivot moves to 500 / 2 =
  // 250. The close button sits on the header's right edge at 300, less 20, and halfway down its 40
  // units, at -20.
  panel.SetSizeDelta({600, 500});

  EXPECT_FLOAT_EQ(header.rect().width, 600);
  EXPECT_EQ(header.transform().localPosition().xy(), Vec2(0, 250));
  EXPECT_EQ(close.anchoredPosition(), Vec2(-20, 0));
  EXPECT_EQ(close.transform().localPosition().xy(), Vec2(280, -20));
}

TEST_F(RectTransformTest, AStretchedPanelMovedUnderALargerParentCarriesItsChildren) {
  auto& small = engine::RectTransform::Of(*MakeWidget("Small", {-300, 0}, {200, 200}));
  auto& large = engine::RectTransform::Of(*MakeWidget("Large", {300, 0}, {400, 400}));
  auto& fill = engine::RectTransform::Of(*MakeWidget("Fill", {}, {}, &small.gameObject()));
  fill.StretchOverParent();
  auto& corner = engine::RectTransform::Of(*MakeWidget("Corner", {}, {10, 10}, &fill.gameObject()));
  corner.SetAnchorMin({1, 1});
  corner.SetAnchorMax({1, 1});
  corner.SetAnchoredPosition({0, 0});

  // Passing false keeps the stretch values, so "Fill" takes on Large's size and its child must
  // move too. Large's top-right corner is (500, 200) from the canvas centre, or pixel (1040,
  // 1160), with "Corner" reaching 5 to either side.
  fill.transform().SetParent(&large.transform(), false);
  world.StepFrames(1);

  ExpectCorners(corner.GetWorldCorners(), {1035, 1155}, {1045, 1165});
}

// Offsets are the same edges seen from the anchors: writing one keeps the opposite edge.
TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
  auto& bar = engine::RectTransform::Of(*MakeWidget("Bar", {}, {}));
  bar.SetAnchorMin({0, 0});
  bar.SetAnchorMax({1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({0, 100});
  bar.SetOffsetMin({89, bar.offsetMin().y});
  EXPECT_EQ(bar.offsetMin(), Vec2(89, 0));
  EXPECT_EQ(bar.offsetMax(), Vec2(0, 100));
  EXPECT_FLOAT_EQ(bar.rect().width, 1080 - 89);

  // The pivot is on the lower edge, so the new height grows upwards and the lower offset stays 0.
  bar.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 148 * 3);
  EXPECT_FLOAT_EQ(bar.rect().height, 444);
  EXPECT_EQ(bar.offsetMin(), Vec2(89, 0));
}

TEST_F(RectTransformTest, LocalPositionWrittenDirectlyIsReadBackAsAnchoredPosition) {
  auto& drawer = engine::RectTransform::Of(*MakeWidget("Drawer", {}, {300, 600}));
  drawer.SetAnchorMin({1, 0.5f});
  drawer.SetAnchorMax({1, 0.5f});
  drawer.transform().SetLocalPosition({800, -18, 0});
  // The anchor is the middle of the canvas's right edge, 540 from its centre, so 800 reads back as
  // 260.
  EXPECT_EQ(drawer.anchoredPosition(), Vec2(800 - 540, -18));
}

}  // namespace
}  // namespace uitest
