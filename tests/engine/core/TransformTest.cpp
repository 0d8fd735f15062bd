#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
  engine::World world;
  engine::GameObject* parent = world.CreateObject("Layer");
  engine::GameObject* child = world.CreateObject("Venom", &parent->transform());
};

TEST_F(TransformTest, WorldPositionFollowsParentRotationAndScale) {
  parent->transform().SetLocalPosition({1, 2, 3});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({1, 0, 1});
  ExpectNear(child->transform().position(), {1, 4, 4});
  child->transform().SetPosition({0, 0, 0});
  ExpectNear(child->transform().position(), {0, 0, 0});
}

TEST_F(TransformTest, RotationPassesThreeSixtyWithoutWrapping) {
  child->transform().SetLocalRotation(350);
  child->transform().Rotate(20);
  EXPECT_FLOAT_EQ(child->transform().localRotation(), 370);
  EXPECT_NEAR(child->transform().up().x, -std::sin(10 * engine::kDegToRad), 1e-5f);
}

TEST_F(TransformTest, ReparentKeepsOrResetsWorldTransform) {
  parent->transform().SetLocalPosition({5, 0, 0});
  child->transform().SetLocalPosition({1, 0, 0});
  auto* other = world.CreateObject("Other");
  other->transform().SetLocalPosition({-2, 0, 0});
  child->transform().SetParent(&other->transform(), true);
  ExpectNear(child->transform().position(), {6, 0, 0});
  child->transform().SetParent(&parent->transform(), false);
  ExpectNear(child->transform().localPosition(), {8, 0, 0});
}

TEST_F(TransformTest, CannotParentUnderOwnChild) {
  engine::log::Capture capture;
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, FindByChildPathAndSiblingOrder) {
  auto* img = world.CreateObject("ImgOffline", &parent->transform());
  auto* txt = world.CreateObject("TxtTime", &img->transform());
  txt->SetActive(false);
  EXPECT_EQ(parent->transform().Find("ImgOffline/TxtTime"), &txt->transform());
  EXPECT_EQ(parent->transform().Find("ImgOffline/Missing"), nullptr);
  EXPECT_EQ(world.Find("Layer/ImgOffline"), img);
  EXPECT_EQ(world.Find("TxtTime"), nullptr) << "World::Find sees active objects only";
  EXPECT_EQ(img->transform().GetSiblingIndex(), 1);
  img->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &img->transform());
}

}  // namespace
