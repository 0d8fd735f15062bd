/*
 * Steps a game world and compares transforms, velocities, overlap queries and contact lines with
 * values worked out by hand. Velocities and shapes are set first; stepping then moves the bodies,
 * writes their transforms and records contacts for the object passed to Listen. Many tests also
 * query straight after a change, with no step between, so a query must already see the new shape
 * or pose. Expected positions are plain velocity times time, which leaves no room for gravity or
 * drag.
 */
#include "PhysicsFixture.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <array>

namespace physics_test {
namespace {

using engine::Collider;
using engine::Physics2D;
using engine::Rigidbody2D;

constexpr float kTolerance = 1e-3f;

// Bodies with solid shapes are moved by the physics library, the others by the physics world itself.
enum class Shape { Solid, Trigger, None };

// The parameter chooses the kind of collider, and so which of the two movers carries the body. The
// same numbers must come out of each.
class MovingBody : public PhysicsTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(MovingBody, CarriesItsTransformInScaledTime) {
  GameObject* ball = world.CreateObject("Ball");
  auto* body = ball->AddComponent<Rigidbody2D>();
  // With Shape::None the body has no collider at all and must still move.
  if (GetParam() != Shape::None)
    ball->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(GetParam() == Shape::Trigger);
  body->SetVelocity({3, -1});
  body->SetAngularVelocity(90);
  ball->transform().SetLocalPosition({1, 2, 7});
  world.StepSeconds(1);
  // One second at (3, -1) from (1, 2) ends at (4, 1), and 90 degrees a second gives a quarter
  // turn.
  EXPECT_NEAR(ball->transform().position().x, 4, kTolerance);
  EXPECT_NEAR(ball->transform().position().y, 1, kTolerance);
  EXPECT_FLOAT_EQ(ball->transform().position().z, 7) << "depth is the game's";
  EXPECT_NEAR(ball->transform().rotation(), 90, 0.01f);

  // One real second is now half a second of play: 4 + 3 * 0.5 = 5.5.
  world.time().timeScale = 0.5f;
  world.StepSeconds(1);
  EXPECT_NEAR(ball->transform().position().x, 5.5f, kTolerance) << "half as far at half speed";

