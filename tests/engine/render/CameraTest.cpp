/*
 * Checks how a Camera converts between screen pixels and world units, and how the main camera is
 * found. The view is 19.2 units high whatever the window, so the scale follows from the window's
 * height and the visible width from its shape. The conversions are tried as a table in both
 * directions, then with a moved camera, an empty window and refused sizes.
 */
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::Vec3;

// A window size with a screen point and the world point it stands for, used in both directions.
struct Conversion {
  int width, height;
  Vec3 screen;
  Vec3 world;
};

class CameraTest : public ::testing::TestWithParam<Conversion> {
 protected:
  engine::World world;
  // The initialisers depend on each other, so world, eye and camera must stay declared in this
  // order.
  engine::GameObject* eye = world.CreateObject("MainCamera");
  Camera* camera = eye->AddComponent<Camera>();
  void SetUp() override { eye->SetTag("MainCamera"); }
};

// The visible height stays 19.2 units; the width follows the window.
INSTANTIATE_TEST_SUITE_P(TwoWindows, CameraTest,
                         ::testing::Values(Conversion{1080, 1920, {540, 960, 0}, {0, 0, 0}},
                                           Conversion{1080, 1920, {0, 0, 0}, {-5.4f, -9.6f, 0}},
                                           Conversion{1080, 1920, {1080, 1920, 0}, {5.4f, 9.6f, 0}},
                                           Conversion{1080, 1920, {640, 1260, 0}, {1, 3, 0}},
                                           Conversion{1440, 1920, {0, 0, 0}, {-7.2f, -9.6f, 0}},
                                           Conversion{1440, 1920, {720, 1920, 0}, {0, 9.6f, 0}},
                                           Conversion{720, 1600, {0, 800, 0}, {-4.32f, 0, 0}},
                                           Conversion{720, 1600, {360, 1600, 10}, {0, 9.6f, 10}}),
                         [](const ::testing::TestParamInfo<Conversion>& info) {
                           // Gtest wants unique names of letters, digits and underscores; the
                           // index separates points that share a window, as in 1080x1920_0 and
                           // 1080x1920_1.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" +
                                  std::to_string(info.index);
                         });

TEST_P(CameraTest, ScreenPointsMapToTheWorldAndBack) {
  const Conversion& c = GetParam();
  world.screen() = {c.width, c.height};
  // In a 720 by 1600 window the scale is 1600 / 19.2 = 83.33 pixels per unit, so x = 0 is 360
  // pixels left of the centre, or -4.32 units; y = 800 is the middle, 0.
  const Vec3 toWorld = camera->ScreenToWorldPoint(c.screen);
  EXPECT_NEAR(toWorld.x, c.world.x, 1e-4f);
  EXPECT_NEAR(toWorld.y, c.world.y, 1e-4f);
  EXPECT_NEAR(toWorld.z, c.world.z, 1e-4f);
  const Vec3 back = camera->WorldToScreenPoint(c.world);
  // The tolerance is a hundred times wider than above because this result is in pixels, at around
  // 100 to the unit.
  EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
  EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
}

TEST(CameraMetrics, ReferenceWindowIsOneHundredPixelsPerUnitAndAMovedCameraShiftsTheView) {
  engine::World world;
  auto* camera = world.CreateObject("Eye")->AddComponent<Camera>();
  // Holds before any window size is set, so the default already has the reference height.
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 100);
  EXPECT_FLOAT_EQ(camera->halfWidth(), 5.4f);
  EXPECT_FLOAT_EQ(camera->halfHeight(), 9.6f);
  world.screen() = {1080, 2340};
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 2340 / 19.2f);
  // The taller window shows less width: 9.6 * 1080 / 2340 is about 4.43 units, against 5.4 before.
  EXPECT_NEAR(camera->halfWidth(), 9.6f * 1080 / 2340, 1e-5f);

  camera->transform().SetPosition({2, -1, -10});
  // The middle of the screen maps to the camera's own x and y; the depth of 10 is added to its z
  // of -10, giving 0.
  const Vec3 centre = camera->ScreenToWorldPoint({540, 1170, 10});
  EXPECT_NEAR(centre.x, 2, 1e-5f);
  EXPECT_NEAR(centre.y, -1, 1e-5f);
  EXPECT_NEAR(centre.z, 0, 1e-5f);
}

TEST(CameraMetrics, AnEmptyWindowOrABadSizeNeverDividesByZero) {
  engine::World world;
  auto* camera = world.CreateObject("Eye")->AddComponent<Camera>();
  world.screen() = {0, 0};
  const Vec3 point = camera->ScreenToWorldPoint({0, 0, 0});
  EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
  camera->SetOrthographicSize(0);
  camera->SetOrthographicSize(-3);
  // Zero and negative sizes are ignored, so the earlier half height stays.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.6f);
}

TEST(CameraMetrics, MainIsTheEnabledCameraTaggedMainCamera) {
  engine::World world;
  auto* untagged = world.CreateObject("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(world), nullptr);
  auto* tagged = world.CreateObject("MainCamera");
  tagged->SetTag("MainCamera");
  auto* main = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(world), main);
  main->SetEnabled(false);
  // With the tagged camera disabled the answer is null; the untagged one, though enabled, does not
  // step in.
  EXPECT_EQ(Camera::Main(world), nullptr);
  (void)untagged;
}

}  // namespace
