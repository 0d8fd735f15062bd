/*
 * Runs the view manager's Init in a test world and checks the camera, canvas and layers it sets up
 * or finds. Most tests prepare the world first or go straight to Init, then look layers up by key,
 * as the key also gives a layer's name and order. The metrics tests repeat this for several
 * screens and compare the manager's sizes with the corners of a real layer. The rest cover unknown
 * keys and layer shakes, which play out as the world is stepped.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/core/views/ViewsFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class LayersTest : public ViewsFixture {};

// Seven of the nine layers hang on the canvas, and the other two, 40 and 110, are roots of the
// world.
TEST_F(LayersTest, InitBuildsTheNineLayersInOrderOnANewCameraAndCanvas) {
  views().Init();

  engine::Camera* camera = engine::Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().name(), "MainCamera");
  EXPECT_EQ(views().mainCamera(), camera);
  engine::Canvas* canvas = views().mainCanvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->gameObject().name(), "MainCanvas");
  EXPECT_EQ(canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);

  std::vector<std::string> onCanvas;
  for (const auto& child : canvas->gameObject().children()) onCanvas.push_back(child->name());
  EXPECT_THAT(onCanvas, ElementsAre("LayerUI_1", "LayerUI_60", "LayerUI_80", "LayerUI_90", "LayerUI_100", "LayerUI_120",
                                    "LayerUI_130"));

  for (int key : {1, 60, 80, 90, 100, 120, 130}) {
    SCOPED_TRACE(key);
    engine::Transform* layer = views().GetLayerTran(key);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parent(), &canvas->transform());
    auto* layerCanvas = layer->gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(layerCanvas, nullptr);
    // The key doubles as the sorting order, so a layer with a higher key draws over one with a
    // lower key.
    EXPECT_EQ(layerCanvas->sortingOrder(), key);
    EXPECT_NE(layerCanvas->raycaster(), nullptr);  // takes touches
    auto* rect = engine::RectTransform::Find(layer->gameObject());
    ASSERT_NE(rect, nullptr);
    // Anchors at opposite corners with zero offsets make the layer fill the canvas at whatever
    // size it has.
    EXPECT_EQ(rect->anchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(rect->offsetMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (engine::Vec2{0, 0}));
    EXPECT_EQ(views().GetLayerOrder(key), key);
  }
  // These two have no canvas of their own and are set apart by depth instead: the key is their z
  // position.
  for (int key : {40, 110}) {
    SCOPED_TRACE(key);
    engine::Transform* layer = views().GetLayerTran(key);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->gameObject().name(), "LayerUI_" + std::to_string(key));
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(layer->localPosition(), (engine::Vec3{0, 0, static_cast<float>(key)}));
    EXPECT_EQ(layer->gameObject().GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(views().GetLayerOrder(key), key);
  }
  EXPECT_EQ(CountRoots("MainCamera"), 1);
  EXPECT_FALSE(log.Contains("template"));  // "GameUI/UILayer" was found
}

TEST_F(LayersTest, AnExistingCameraAndCanvasAreUsedAndNotDuplicated) {
  engine::GameObject* eye = world.CreateObject("Eye");
  // The tag, not the name, marks the main camera. The object is called "Eye", so the count of 0
  // for "MainCamera" below shows that Init added no second one.
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  auto* canvas = world.CreateObject("MainCanvas")->AddComponent<engine::Canvas>();

  views().Init();

  EXPECT_EQ(views().mainCamera(), camera);
  EXPECT_EQ(views().mainCanvas(), canvas);
  EXPECT_EQ(CountRoots("MainCamera"), 0);
  EXPECT_EQ(CountRoots("MainCanvas"), 1);
  EXPECT_EQ(canvas->gameObject().children().size(), 7u);
}

// The metrics follow the camera's view and the canvas scaler (reference 1080 x 1920, width kept).
struct MetricsCase {
  int width, height;
  // Half the height of the camera's view in world units, so 9.6 shows 19.2 units.
  float orthographicSize;
  engine::Vec2 cameraAt;
  // screenScale is world units per pixel, the view height over the pixel height: 19.2 / 1920 =
  // 0.01. uiHeight is the view height in steps of 0.01 units, so a size of 5 gives 10 / 0.01 =
  // 1000. screenWF is half the view's width in world units: 0.01 * 540 = 5.4.
  float screenScale, uiHeight, screenWF;
};

class MetricsTest : public ViewsFixture, public ::testing::WithParamInterface<MetricsCase> {};

TEST_P(MetricsTest, FollowTheCameraAndTheScreen) {
  const MetricsCase& c = GetParam();
  world.screen().width = c.width;
  world.screen().height = c.height;
  engine::GameObject* eye = world.CreateObject("MainCamera");
  eye->SetTag("MainCamera");
  // The camera has to be complete before Init, because the expected metrics come from its size and
  // the layer corners from its position.
  eye->transform().SetPosition({c.cameraAt, -10});
  eye->AddComponent<engine::Camera>()->SetOrthographicSize(c.orthographicSize);

  views().Init();

  EXPECT_THAT(views().screenScale(), FloatNear(c.screenScale, 1e-6f));
  EXPECT_THAT(views().uiHeight(), FloatNear(c.uiHeight, 1e-2f));
  EXPECT_THAT(views().uiHeightHalf(), FloatNear(c.uiHeight / 2, 1e-2f));
  // These sizes are plain pixels over 100 and ignore the camera, while originalHeight stays at the
  // reference 1920 / 100 on every screen.
  EXPECT_FLOAT_EQ(views().screenHeight(), c.height / 100.f);
  EXPECT_FLOAT_EQ(views().screenWide(), c.width / 100.f);
  EXPECT_FLOAT_EQ(views().screenWideHalf(), c.width / 200.f);
  EXPECT_FLOAT_EQ(views().originalHeight(), 19.2f);
  // Read through the class, not the instance, so the value is shared and each case must see it set
  // anew.
  EXPECT_THAT(UIViewManager::Screen_WF, FloatNear(c.screenWF, 1e-4f));
  // The view's width in steps of 0.01 units: 1080 on the reference phone, but about 886 on the
  // taller one, where a pixel covers less of the world.
  EXPECT_THAT(views().GetScreenWide(), FloatNear(c.screenScale * c.width / 0.01f, 1e-2f));

  // Widgets and sprites share world units: a full-screen layer spans the camera's view.
  const auto corners = engine::RectTransform::Find(views().GetLayerTran(1)->gameObject())->GetWorldCorners();
  // Corner 2 is the top right and corner 0 the bottom left. For the camera at {2, 3} with size 5
  // the top right lies at x = 2 + 2.8125 and y = 3 + 5.
  EXPECT_THAT(corners[2].x, FloatNear(c.cameraAt.x + c.screenWF, 1e-3f));
  EXPECT_THAT(corners[2].y, FloatNear(c.cameraAt.y + c.orthographicSize, 1e-3f));
  EXPECT_THAT(corners[0].x, FloatNear(c.cameraAt.x - c.screenWF, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Screens, MetricsTest,
                         ::testing::Values(
                             // the reference phone: one world unit is 100 pixels
                             MetricsCase{1080, 1920, 9.6f, {0, 0}, 0.01f, 1920, 5.4f},
                             // a taller phone shows the same world height, so less of it per pixel
                             MetricsCase{1080, 2340, 9.6f, {0, 0}, 19.2f / 2340, 1920, 19.2f / 2340 * 540},
                             // a camera showing less of the world, off the origin
                             MetricsCase{1080, 1920, 5, {2, 3}, 10.f / 1920, 1000, 10.f / 1920 * 540}));

// The placeholder is made once and reused for any unknown key, so callers get a usable transform
// instead of null. The log is not reduced to one entry: two lookups of 7 leave two.
TEST_F(LayersTest, AnUnknownKeyAnswersOneSharedErrorObjAndOrderOne) {
  views().Init();

  engine::Transform* first = views().GetLayerTran(7);
  engine::Transform* second = views().GetLayerTran(7);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->gameObject().name(), "ErrorObj");
  EXPECT_EQ(views().GetLayerTran(-3), first);
  EXPECT_EQ(CountRoots("ErrorObj"), 1);
  EXPECT_EQ(log.Count("GetLayerTran Key is not contains:7"), 2);
  EXPECT_TRUE(log.Contains("GetLayerTran Key is not contains:-3"));

  EXPECT_EQ(views().GetLayerOrder(7), 1);
  EXPECT_TRUE(log.Contains("GetLayerOrder Key is not contains:7"));
}

TEST_F(LayersTest, LayerPositionAndShakesEndAtTheOrigin) {
  views().Init();
  engine::Transform& layer = *views().GetLayerTran(1);

  layer.SetPosition({3, 4, 5});
  views().SetLayerPos(1, {9, 9, 9});
  EXPECT_EQ(layer.position(), (engine::Vec3{0, 0, 0}));

  views().LayerShake(1, 0.15f, {1, 1, 0}, 10, 45, false);
  // Four frames fall within the 0.15 s shake, so the layer is caught off its origin; the 0.2 s
  // after them pass its end.
  world.StepFrames(4);
  EXPECT_NE(layer.localPosition(), (engine::Vec3{0, 0, 0}));
  world.StepSeconds(0.2);
  EXPECT_EQ(layer.localPosition(), (engine::Vec3{0, 0, 0}));

  int done = 0;
  views().LayerShake(1, 0.8f, {0, 10, 0}, 15, 10, false, false, [&] { ++done; });
  world.StepSeconds(0.4);
  // Halfway through the 0.8 s the callback has not run; at 0.9 s it has run exactly once and the
  // layer is back at its origin.
  EXPECT_EQ(done, 0);
  EXPECT_NE(layer.localPosition(), (engine::Vec3{0, 0, 0}));
  world.StepSeconds(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(layer.localPosition(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace drovelGame::testing