  body->SetSimulated(false);
  world.StepSeconds(1);
  EXPECT_NEAR(ball->transform().position().x, 5.5f, kTolerance) << "a body that is not simulated stays";
}

INSTANTIATE_TEST_SUITE_P(
    WithShape, MovingBody, ::testing::Values(Shape::Solid, Shape::Trigger, Shape::None), [](const auto& info) {
      return std::string(info.param == Shape::Solid ? "Solid" : info.param == Shape::Trigger ? "Trigger" : "None");
    });

TEST_F(PhysicsTest, SettingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  GameObject* ball = Circle("Ball", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  ball->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
  world.StepFrames(10);
  // Must win over the pose the simulation reached in the first ten frames, without clearing the
  // velocity.
  ball->transform().SetPosition({-3, 5, 0});
  ball->transform().SetRotation(30);
  world.StepFrames(10);
  // Ten frames at 6 units a second add 1, as a frame is a sixtieth of a second: -3 + 1 = -2.
  EXPECT_NEAR(ball->transform().position().x, -2, kTolerance);
  EXPECT_NEAR(ball->transform().position().y, 5, kTolerance);
  EXPECT_NEAR(ball->transform().rotation(), 30, kTolerance);
  EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().x, 6, kTolerance);
}

TEST_F(PhysicsTest, AChildBodyFollowsItsParentAndWritesBackInItsParentsSpace) {
  GameObject* layer = world.CreateObject("SpriteLayer40");
  layer->transform().SetPosition({0, 0, 40});
  // A quarter turn sends the layer's x axis along world y, so a world velocity of (0, 3) appears
  // as growth in local x.
  layer->transform().SetRotation(90);
  GameObject* ball = world.CreateObject("Ball", &layer->transform());
  ball->transform().SetLocalPosition({1, 0, 0});  // world (0, 1)
  ball->AddComponent<Rigidbody2D>()->SetVelocity({0, 3});
  ball->AddComponent<engine::CircleCollider2D>();
  world.StepSeconds(1);
  EXPECT_NEAR(ball->transform().position().y, 4, kTolerance);
  // World y goes from 1 to 1 + 3 = 4, which is local x 4 under the turned parent. Local z stays 0,
  // as the layer alone supplies the depth of 40.
  EXPECT_NEAR(ball->transform().localPosition().x, 4, kTolerance);
  EXPECT_NEAR(ball->transform().localPosition().z, 0, kTolerance);

  layer->transform().SetPosition({10, 0, 40});  // the game moves the parent
  std::array<Collider*, 2> found{};
  // No step runs after the parent moved. The ball at local (4, 0) is now at world (10, 4), and the
  // query must find it there.
  EXPECT_EQ(physics.OverlapCircle({10, 4}, 0.1f, Physics2D::kAllLayers, found), 1);
}

TEST_F(PhysicsTest, TheBodyTypeAndVelocitySurviveChangesAndDeactivation) {
  GameObject* ball = Circle("Ball", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->SetVelocity({2, 0});
  body->SetBodyType(RigidbodyType2D::Kinematic);
  // Changing from Dynamic to Kinematic must carry the velocity over.
  EXPECT_NEAR(body->velocity().x, 2, kTolerance);
  world.StepSeconds(1);
  EXPECT_NEAR(ball->transform().position().x, 2, kTolerance);

  // An inactive object stands still for this second but keeps its velocity, so it goes from 2 to 4
  // once it is active again.
  ball->SetActive(false);
  world.StepSeconds(1);
  EXPECT_NEAR(ball->transform().position().x, 2, kTolerance);
  ball->SetActive(true);
  world.StepSeconds(1);
  EXPECT_NEAR(ball->transform().position().x, 4, kTolerance);

  body->SetBodyType(RigidbodyType2D::Static);
  EXPECT_EQ(body->velocity(), Vec2{});
  world.StepSeconds(1);
  EXPECT_NEAR(ball->transform().position().x, 4, kTolerance);
}

TEST_F(PhysicsTest, ASettingsChangeKeepsTheSpeedTheBodyHasNow) {
  // The wall's left face is at 2 - 0.5 = 1.5, so a ball of radius 0.5 stops with its centre at x =
  // 1 and keeps only its upward speed.
  Box("Wall", {2, 0}, {1, 10}, std::nullopt);
  GameObject* ball = Circle("Ball", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->SetVelocity({3, 1});
  world.StepSeconds(1);
  ASSERT_NEAR(body->velocity().x, 0, kTolerance) << "the wall stopped it";
  // Each of these calls must keep the current velocity (0, 1) and not bring back the (3, 1) that
  // was set before the hit.
  body->SetFreezeRotation(true);
  body->SetSimulated(false);
  body->SetSimulated(true);
  EXPECT_NEAR(body->velocity().x, 0, kTolerance);
  EXPECT_NEAR(body->velocity().y, 1, kTolerance);
}

// The physics library is told a body's pose only while it holds a solid shape of the body. A body
// that moved while it held none, by its transform or by its velocity, takes up a solid where it is:
// the library's queries and contacts find it there, and a moving one goes on from there.
enum class Before { MovedAsATrigger, DriftedAsATrigger, MovedWithFullContacts };

// Each case moves a block from x = -5 to 0 while it has no solid shape in the library, then makes
// it solid and looks for it at 0.
class TakingUpASolid : public PhysicsTest, public ::testing::WithParamInterface<Before> {};

TEST_P(TakingUpASolid, PutsItWhereTheBodyIsNow) {
  GameObject* block = world.CreateObject("Block");
  block->transform().SetPosition({-5, 0, 0});
  // Stays null for MovedAsATrigger, which tests a collider without a rigidbody. Every later use
  // sits behind a check of the case.
  Rigidbody2D* body = nullptr;
  if (GetParam() != Before::MovedAsATrigger) {
    body = block->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
  }
  auto* collider = block->AddComponent<engine::BoxCollider2D>();
  collider->SetIsTrigger(GetParam() != Before::MovedWithFullContacts);
  if (GetParam() == Before::MovedWithFullContacts) body->SetUseFullKinematicContacts(true);
  // Lets the block settle at -5 first, so a stale pose would show up in the query there.
  world.StepFrames(1);
  if (GetParam() == Before::DriftedAsATrigger) {
    body->SetVelocity({10, 0});
    world.time().timeScale = 0.5f;
    // Half a second of play at 10 units a second covers the 5 units from -5 to 0.
    world.StepSeconds(1);  // half a second of play
    world.time().timeScale = 1;
    ASSERT_NEAR(block->transform().position().x, 0, kTolerance);
  } else {
    block->transform().SetPosition({0, 0, 0});
    world.StepFrames(1);
  }

  if (GetParam() == Before::MovedWithFullContacts) {
    // Turning full contacts off is what makes this case take up its solid; the two trigger cases
    // do it by clearing the trigger flag.
    body->SetUseFullKinematicContacts(false);
  } else {
    collider->SetIsTrigger(false);
  }
  std::array<Collider*, 2> found{};
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.1f, Physics2D::kAllLayers, found), 1);
  // Nothing may be left at the starting place.
  EXPECT_EQ(physics.OverlapCircle({-5, 0}, 0.1f, Physics2D::kAllLayers, found), 0);
  std::array<engine::RaycastHit2D, 2> hits{};
  ASSERT_EQ(physics.LineCast({0, 3}, {0, -3}, Physics2D::kAllLayers, hits), 1);
  // The ray comes down from y = 3 and meets the top of the unit box, half a unit above its centre.
  EXPECT_NEAR(hits[0].point.y, 0.5f, kTolerance);

  // The ball reaches left to 0.9 - 0.5 = 0.4, past the block's right face at 0.5, so they touch
  // from the first step.
  GameObject* ball = Circle("Ball", {0.9f, 0}, 0.5f, RigidbodyType2D::Dynamic);
  Listen(ball);
  world.StepFrames(1);
  EXPECT_EQ(Count("Ball CollisionEnter Block"), 1);
  if (GetParam() == Before::DriftedAsATrigger) {
    world.StepSeconds(1);
    // The wide tolerance allows for the frame stepped for the contact: 10 / 60 is about 0.17, so
    // the block ends near 10.17.
    EXPECT_NEAR(block->transform().position().x, 10, 0.25f) << "on from where it took up the solid";
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, TakingUpASolid,
                         ::testing::Values(Before::MovedAsATrigger, Before::DriftedAsATrigger,
                                           Before::MovedWithFullContacts),
                         [](const auto& info) {
                           switch (info.param) {
                             case Before::MovedAsATrigger:
                               return std::string("MovedAsATrigger");
                             case Before::DriftedAsATrigger:
                               return std::string("DriftedAsATrigger");
                             case Before::MovedWithFullContacts:
                               break;
                           }
                           // Reached by MovedWithFullContacts, whose case breaks out of the
                           // switch.
                           return std::string("MovedWithFullContacts");
                         });

TEST_F(PhysicsTest, AStaticBodyHasNoVelocityWithOrWithoutSolidShapes) {
  for (const bool trigger : {false, true}) {
    GameObject* block = Box(trigger ? "Trigger" : "Solid", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic, trigger);
    auto* body = block->GetComponent<Rigidbody2D>();
    body->SetVelocity({3, 0});
    body->SetBodyType(RigidbodyType2D::Static);
    EXPECT_EQ(body->velocity(), Vec2{}) << block->name();
    // Setting a velocity on a body that is already static must have no effect either.
    body->SetVelocity({1, 0});
    EXPECT_EQ(body->velocity(), Vec2{}) << block->name();
    world.StepSeconds(1);
    EXPECT_NEAR(block->transform().position().x, 0, kTolerance) << block->name();
  }
}

TEST_F(PhysicsTest, ABodyWhoseLastSolidBecomesATriggerGoesOnAtItsSpeed) {
  GameObject* block = Box("Block", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  block->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
  world.StepSeconds(1);
  ASSERT_NEAR(block->transform().position().x, 3, kTolerance);
  // The body passes from the physics library to the world here and back again below. At 3 units a
  // second it must reach 6 and then 9, with no stop or jump at either change.
  block->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  world.StepSeconds(1);
  EXPECT_NEAR(block->transform().position().x, 6, kTolerance);
  block->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(false);
  world.StepSeconds(1);
  EXPECT_NEAR(block->transform().position().x, 9, kTolerance);
}

TEST_F(PhysicsTest, AColliderThatGrowsAtRunTimeStartsTouchingWithoutAnExitFirst) {
  GameObject* venom = Circle("Venom", {0, 0}, 0.58f, RigidbodyType2D::Dynamic);
  Circle("Other", {1.5f, 0}, 0.5f, RigidbodyType2D::Kinematic, true);
  Listen(venom);
  auto* collider = venom->GetComponent<engine::CircleCollider2D>();
  world.StepFrames(1);
  // The radii add up to 0.58 + 0.5 = 1.08, short of the 1.5 between the centres.
  EXPECT_TRUE(lines.empty());

  // 1.044 + 0.5 = 1.544 is more than 1.5, so they touch. Each line starts with the frame number,
  // and Enter and Stay both come in the frame of first contact.
  collider->SetRadius(0.58f * 1.8f);  // the expand pickup
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"2 Venom TriggerEnter Other", "2 Venom TriggerStay Other"}));
  collider->SetRadius(0.58f * 1.7f);  // still touching: the contact goes on
  // Needed to keep the contact: 0.986 + 0.5 = 1.486 would miss at a distance of 1.5, but the
  // offset brings the centres to 1.4. No step falls between the two setters, so no exit is seen.
  collider->SetOffset({0.1f, 0});
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"3 Venom TriggerStay Other"}));
  collider->SetRadius(0.58f);
  world.StepFrames(1);
  // At 1.08 against 1.4 they are apart. The last frame gives an Exit and no Stay.
  EXPECT_EQ(Take(), (std::vector<std::string>{"4 Venom TriggerExit Other"}));
}

