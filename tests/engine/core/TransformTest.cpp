/*
 * Checks how world position, rotation and scale follow from a chain of parents, how reparenting
 * and path searches behave, and when observers are told of changes. Most tests set local values on
 * a small hierarchy and compare the world values with ones worked out by hand. World values are
 * kept between reads, so the later tests mix reads and changes on purpose: reading a transform is
 * what lets the next change notify its observer. The order of reads and moves in them is therefore
 * part of the test.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::Vec3;

// Compares with a tolerance, since turning by sine and cosine leaves small float errors.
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
  // Scale first, then rotation, then offset: (1, 0, 1) scaled by (2, 2, 1) is (2, 0, 1), turned by
  // 90 degrees it is (0, 2, 1), and adding (1, 2, 3) gives (1, 4, 4).
  ExpectNear(child->transform().position(), {1, 4, 4});
  // Takes a world position, so the parent's offset, turn and scale have to be undone to find the
  // local one.
  child->transform().SetPosition({0, 0, 0});
  ExpectNear(child->transform().position(), {0, 0, 0});
}

TEST_F(TransformTest, RotationPassesThreeSixtyWithoutWrapping) {
  child->transform().SetLocalRotation(350);
  child->transform().Rotate(20);
  // The angle is kept as 370, though the direction is that of 10 degrees: up.x is -sin(10°), about
  // -0.174.
  EXPECT_FLOAT_EQ(child->transform().localRotation(), 370);
  EXPECT_NEAR(child->transform().up().x, -std::sin(10 * engine::kDegToRad), 1e-5f);
}

TEST_F(TransformTest, ReparentKeepsOrResetsWorldTransform) {
  parent->transform().SetLocalPosition({5, 0, 0});
  child->transform().SetLocalPosition({1, 0, 0});
  auto* other = world.CreateObject("Other");
  other->transform().SetLocalPosition({-2, 0, 0});
  // With true the world position stays at 5 + 1 = 6, so the local one under Other becomes 6 - (-2)
  // = 8.
  child->transform().SetParent(&other->transform(), true);
  ExpectNear(child->transform().position(), {6, 0, 0});
  // With false the local 8 is carried over unchanged, and the world position is what moves.
  child->transform().SetParent(&parent->transform(), false);
  ExpectNear(child->transform().localPosition(), {8, 0, 0});
}

TEST_F(TransformTest, CannotParentUnderOwnChild) {
  engine::log::Capture capture;
  // Would close a loop in the hierarchy, so the call must leave both parents as they were.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, FindByChildPathAndSiblingOrder) {
  auto* img = world.CreateObject("ImgOffline", &parent->transform());
  auto* txt = world.CreateObject("TxtTime", &img->transform());
  // Inactive on purpose: the search from a transform still finds it, the one from the world does
  // not.
  txt->SetActive(false);
  EXPECT_EQ(parent->transform().Find("ImgOffline/TxtTime"), &txt->transform());
  EXPECT_EQ(parent->transform().Find("ImgOffline/Missing"), nullptr);
  EXPECT_EQ(world.Find("Layer/ImgOffline"), img);
  EXPECT_EQ(world.Find("TxtTime"), nullptr) << "World::Find sees active objects only";
  // The fixture's child was made first and holds index 0.
  EXPECT_EQ(img->transform().GetSiblingIndex(), 1);
  img->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &img->transform());
}

// Counts the changes it is told of.
struct CountingObserver final : engine::TransformObserver {
  void PlacementChanged() override { ++changes; }
  int changes = 0;
};

// The world values are kept between reads; every change up the chain must still show below, and
// the observer of the lowest transform hears of each once it has been read again.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
  engine::GameObject* grandchild = world.CreateObject("Text", &child->transform());
  engine::GameObject* other = world.CreateObject("Other");
  other->transform().SetLocalPosition({-3, 1, 0});
  other->transform().SetLocalRotation(180);
  child->transform().SetLocalPosition({1, 0, 0});
  grandchild->transform().SetLocalPosition({0, 1, 0});
  CountingObserver observer;
  grandchild->transform().SetObserver(&observer);
  struct Change {
    const char* what;
    std::function<void()> apply;
    Vec3 position;
    float rotation;
    Vec3 scale;
  };
  // The rows build on each other: each starts from where the one before left the chain. At first
  // the text is at (1, 1, 0) from the top, so moving the top to (2, 0, 0) gives (3, 1, 0). Turning
  // the top by 90 degrees makes that offset (-1, 1, 0), hence (1, 1, 0).
  const std::vector<Change> changes{
      {"the top moves",
       [&] {
         parent->transform().SetLocalPosition({2, 0, 0});
       },
       {3, 1, 0},
       0,
       {1, 1, 1}},
      {"the top turns", [&] { parent->transform().SetLocalRotation(90); }, {1, 1, 0}, 90, {1, 1, 1}},
      {"the top grows",
       [&] {
         // The offset (-1, 1, 0) doubles to (-2, 2, 0), which from (2, 0, 0) gives (0, 2, 0).
         parent->transform().SetLocalScale({2, 2, 2});
       },
       {0, 2, 0},
       90,
       {2, 2, 2}},
      {"the middle turns", [&] { child->transform().Rotate(-90); }, {2, 4, 0}, 0, {2, 2, 2}},
      {"the middle is reset", [&] { child->transform().ResetLocal(); }, {0, 0, 0}, 90, {2, 2, 2}},
      {"the middle changes parent",
       [&] { child->transform().SetParent(&other->transform(), false); },
       {-3, 0, 0},
       180,
       {1, 1, 1}},
      {"the middle is put in world space",
       [&] {
         // The middle is turned by 180 degrees under its new parent, so the text's local (0, 1, 0)
         // points down: (5, 5, 0) becomes (5, 4, 0).
         child->transform().SetPosition({5, 5, 0});
       },
       {5, 4, 0},
       180,
       {1, 1, 1}},
  };
  int heard = 0;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    (void)grandchild->transform().position();  // read, so the next change has to be seen
    change.apply();
    // Exactly one notice per change, even where a single call resets several local values.
    EXPECT_EQ(observer.changes, ++heard);
    ExpectNear(grandchild->transform().position(), change.position);
    EXPECT_NEAR(grandchild->transform().rotation(), change.rotation, 1e-4f);
    ExpectNear(grandchild->transform().lossyScale(), change.scale);
  }
  grandchild->SetLayer(5);
  EXPECT_EQ(observer.changes, heard + 1) << "a new layer is a placement change too";
  // Setting the layer it already has is no change, so nothing is sent.
  grandchild->SetLayer(5);
  EXPECT_EQ(observer.changes, heard + 1);
  // The observer is a local that ends before the fixture's world does, so it must be detached
  // first.
  grandchild->transform().SetObserver(nullptr);
}

// A moving object whose parts nobody reads does not walk them again on every move; a part still
// shows every move once read, and its observer hears again after each read.
TEST_F(TransformTest, AnUnreadPartFollowsEveryMoveAndIsToldOncePerRead) {
  engine::GameObject* part = world.CreateObject("Part", &child->transform());
  engine::GameObject* sibling = world.CreateObject("Scanner", &child->transform());
  part->transform().SetLocalPosition({0, 1, 0});
  CountingObserver observer;
  part->transform().SetObserver(&observer);
  (void)part->transform().position();
  for (int step = 1; step <= 3; ++step) {
    child->transform().SetLocalPosition({static_cast<float>(step), 0, 0});
    (void)child->transform().position();  // the mover is read every time, a sibling once, the part never
    if (step == 2) (void)sibling->transform().position();
  }
  // The first move tells the observer; the part is not read again, so the second and third add
  // nothing. Reading the sibling in between must not count as reading the part.
  EXPECT_EQ(observer.changes, 1);
  // This read brings the part up to date and also lets the next change be heard.
  ExpectNear(part->transform().position(), {3, 1, 0});
  parent->transform().SetLocalRotation(90);
  EXPECT_EQ(observer.changes, 2);
  // The parent's turn by 90 degrees takes (3, 1, 0) to (-1, 3, 0).
  ExpectNear(part->transform().position(), {-1, 3, 0});
  part->transform().SetObserver(nullptr);
}

// A mover marks only the parts read since its last move; a part that was read and then left (to
// another parent, back to its place among its siblings, or destroyed) is never marked from here,
// and the parts still there follow every move.
TEST_F(TransformTest, AMoveReachesEveryPartReadSinceTheLastWhicheverLeft) {
  engine::GameObject* other = world.CreateObject("Other");
  // What happens between the first read and the moves, and whether a is still alive afterwards;
  // when it is not, its pointer must not be used.
  struct Case {
    const char* what;
    std::function<void(engine::GameObject& a, engine::GameObject& b)> between;  // after a was read
    bool aStays;
  };
  const std::vector<Case> cases{
      {"only one part read", [](engine::GameObject&, engine::GameObject&) {}, true},
      {"both parts read", [](engine::GameObject&, engine::GameObject& b) { (void)b.transform().position(); }, true},
      {"the read part moved among its siblings",
       [](engine::GameObject& a, engine::GameObject&) { a.transform().SetAsLastSibling(); }, true},
      {"the read part left and came back",
       [&](engine::GameObject& a, engine::GameObject&) {
         a.transform().SetParent(&other->transform(), false);
         a.transform().SetParent(&child->transform(), false);
       },
       true},
      {"the read part left for good, the other was read",
       [&](engine::GameObject& a, engine::GameObject& b) {
         (void)b.transform().position();
         world.DestroyImmediate(&a);
       },
       false},
      {"the read part left for good", [&](engine::GameObject& a, engine::GameObject&) { world.DestroyImmediate(&a); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* a = world.CreateObject("A", &child->transform());
    engine::GameObject* b = world.CreateObject("B", &child->transform());
    a->transform().SetLocalPosition({0, 1, 0});
    b->transform().SetLocalPosition({0, 2, 0});
    // The case before left the mover at x = 2, so it is put back before a is read.
    child->transform().SetLocalPosition({0, 0, 0});
    (void)a->transform().position();
    c.between(*a, *b);
    // Two moves, because the reads after the first are what the second has to reach again.
    for (float x : {1.f, 2.f}) {
      child->transform().SetLocalPosition({x, 0, 0});
      ExpectNear(b->transform().position(), {x, 2, 0});
      if (c.aStays) ExpectNear(a->transform().position(), {x, 1, 0});
    }
    // Where a does not stay, the case has already destroyed it.
    if (c.aStays) world.DestroyImmediate(a);
    world.DestroyImmediate(b);
  }
}

}  // namespace
