/*
 * Drives a line and a trail through an engine world and reads back the points they hold. The line
 * is edited by index, whereas the trail gathers its points from its object's movement as the world
 * steps.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

namespace {

TEST(LineRenderer, PositionsOutsideTheCountAreRefused) {
  engine::World world;
  engine::log::Capture log;
  auto* line = world.CreateObject("CountDown")->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(2, {1, 2, -1});
  line->SetPosition(3, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(log.Count("position index"), 2);
  EXPECT_EQ(line->GetPosition(2), (engine::Vec3{1, 2, -1}));
  EXPECT_EQ(line->GetPosition(7), (engine::Vec3{}));
  // A negative count is taken as zero, which leaves nothing to draw.
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_FALSE(line->IsDrawn());
}

TEST(TrailRenderer, KeepsThePathOfTheLastSecondsAndForgetsItWhenCleared) {
  engine::World world;
  auto* bullet = world.CreateObject("Bullet");
  auto* trail = bullet->AddComponent<engine::TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetMinVertexDistance(0.5f);
  for (int frame = 0; frame < 60; ++frame) {
    // Moving before the step means the trail sees y = frame / 8, so frame 32 gives the oldest
    // point at 4 and frame 56 the newest at 7.
    bullet->transform().SetPosition({0, frame * 0.125f, 0});
    world.StepFrames(1);
  }
  // A point every 4 frames (0.5 units); those older than 0.5 s (30 frames) are gone: frames 32 to 56.
  EXPECT_EQ(trail->positionCount(), 7);
  EXPECT_FLOAT_EQ(trail->GetPosition(0).y, 4);
  EXPECT_FLOAT_EQ(trail->GetPosition(6).y, 7);
  EXPECT_LE(trail->GetAge(0), 0.5f);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