TEST_F(PhysicsTest, AShockWaveGrowingFromFlatByItsScaleStartsTouchingWhenItReaches) {
  GameObject* wave = world.CreateObject("Revive");
  GameObject* child = world.CreateObject("ColliderImpactWave", &wave->transform());
  child->SetTag("ImpactWave");
  auto* box = child->AddComponent<engine::BoxCollider2D>();
  box->SetSize({10, 4});
  // Half the height of 4, so the lower edge stays at y = 0 while the scale changes and the top
  // rises to 4 times the scale.
  box->SetOffset({0, 2});  // grows upward from the wave's position
  box->SetIsTrigger(true);
  // A height of zero leaves no area, which must be accepted and found by no query.
  child->transform().SetLocalScale({1, 0, 1});
  GameObject* venom = Circle("Venom", {0, 3}, 0.5f, RigidbodyType2D::Dynamic);
  Listen(venom);
  std::array<Collider*, 4> found{};
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.1f, Physics2D::kAllLayers, found), 0) << "flat: nothing there";

  for (int frame = 1; frame <= 10; ++frame) {
    child->transform().SetLocalScale({1, frame / 10.f, 1});
    world.StepFrames(1);
  }
  // It reaches the virus's bottom edge (y 2.5) at a height of 2.5, scale 0.625, frame 7.
  ASSERT_FALSE(lines.empty());
  // At frame 6 the top is at 2.4, still below 2.5; at frame 7 it is at 2.8.
  EXPECT_EQ(lines.front(), "7 Venom TriggerEnter ColliderImpactWave");
  // The shape changes size in every later frame too, and none of those changes may count as a new
  // contact.
  EXPECT_EQ(Count("TriggerEnter"), 1);
}

