/*
 * Checks kinematic bodies that use full contacts, by running small scripted worlds and reading
 * what their listeners recorded. Play and PlayCrowd each build a private scene, step it and return
 * the record, so that a test can run the same scene twice with one thing changed and compare the
 * two results. The other tests step or query a single scene and look at its text log or at the
 * query's output buffer. Bodies are created dynamic and then switched by MakeFullKinematic, so a
 * switch on a live body is part of what is tested.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace physics_test {
namespace {

using engine::Collision;

constexpr auto kStatic = RigidbodyType2D::Static;
constexpr auto kKinematic = RigidbodyType2D::Kinematic;
constexpr auto kDynamic = RigidbodyType2D::Dynamic;

// A kinematic body whose solid contacts are the engine's own (full kinematic contacts).
void MakeFullKinematic(GameObject* object) {
  // The rigidbody is used unchecked, so the object must have been created with a body type. One
  // made with std::nullopt has only a collider.
  auto* body = object->GetComponent<engine::Rigidbody2D>();
  body->SetBodyType(kKinematic);
  body->SetUseFullKinematicContacts(true);
}

// Turns its mover back on the first contact's normal, as the game's viruses do.
class Bouncer : public engine::Component {
 public:
  void OnCollisionEnter(const Collision& collision) override {
    Mover* mover = gameObject().GetComponent<Mover>();
    const Vec2 n = collision.GetContact(0).normal;
    // Reflects the velocity, v - 2(v·n)n, with n pointing from the obstacle to the mover. With v
    // {-6, -1} and n {1, 0} the dot product is -6 and the result is {6, -1}. The test for a
    // negative product leaves a mover that is already leaving alone, so a second contact with the
    // same normal cannot turn it back into the wall.
    if (Vec2::Dot(mover->velocity, n) < 0) mover->velocity = mover->velocity - n * (2 * Vec2::Dot(mover->velocity, n));
  }
};

// One scene for Play: the mover starts at the origin and has to reach the obstacle around x -3
// within the two seconds that are played. In BoxIntoWall the box's edge is at -0.3 and the wall's
// face at -2.5, so 2.2 units at speed 5 take 0.44 s.
struct Approach {
  const char* name;
  bool movingBox;    // else a circle
  bool obstacleBox;  // else a circle
  float obstacleAngle;
  Vec2 velocity;
};

// What the moving body heard, to compare a dynamic body with a kinematic one with full contacts.
struct Heard {
  std::vector<std::string> lines;
  std::vector<Collision> enters, obstacleEnters;
};

// Both runs go through the same construction and the same order of components; only the switch to
// full kinematic contacts differs, so any difference in the result comes from that.
Heard Play(const Approach& c, bool fullKinematic) {
  PhysicsScene scene;
  GameObject* obstacle = c.obstacleBox ? scene.Box("Obstacle", {-3, 0.3f}, {1, 4}, std::nullopt)
                                       : scene.Circle("Obstacle", {-3, 0.3f}, 0.8f, std::nullopt);
  obstacle->transform().SetRotation(c.obstacleAngle);
  GameObject* mover =
      c.movingBox ? scene.Box("Mover", {0, 0}, {0.6f, 0.8f}, kDynamic) : scene.Circle("Mover", {0, 0}, 0.5f, kDynamic);
  // A contact may spin a dynamic body but not a kinematic one, so without the freeze the two runs
  // could drift apart for a reason that is not under test.
  mover->GetComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
  if (fullKinematic) MakeFullKinematic(mover);
  mover->AddComponent<Mover>(c.velocity);
  mover->AddComponent<Bouncer>();
  ContactLog* log = scene.Listen(mover);
  ContactLog* obstacleLog = scene.Listen(obstacle);
  scene.world.StepSeconds(2);
  // The lists are copied out because the scene and its listeners end with this function. The
  // colliders named in the copied collisions belong to that world too, so a caller may read only
  // the normals and contact points.
  return {scene.Take(), log->enters, obstacleLog->enters};
}

class FullKinematicApproach : public ::testing::TestWithParam<Approach> {};

// The begin and end frames, the normal and the contact points are those of a dynamic body.
TEST_P(FullKinematicApproach, HearsWhatADynamicBodyHears) {
  const Heard dynamic = Play(GetParam(), false);
  const Heard kinematic = Play(GetParam(), true);
  ASSERT_FALSE(dynamic.enters.empty()) << "the case must touch";
  // Each line starts with its frame number, so equal lists mean the same hooks, in the same order,
  // on the same frames.
  EXPECT_EQ(kinematic.lines, dynamic.lines);
  // The sizes are asserted, not just expected, because the loop below indexes all four lists by
  // the same i.
  ASSERT_EQ(kinematic.enters.size(), dynamic.enters.size());
  ASSERT_EQ(kinematic.obstacleEnters.size(), dynamic.obstacleEnters.size());
  for (size_t i = 0; i < dynamic.enters.size(); ++i) {
    // Each meeting is compared from both sides: as the mover heard it and as the obstacle did.
    for (const auto& [got, want] : std::array{std::pair{kinematic.enters[i], dynamic.enters[i]},
                                              std::pair{kinematic.obstacleEnters[i], dynamic.obstacleEnters[i]}}) {
      EXPECT_NEAR(got.normal.x, want.normal.x, 1e-4f);
      EXPECT_NEAR(got.normal.y, want.normal.y, 1e-4f);
      ASSERT_EQ(got.contactCount, want.contactCount);
      for (int p = 0; p < want.contactCount; ++p) {
        EXPECT_NEAR(got.GetContact(p).point.x, want.GetContact(p).point.x, 1e-4f);
        EXPECT_NEAR(got.GetContact(p).point.y, want.GetContact(p).point.y, 1e-4f);
        EXPECT_NEAR(got.GetContact(p).separation, want.GetContact(p).separation, 1e-4f);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FullKinematicApproach,
                         ::testing::Values(Approach{"CircleIntoWall", false, true, 0, {-6, -1}},
                                           Approach{"CircleIntoTurnedWall", false, true, 30, {-5, 0}},
                                           Approach{"CircleIntoCircle", false, false, 0, {-5, 0.5f}},
                                           Approach{"BoxIntoWall", true, true, 0, {-5, 0}},
                                           Approach{"BoxIntoCircle", true, false, 0, {-4, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wall's face is at x -1.5 and the circle reaches to -1.7, so they overlap by 0.2 from the
// start. No Mover component is added, so a change in x could only come from the solver pushing the
// body out. The single enter over half a second also shows that a lasting contact is not reported
// afresh.
TEST(FullKinematicContacts, PressingIntoAWallDoesNotPushTheBody) {
  PhysicsScene scene;
  scene.Box("Wall", {-2, 0}, {1, 10}, std::nullopt);
  GameObject* mover = scene.Circle("Mover", {-1.2f, 0}, 0.5f, kDynamic);
  MakeFullKinematic(mover);
  scene.Listen(mover);
  scene.world.StepSeconds(0.5);
  EXPECT_EQ(scene.Count("Mover CollisionEnter Wall"), 1);
  EXPECT_FLOAT_EQ(mover->transform().position().x, -1.2f);
}

struct MeetCase {
  const char* name;
  // Empty means a bare collider without a rigidbody, which is a different case from a body of type
  // Static.
  std::optional<RigidbodyType2D> other;
  bool otherTrigger;
  // Needs `other` to be set, since MakeFullKinematic requires a rigidbody. It then replaces the
  // type given there, which is why such rows can say kDynamic.
  bool otherFullKinematic;
  bool layersIgnored;
  const char* expected;  // what the full kinematic body hears, or "" for nothing
};

// PhysicsTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class FullKinematicMeets : public PhysicsTest, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(FullKinematicMeets, EveryBodyTypeAndTheLayerMatrix) {
  const MeetCase& c = GetParam();
  constexpr int kCrowd = 8;
  if (c.layersIgnored) physics.IgnoreLayerCollision(kCrowd, kCrowd);
  GameObject* a = Circle("A", {0, 0}, 0.5f, kDynamic);
  MakeFullKinematic(a);
  a->SetLayer(kCrowd);
  Listen(a);
  // The centres are 0.5 apart and the radii add up to 1, so the pair overlaps from the first step
  // without having to move.
  GameObject* b = Circle("B", {0.5f, 0}, 0.5f, c.other, c.otherTrigger);
  b->SetLayer(kCrowd);
  if (c.otherFullKinematic) MakeFullKinematic(b);
  world.StepFrames(2);
  // When nothing is expected the whole log must be empty, so a stray stay or exit fails the case
  // as well. Otherwise only the expected enter is counted, and it must come once although two
  // frames are stepped.
  if (std::string(c.expected).empty()) {
    EXPECT_TRUE(lines.empty());
  } else {
    EXPECT_EQ(Count(std::string("A ") + c.expected + " B"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FullKinematicMeets,
    ::testing::Values(MeetCase{"StaticSolid", std::nullopt, false, false, false, "CollisionEnter"},
                      MeetCase{"StaticBodySolid", kStatic, false, false, false, "CollisionEnter"},
                      MeetCase{"KinematicSolid", kKinematic, false, false, false, "CollisionEnter"},
                      MeetCase{"DynamicSolid", kDynamic, false, false, false, "CollisionEnter"},
                      MeetCase{"StaticTrigger", std::nullopt, true, false, false, "TriggerEnter"},
                      MeetCase{"KinematicTrigger", kKinematic, true, false, false, "TriggerEnter"},
                      MeetCase{"FullKinematicSolid", kDynamic, false, true, false, "CollisionEnter"},
                      MeetCase{"FullKinematicOnAnIgnoredLayer", kDynamic, false, true, true, ""},
                      MeetCase{"StaticSolidOnAnIgnoredLayer", std::nullopt, false, false, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, QueriesSeeAFullKinematicSolid) {
  GameObject* a = Circle("A", {2, 0}, 0.5f, kDynamic);
  MakeFullKinematic(a);
  std::array<engine::Collider*, 4> found{};
  // No step has run yet, so the query has to pick up the new body and its changed type by itself.
  // The circle spans x 1.5 to 2.5, which puts the probe at 2.3 inside it and the line's entry at
  // 1.5.
  ASSERT_EQ(physics.OverlapCircle({2.3f, 0}, 0.1f, engine::Physics2D::kAllLayers, found), 1);
  EXPECT_EQ(&found[0]->gameObject(), a);
  std::array<engine::RaycastHit2D, 4> hits{};
  ASSERT_EQ(physics.LineCast({0, 0}, {4, 0}, engine::Physics2D::kAllLayers, hits), 1);
  EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, TakingUpAndGivingUpFullContactsKeepsMeetingTheWall) {
  Box("Wall", {-2, 0}, {1, 10}, std::nullopt);
  GameObject* a = Circle("A", {-1.2f, 0}, 0.5f, kDynamic);
  a->GetComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
  Listen(a);
  world.StepFrames(1);
  MakeFullKinematic(a);
  world.StepFrames(1);
  // Only the body type goes back; the full contacts flag stays set and must not matter for a
  // dynamic body.
  a->GetComponent<engine::Rigidbody2D>()->SetBodyType(kDynamic);
  world.StepFrames(1);
  a->transform().SetPosition({3, 0, 0});
  world.StepFrames(1);
  // A change of type may end the contact and start it again, so the number of enters is left open.
  // What must hold is that each enter is paired with an exit and that the log ends with the exit
  // caused by the move to x 3.
  EXPECT_EQ(Count("A CollisionEnter Wall"), Count("A CollisionExit Wall"));
  EXPECT_GE(Count("A CollisionEnter Wall"), 1);
  // Drops the frame number, which is everything up to the first space.
  EXPECT_EQ(lines.back().substr(lines.back().find(' ') + 1), "A CollisionExit Wall");
}

// What a crowd hears must not depend on how its pairs are found: bodies with full contacts on one
// layer that ignores itself, as the game's viruses are (a large crowd, looked up in a grid), against
// the same bodies split over two layers that ignore themselves and each other (two smaller crowds,
// swept). They bounce off turned boxes and circles, are crossed by bullets and met by balls, some
// are parked far away, some race across the field and one is far larger than the rest; the time
// scale changes halfway.
std::vector<std::string> PlayCrowd(bool oneLayer) {
  constexpr int kCrowdA = 8, kCrowdB = 13;
  PhysicsScene scene;
  // Both layers ignore themselves and each other in either mode, so crowd members never meet one
  // another. Blocks, posts, shots and balls keep the default layer and do meet them.
  for (const auto& [a, b] : {std::pair{kCrowdA, kCrowdA}, {kCrowdB, kCrowdB}, {kCrowdA, kCrowdB}}) {
    scene.physics.IgnoreLayerCollision(a, b);
  }
  uint32_t seed = 4242;
  auto next = [&] {
    // The fixed seed gives both runs the same scene, as long as the number of draws does not
    // depend on oneLayer. The top 24 bits divided by 2^24 give a value from 0 up to but not
    // including 1, which a float holds exactly.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  auto place = [&] { return Vec2{(next() - 0.5f) * 12, (next() - 0.5f) * 20}; };
  for (int i = 0; i < 12; ++i) {
    const Vec2 size{0.3f + next() * 3, 0.3f + next() * 3};
    scene.Box("Block" + std::to_string(i), place(), size, std::nullopt)->transform().SetRotation(next() * 360);
  }
  for (int i = 0; i < 6; ++i) scene.Circle("Post" + std::to_string(i), place(), 0.2f + next(), std::nullopt);
  std::vector<GameObject*> heard;
  for (int i = 0; i < 20; ++i) {
    GameObject* shot = scene.Circle("Shot" + std::to_string(i), place(), 0.1f + next() * 0.2f, kDynamic, true);
    shot->GetComponent<engine::Rigidbody2D>()->SetVelocity({(next() - 0.5f) * 4, 10 + next() * 10});
    heard.push_back(shot);
  }
  for (int i = 0; i < 4; ++i) {
    GameObject* ball = scene.Circle("Ball" + std::to_string(i), place(), 0.3f, kDynamic);
    ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({(next() - 0.5f) * 6, (next() - 0.5f) * 6});
    heard.push_back(ball);
  }
  for (int i = 0; i < 200; ++i) {
    // Movers 7, 57, 107 and 157 are parked on one far spot, where they overlap each other but must
    // stay silent.
    const bool parked = i % 50 == 7, giant = i == 3;
    const Vec2 at = parked ? Vec2{5000, 5000} : place();
    const std::string name = "Mover" + std::to_string(i);
    GameObject* mover = giant        ? scene.Box(name, at, {20, 1}, kDynamic)
                        : i % 3 == 0 ? scene.Box(name, at, {0.3f + next() * 0.5f, 0.3f + next() * 0.5f}, kDynamic)
                                     : scene.Circle(name, at, 0.15f + next() * 0.3f, kDynamic);
    mover->transform().SetRotation(next() * 360);
    mover->GetComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    MakeFullKinematic(mover);
    const float speed = i % 10 == 5 ? 60.f : 8.f;  // a few cross the field in a few steps
    mover->AddComponent<Mover>(Vec2{(next() - 0.5f) * speed, (next() - 0.5f) * speed});
    mover->AddComponent<Bouncer>();
    // The one place where oneLayer has an effect: either all 200 movers share kCrowdA, or the even
    // ones stay there and the odd ones go to kCrowdB.
    mover->SetLayer(oneLayer || i % 2 == 0 ? kCrowdA : kCrowdB);
    heard.push_back(mover);
  }
  std::vector<ContactLog*> logs;
  // Filled in the order of `heard`, because the loop at the end matches logs[i] with heard[i] by
  // index.
  for (GameObject* object : heard) logs.push_back(scene.Listen(object));
  for (int frame = 0; frame < 90; ++frame) {
    scene.world.time().timeScale = frame < 45 ? 1.f : 0.5f;
    scene.world.StepFrames(1);
  }
  std::vector<std::string> lines = scene.Take();
  auto exactly = [](Vec2 v) {  // every bit
    std::array<char, 64> text{};
    // %a prints the exact binary value, so a difference in the last bit shows up as different
    // text. Rounded decimals could hide it.
    std::snprintf(text.data(), text.size(), " %a %a", static_cast<double>(v.x), static_cast<double>(v.y));
    return std::string(text.data());
  };
  for (size_t i = 0; i < logs.size(); ++i) {
    for (const Collision& enter : logs[i]->enters) {
      std::string line = heard[i]->name() + exactly(enter.normal);
      for (int p = 0; p < enter.contactCount; ++p) line += exactly(enter.GetContact(p).point);
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(FullKinematicContacts, ACrowdHearsWhatTwoSmallerCrowdsHear) {
  const std::vector<std::string> one = PlayCrowd(true);
  const std::vector<std::string> two = PlayCrowd(false);
  // The counts below keep the final comparison from passing on two nearly silent runs. The space
  // after "Mover3" in the first one keeps Mover30 to Mover39 out.
  auto count = [&](const std::string& part) {
    return std::count_if(one.begin(), one.end(), [&](const std::string& line) { return line.find(part) != line.npos; });
  };
  EXPECT_GT(count("Mover3 CollisionEnter"), 0) << "the giant must touch";
  EXPECT_GT(count("CollisionEnter Block"), 30) << "the crowd must bounce";
  EXPECT_GT(count("CollisionEnter Ball"), 5);
  EXPECT_GT(count("TriggerEnter Mover"), 30) << "the shots must cross the crowd";
  EXPECT_EQ(one, two);
}

}  // namespace
}  // namespace physics_test