TEST_F(PhysicsTest, BuiltFromATemplateWithFieldsByName) {
  const auto node = nlohmann::json::parse(R"({
    "name": "Venom", "layer": 8, "position": [1, 2, 0],
    "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [0, -2], "freezeRotation": true},
      {"type": "CircleCollider2D", "radius": 0.58, "offset": [0, 0.5], "isTrigger": true},
      {"type": "BoxCollider2D", "size": [2, 1], "enabled": false}
    ]})");
  GameObject* venom = world.templates().InstantiateNode(node, nullptr, "test");
  auto* body = venom->GetComponent<Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_TRUE(body->freezeRotation());
  auto* circle = venom->GetComponent<engine::CircleCollider2D>();
  EXPECT_FLOAT_EQ(circle->radius(), 0.58f);
  EXPECT_TRUE(circle->isTrigger());
  EXPECT_EQ(circle->attachedRigidbody(), body);
  EXPECT_FALSE(venom->GetComponent<engine::BoxCollider2D>()->enabled());

  std::array<Collider*, 4> found{};
  // The circle's centre is the position plus its offset, (1, 2.5), and the mask 1 << 8 selects
  // layer 8. The disabled box also reaches up to y = 2.5, yet it must not be counted.
  ASSERT_EQ(physics.OverlapCircle({1, 2.5f}, 0.01f, 1 << 8, found), 1);
  EXPECT_EQ(found[0], circle);
  world.StepSeconds(1);
  // One second at -2 takes y from 2 to 0, so the circle's centre is at (1, 0.5) for the last
  // query.
  EXPECT_NEAR(venom->transform().position().y, 0, kTolerance);

  GameObject* copy = world.Clone(*venom);
  // Only the copy moves. Its circle lands at (-1, 0.5), 2 units from the original and so clear of
  // it at radius 0.58, which lets each probe find exactly one.
  copy->transform().SetPosition({-1, 0, 0});
  EXPECT_EQ(physics.OverlapCircle({-1, 0.5f}, 0.01f, 1 << 8, found), 1) << "the copy has a body of its own";
  EXPECT_EQ(physics.OverlapCircle({1, 0.5f}, 0.01f, 1 << 8, found), 1);
}

TEST_F(PhysicsTest, AMalformedBodyTypeIsLoggedAndTheDefaultKept) {
  engine::log::Capture captured;
  const auto node = nlohmann::json::parse(R"({"components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})");
  GameObject* object = world.templates().InstantiateNode(node, nullptr, "test");
  // The unknown name must not stop the object from being built; the component is there with its
  // default type.
  EXPECT_EQ(object->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FALSE(captured.Lines().empty());
}

}  // namespace
}  // namespace physics_test
