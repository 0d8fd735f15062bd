/*
 * Runs small 2D physics scenes frame by frame and checks which contact callbacks objects hear, in
 * what order and on which frame. A scene is built from boxes and circles, listeners are attached
 * to the objects of interest, the world is stepped, and the text log is compared with what the
 * geometry, body types and layers predict. Log lines read as frame, hearer, hook and other object.
 * Counting looks through the lines gathered so far, while taking them also empties the log, so
 * tests take between phases to judge each phase alone. The later tests compare the contacts with
 * overlap queries and pin down the order of reports.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

namespace physics_test {
namespace {

using engine::Collider;
using engine::Collision;
using engine::Physics2D;

// Slack for the components of unit normals. Positions and frame counts are compared with wider or
// narrower margins of their own.
constexpr float kTolerance = 1e-3f;

// ---- collisions ----

struct WallCase {
  const char* name;
  bool movedByTransform;  // else by its velocity
};

class WallContact : public PhysicsTest, public ::testing::WithParamInterface<WallCase> {};

// The wall's right face is at -5 + 0.5 = -4.5, so the ball of radius 0.5 touches when its centre
// reaches -4. At 6 units per second that takes about 0.67 s, and the rest of the 2 s is spent
// pushing, which must bring neither a second enter nor an exit.
TEST_P(WallContact, ACircleDrivenIntoTheLeftWallGetsOneEnterWithTheNormalPointingRight) {
  GameObject* wall = Box("WallLeft", {-5, 0}, {1, 20}, std::nullopt);
  wall->SetTag("WallLeft");
  GameObject* ball = Circle("Ball", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  if (GetParam().movedByTransform) {
    ball->AddComponent<Mover>(Vec2{-6, 0});
  } else {
    ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({-6, 0});
  }
  ContactLog* ballLog = Listen(ball);
  ContactLog* wallLog = Listen(wall);

  world.StepSeconds(2);  // it keeps pressing against the wall

  // Asserted rather than expected, because the next line indexes the first enter.
  ASSERT_EQ(ballLog->enters.size(), 1u);
  const Collision& hit = ballLog->enters[0];
  EXPECT_TRUE(hit.collider->gameObject().CompareTag("WallLeft"));
  EXPECT_EQ(hit.thisCollider->gameObject().name(), "Ball");
  // From the other object (the wall) toward this one (the ball).
  EXPECT_NEAR(hit.normal.x, 1, kTolerance);
  EXPECT_NEAR(hit.normal.y, 0, kTolerance);
  // GetContact(0) below needs at least one contact point.
  ASSERT_GE(hit.contactCount, 1);
  EXPECT_NEAR(hit.GetContact(0).normal.x, 1, kTolerance);
  // The contact point lies on the wall's right face, not at the ball's centre near -4.
  EXPECT_NEAR(hit.GetContact(0).point.x, -4.5f, 0.1f);
  ASSERT_EQ(wallLog->enters.size(), 1u);
  EXPECT_NEAR(wallLog->enters[0].normal.x, -1, kTolerance) << "the wall hears the normal pointing toward itself";
  EXPECT_TRUE(ballLog->exits.empty());
  // The resting centre is -4. The bound leaves 0.6 for the overlap a ball moved through its
  // transform can gain before it is pushed back.
  EXPECT_GT(ball->transform().position().x, -4.6f) << "the wall holds the ball out";
}

// The lambda turns each case's name into the suffix of its test name, so names must be unique
// within a suite and hold only letters, digits and underscores. The other suites here do the same.
INSTANTIATE_TEST_SUITE_P(Driven, WallContact,
                         ::testing::Values(WallCase{"ByTransform", true}, WallCase{"ByVelocity", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reflects its velocity off the first contact's normal, as the game's viruses and pickups do.
class Bouncer : public engine::Component {
 public:
  // Needs a Mover on the same object. The reflection is v - 2(v·n)n: with v = (-6, -3) and n = (1,
  // 0) the dot product is -6, so v becomes (6, -3). The part along the wall is kept and only the
  // part into it turns round.
  void OnCollisionEnter(const Collision& collision) override {
    Mover* mover = gameObject().GetComponent<Mover>();
    const Vec2 n = collision.GetContact(0).normal;
    mover->velocity = mover->velocity - n * (2 * Vec2::Dot(mover->velocity, n));
  }
};

// The ball reaches the wall after about 0.67 s and has some 1.33 s left to travel back at 6 units
// per second, ending near x = 4. If the normal pointed the other way the reflection would be the
// same, so only the enter test above checks its sign.
TEST_F(PhysicsTest, AGameMovedCircleBouncesOffTheWallWithOneEnterAndOneExit) {
  Box("WallLeft", {-5, 0}, {1, 20}, std::nullopt)->SetTag("WallLeft");
  GameObject* ball = Circle("Ball", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  ball->AddComponent<Mover>(Vec2{-6, -3});
  ball->AddComponent<Bouncer>();
  Listen(ball);

  world.StepSeconds(2);

  EXPECT_EQ(Count("Ball CollisionEnter WallLeft"), 1);
  EXPECT_EQ(Count("Ball CollisionExit WallLeft"), 1);
  EXPECT_GT(ball->GetComponent<Mover>()->velocity.x, 0);
  EXPECT_GT(ball->transform().position().x, 0);
}

TEST_F(PhysicsTest, ASolidColliderAndATriggerOnOneObjectReportEachOnItsOwn) {
  Box("WallLeft", {-5, 0}, {1, 20}, std::nullopt)->SetTag("WallLeft");
  // A pickup: a solid circle for the walls and a wider trigger for the craft.
  GameObject* pickup = Circle("Pickup", {-3, 0}, 0.3f, RigidbodyType2D::Dynamic);
  // Fetched while the object still has a single circle, so this is surely the solid one and not
  // the trigger added next.
  auto* solid = pickup->GetComponent<engine::CircleCollider2D>();
  auto* touch = pickup->AddComponent<engine::CircleCollider2D>();
  touch->SetRadius(0.6f);
  touch->SetIsTrigger(true);
  // Moving left at 3 units per second toward the face at -4.5, the trigger touches when the centre
  // is at -3.9 and the solid circle at -4.2, both well within the one second simulated.
  pickup->AddComponent<Mover>(Vec2{-3, 0});
  ContactLog* log = Listen(pickup);

  world.StepSeconds(1);

  EXPECT_EQ(Count("Pickup TriggerEnter WallLeft"), 1);
  EXPECT_EQ(Count("Pickup CollisionEnter WallLeft"), 1);
  ASSERT_EQ(log->enters.size(), 1u);
  // Both colliders belong to the same object, so comparing the collider itself is what proves the
  // collision came from the solid one.
  EXPECT_EQ(log->enters[0].thisCollider, solid);
  EXPECT_EQ(solid->attachedRigidbody(), touch->attachedRigidbody()) << "one body for both";
}

// ---- triggers ----

struct CrossingEvents {
  // -1 stands for an event that was not heard. The values are frame numbers.
  long long enter = -1, exit = -1;
  std::vector<long long> stays;
};

// Picks out the events one object heard. If an enter or exit occurs twice the last one wins, so
// the caller checks separately that there is just one of each.
CrossingEvents Parse(const std::vector<std::string>& lines, const std::string& self) {
  CrossingEvents events;
  for (const auto& line : lines) {
    // Each line starts with its frame number; stoll stops at the space after it.
    const long long frame = std::stoll(line);
    // The name must come right before the hook, which selects lines by hearer. "41 Virus
    // TriggerEnter Sensor" does not match for Sensor, since there the name comes last.
    if (line.find(" " + self + " TriggerEnter") != std::string::npos) events.enter = frame;
    if (line.find(" " + self + " TriggerExit") != std::string::npos) events.exit = frame;
    if (line.find(" " + self + " TriggerStay") != std::string::npos) events.stays.push_back(frame);
  }
  return events;
}

// The sensor goes from -3 to 3 in the 2 s, so it passes right over the virus at the origin. Both
// objects listen, because the kinematic side and the dynamic side must hear the same sequence.
TEST_F(PhysicsTest, ASensorCrossingABodyGetsOneEnterAStayOnEachStepAndOneExit) {
  GameObject* sensor = Box("Sensor", {-3, 0}, {1, 1}, RigidbodyType2D::Kinematic, true);
  sensor->GetComponent<engine::Rigidbody2D>()->SetVelocity({3, 0});
  Circle("Virus", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  Listen(sensor);
  Listen(world.Find("Virus"));

  world.StepSeconds(2);

  for (const char* side : {"Sensor", "Virus"}) {
    SCOPED_TRACE(side);
    const CrossingEvents events = Parse(lines, side);
    EXPECT_EQ(Count(std::string(side) + " TriggerEnter"), 1);
    EXPECT_EQ(Count(std::string(side) + " TriggerExit"), 1);
    // Rules out the -1 of an event not heard before the loop below uses these frames as its
    // bounds.
    ASSERT_GT(events.enter, 0);
    ASSERT_GT(events.exit, events.enter);
    std::vector<long long> everyStep;
    // The exit frame is left out: an enter on frame 41 and an exit on frame 81 would need stays on
    // 41 to 80, which is 40 of them.
    for (long long frame = events.enter; frame < events.exit; ++frame) everyStep.push_back(frame);
    EXPECT_EQ(events.stays, everyStep) << "a stay on every step of the overlap, the first included";
  }
  // Overlap while the centres are less than 1 apart: 2 units at 3 units per second, 40 steps.
  const CrossingEvents events = Parse(lines, "Sensor");
  EXPECT_NEAR(static_cast<double>(events.exit - events.enter), 40, 1);
}

// The same crossing as in the test above with only the collider turned off, so an empty log is due
// to that alone. The position check shows that the sensor did pass the virus, ending near x = 3.
TEST_F(PhysicsTest, ADisabledColliderHasNoContacts) {
  GameObject* sensor = Box("Sensor", {-3, 0}, {1, 1}, RigidbodyType2D::Kinematic, true);
  sensor->GetComponent<engine::Rigidbody2D>()->SetVelocity({3, 0});
  sensor->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  Circle("Virus", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  Listen(sensor);
  Listen(world.Find("Virus"));

  world.StepSeconds(2);

  EXPECT_TRUE(lines.empty());
  EXPECT_GT(sensor->transform().position().x, 2) << "the body still moves";
}

struct EndCase {
  const char* name;
  // The action that ends the contact, run between two frames.
  void (*end)(engine::World&, GameObject& sensor);
  // False where the sensor's whole object is deactivated or destroyed: it then hears no exit,
  // though the virus still does.
  bool sensorHearsExit;
  // Stays heard after the action, summed over both listeners. Destroy lets one more step run with
  // the contact intact, which gives one stay to the sensor and one to the virus, hence 2 in that
  // case.
  int staysBefore = 0;  // destruction waits for the end of the frame
};

class EndingAContact : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingAContact, EndsItWithOneExitAndNothingAfter) {
  GameObject* sensor = Circle("Sensor", {0, 0}, 0.5f, RigidbodyType2D::Kinematic, true);
  // The centres are 0.7 apart and the radii add up to 1, so they overlap. Shrinking the sensor's
  // radius to 0.01 leaves 0.51, less than 0.7, which is how that case separates them without
  // moving anything.
  Circle("Virus", {0.7f, 0}, 0.5f, RigidbodyType2D::Dynamic);
  Listen(sensor);
  Listen(world.Find("Virus"));
  world.StepFrames(2);
  ASSERT_EQ(Count("Virus TriggerEnter Sensor"), 1);
  // Drops the enter and the first stays, so that the counts below cover only what follows the
  // action.
  Take();

  GetParam().end(world, *sensor);
  // Several frames rather than one, to catch a contact that ends twice, lingers or starts again.
  world.StepFrames(3);

  EXPECT_EQ(Count("Virus TriggerExit Sensor"), 1);
  EXPECT_EQ(Count("Sensor TriggerExit Virus"), GetParam().sensorHearsExit ? 1 : 0);
  EXPECT_EQ(Count("Stay"), GetParam().staysBefore);
  EXPECT_EQ(Count("Enter"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingAContact,
    ::testing::Values(
        EndCase{"ColliderDisabled",
                [](engine::World&, GameObject& s) { s.GetComponent<engine::CircleCollider2D>()->SetEnabled(false); },
                true},
        EndCase{"NotSimulated",
                [](engine::World&, GameObject& s) { s.GetComponent<engine::Rigidbody2D>()->SetSimulated(false); },
                true},
        EndCase{"ObjectDeactivated", [](engine::World&, GameObject& s) { s.SetActive(false); }, false},
        EndCase{"ObjectDestroyed", [](engine::World& w, GameObject& s) { w.Destroy(&s); }, false, 2},
        EndCase{"ShrunkAway",
                [](engine::World&, GameObject& s) { s.GetComponent<engine::CircleCollider2D>()->SetRadius(0.01f); },
                true},
        EndCase{"ScaledToZero",
                [](engine::World&, GameObject& s) {
                  s.transform().SetLocalScale({0, 0, 1});
                },
                true}),
    [](const auto& info) { return std::string(info.param.name); });

// The two directions differ in time. Disabling reports the exit inside the SetEnabled call, so it
// carries frame 1 with no further step, while enabling reports nothing until the next step finds
// the overlap again.
TEST_F(PhysicsTest, DisablingAColliderReportsTheExitAtOnceAndReenablingBeginsAgain) {
  GameObject* sensor = Circle("Sensor", {0, 0}, 0.5f, RigidbodyType2D::Kinematic, true);
  Circle("Virus", {0.5f, 0}, 0.5f, RigidbodyType2D::Dynamic);
  Listen(world.Find("Virus"));
  world.StepFrames(1);
  Take();
  auto* collider = sensor->GetComponent<engine::CircleCollider2D>();

  collider->SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Virus TriggerExit Sensor"}));

  collider->SetEnabled(true);
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"2 Virus TriggerEnter Sensor", "2 Virus TriggerStay Sensor"}));
}

// A bullet hitting a virus: the virus recycles what touched it, or itself.
class Recycler : public engine::Component {
 public:
  // The component sits on the virus, so "other" is the bullet and "self" is the virus.
  // DestroyOtherNow removes the bullet while its enter is still being delivered, without waiting
  // for the end of the frame.
  enum class What { DeactivateOther, DestroyOtherNow, DeactivateSelf };
  explicit Recycler(What what) : what_(what) {}
  void OnTriggerEnter(Collider& other) override {
    switch (what_) {
      case What::DeactivateOther:
        other.gameObject().SetActive(false);
        break;
      case What::DestroyOtherNow:
        world().DestroyImmediate(&other.gameObject());
        break;
      case What::DeactivateSelf:
        gameObject().SetActive(false);
        break;
    }
  }

 private:
  What what_;
};

struct RecycleCase {
  const char* name;
  Recycler::What what;
  bool bulletFirst;  // the bullet was created first, so it hears first
  // The whole log over three frames, in exact order, so a missing line and an extra one both fail.
  std::vector<std::string> expected;
};

class RecyclingInACallback : public PhysicsTest, public ::testing::WithParamInterface<RecycleCase> {};

TEST_P(RecyclingInACallback, IsSafeAndEndsTheContact) {
  const RecycleCase& c = GetParam();
  // Creation order decides who hears first, so each object is wrapped in a lambda and the case
  // chooses which one runs first.
  auto bullet = [&] { Listen(Circle("Bullet", {0, 0}, 0.2f, RigidbodyType2D::Kinematic, true)); };
  auto virus = [&] {
    GameObject* v = Circle("Virus", {0.5f, 0}, 0.4f, RigidbodyType2D::Dynamic);
    // The listener goes on before the Recycler, so the virus's enter is written before the exit
    // that the Recycler causes from inside the same callback.
    Listen(v);
    v->AddComponent<Recycler>(c.what);
  };
  if (c.bulletFirst) {
    bullet();
    virus();
  } else {
    virus();
    bullet();
  }
  // A second contact of the bullet in the same step.
  Circle("Bystander", {-0.3f, 0}, 0.2f, RigidbodyType2D::Dynamic);

  world.StepFrames(3);

  EXPECT_EQ(lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecyclingInACallback,
    ::testing::Values(
        RecycleCase{"VirusDeactivatesTheBulletHeardSecond",
                    Recycler::What::DeactivateOther,
                    true,
                    {"1 Bullet TriggerEnter Virus", "1 Virus TriggerEnter Bullet", "1 Virus TriggerExit Bullet"}},
        RecycleCase{"VirusDeactivatesTheBulletHeardFirst",
                    Recycler::What::DeactivateOther,
                    false,
                    {"1 Virus TriggerEnter Bullet", "1 Virus TriggerExit Bullet"}},
        RecycleCase{
            "VirusDestroysTheBulletAtOnce", Recycler::What::DestroyOtherNow, false, {"1 Virus TriggerEnter Bullet"}},
        RecycleCase{"VirusDeactivatesItself",
                    Recycler::What::DeactivateSelf,
                    true,
                    {"1 Bullet TriggerEnter Virus", "1 Virus TriggerEnter Bullet", "1 Bullet TriggerExit Virus",
                     "1 Bullet TriggerEnter Bystander", "1 Bullet TriggerStay Bystander",
                     "2 Bullet TriggerStay Bystander", "3 Bullet TriggerStay Bystander"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The centres are 0.9 apart and the halves add up to 1, so the two overlap in both roles. Turning
// the trigger solid ends the old contact inside the setter, still on frame 1, and the collision
// begins with the next step.
TEST_F(PhysicsTest, ATriggerTurnedSolidEndsItsTriggerContactAndCollidesInstead) {
  GameObject* block = Box("Block", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic, true);
  Circle("Ball", {0.9f, 0}, 0.5f, RigidbodyType2D::Dynamic);
  Listen(world.Find("Ball"));
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Ball TriggerEnter Block", "1 Ball TriggerStay Block"}));

  block->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Ball TriggerExit Block"}));
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"2 Ball CollisionEnter Block"}));
}

// Triggers scattered and moving among solids of every size, some turned, some spanning the whole
// field: after every step, the pairs that began and did not end must be exactly those an overlap
// query of each trigger's own shape finds. On layers, the triggers are spread over layers that
// ignore themselves, each other or the solids, as a crowd of enemies ignores itself.
struct ScatterCase {
  const char* name;
  Vec2 spread;  // the field the objects are placed in
  bool layered = false;
};

class TriggerScatter : public PhysicsTest, public ::testing::WithParamInterface<ScatterCase> {};

TEST_P(TriggerScatter, ReportsExactlyTheTouchingPairsStepAfterStep) {
  // A layer number for the solids, not a count of them.
  constexpr int kSolids = 8;
  physics.IgnoreLayerCollision(kSolids, kSolids);  // the solids must not push each other about
  uint32_t seed = 777;
  // A fixed seed gives repeatable numbers. The unsigned product wraps by definition, and the upper
  // 24 bits divided by 2^24 give a value from 0 up to but not including 1, which a float holds
  // exactly.
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const Vec2 spread = GetParam().spread;
  // Centres the field on the origin: a spread of 12 gives x from -6 up to 6, and a spread of 0
  // puts every object placed this way on one point.
  auto place = [&] { return Vec2{(next() - 0.5f) * spread.x, (next() - 0.5f) * spread.y}; };
  auto launch = [&](GameObject* object) {
    // Up to 20 units per second on each axis, about a third of a unit per step, so pairs both
    // begin and end within the few steps checked.
    object->GetComponent<engine::Rigidbody2D>()->SetVelocity({(next() - 0.5f) * 40, (next() - 0.5f) * 40});
    return object;
  };
  // Keeps what the overlap query needs to rebuild the trigger's shape, and whether its body is
  // dynamic, which decides whom it may meet.
  struct TriggerShape {
    GameObject* object;
    Vec2 size;  // a box's; x alone is a circle's radius
    bool circle;
    bool dynamic;
  };
  std::vector<TriggerShape> triggers;
  for (int i = 0; i < 150; ++i) {
    launch(Circle("Solid" + std::to_string(i), place(), 0.05f + next() * 1.2f, RigidbodyType2D::Dynamic))
        ->SetLayer(kSolids);
  }
  for (int i = 0; i < 80; ++i) {
    const Vec2 size{0.05f + next() * 4, 0.05f + next() * 4};
    GameObject* box = launch(Box("Box" + std::to_string(i), place(), size, RigidbodyType2D::Kinematic, true));
    box->transform().SetRotation(next() * 360);
    triggers.push_back({box, size, false, false});
  }
  // Wide and Tall have no body and never move. They span the field, so they are long beside their
  // neighbours, and as they are not dynamic they may meet only dynamic bodies.
  triggers.push_back({Box("Wide", {0, 0}, {40, 0.5f}, std::nullopt, true), {40, 0.5f}, false, false});
  triggers.push_back({Box("Tall", {0.3f, 0}, {0.5f, 40}, std::nullopt, true), {0.5f, 40}, false, false});
  for (int i = 0; i < 30; ++i) {
    const float radius = 0.05f + next();
    GameObject* drop = launch(Circle("Drop" + std::to_string(i), place(), radius, RigidbodyType2D::Dynamic, true));
    triggers.push_back({drop, {radius, 0}, true, true});
  }
  if (GetParam().layered) {
    constexpr std::array<int, 4> kLayers{0, 9, 10, 11};
    physics.IgnoreLayerCollision(9, 9);
    physics.IgnoreLayerCollision(10, kSolids);
    physics.IgnoreLayerCollision(9, 11);
    // Deals the layers out in turn: triggers 0, 1, 2 and 3 get layers 0, 9, 10 and 11, then it
    // starts over. Boxes and circles thus end up on all four.
    for (size_t i = 0; i < triggers.size(); ++i) triggers[i].object->SetLayer(kLayers[i % kLayers.size()]);
  }
  for (const auto& trigger : triggers) Listen(trigger.object);

  std::map<std::string, std::set<std::string>> touching;  // what each trigger heard begin and not end
  int pairs = 0;
  for (int step = 1; step <= 6; ++step) {
    world.StepFrames(1);
    for (const auto& line : Take()) {
      // Splits on spaces, which works because no object name in this scene contains one. Stay
      // lines are read too but change nothing.
      std::istringstream words(line);
      std::string frame, self, hook, other;
      words >> frame >> self >> hook >> other;
      if (hook == "TriggerEnter") {
        // insert reports false if the name was already there, meaning a second enter without an
        // exit between. In the same way erase below returns 0 for an exit that had no enter.
        EXPECT_TRUE(touching[self].insert(other).second) << "entered twice: " << line;
      } else if (hook == "TriggerExit") {
        EXPECT_EQ(touching[self].erase(other), 1u) << "left without entering: " << line;
      }
    }
    for (const auto& trigger : triggers) {
      const std::string name = trigger.object->name();
      SCOPED_TRACE(name + " after step " + std::to_string(step));
      // Read after the step, so the query looks at the positions the step left behind. The
      // reported contacts must match those and not the positions before the move.
      const Vec2 at = trigger.object->transform().position().xy();
      // Room for all: the scene holds 150 + 80 + 2 + 30 = 262 colliders, so the result is not cut
      // short.
      std::array<Collider*, 400> found{};
      const int count = trigger.circle ? physics.OverlapCircle(at, trigger.size.x, Physics2D::kAllLayers, found)
                                       : physics.OverlapBox(at, trigger.size, trigger.object->transform().rotation(),
                                                            Physics2D::kAllLayers, found);
      std::set<std::string> expected;
      for (int i = 0; i < count; ++i) {
        const engine::Rigidbody2D* body = found[i]->attachedRigidbody();
        // A collider without a body has a null body here and counts as not dynamic.
        const bool otherDynamic = body && body->bodyType() == RigidbodyType2D::Dynamic;
        const bool layersMeet =
            !physics.GetIgnoreLayerCollision(trigger.object->layer(), found[i]->gameObject().layer());
        // The query knows only shapes, so the pair rules are applied by hand: drop the trigger
        // itself, which its own query finds, then require one dynamic side and layers that do not
        // ignore each other.
        if (&found[i]->gameObject() != trigger.object && (trigger.dynamic || otherDynamic) && layersMeet) {
          expected.insert(found[i]->gameObject().name());
        }
      }
      // For a trigger that heard nothing, the lookup creates an empty set, which equals an empty
      // expectation.
      EXPECT_EQ(touching[name], expected);
      pairs += static_cast<int>(expected.size());
    }
  }
  // The total runs over all six steps and counts a pair of two triggers once from each side. It
  // keeps the comparison above from passing on mostly empty sets.
  EXPECT_GT(pairs, 600) << "the scene must have many pairs to check";
}

INSTANTIATE_TEST_SUITE_P(Spreads, TriggerScatter,
                         ::testing::Values(ScatterCase{"Field", {12, 20}}, ScatterCase{"OnePlace", {0, 0}},
                                           ScatterCase{"OneRow", {20, 0.01f}}, ScatterCase{"OneColumn", {0.01f, 30}},
                                           ScatterCase{"FieldOnLayers", {12, 20}, true},
                                           ScatterCase{"OnePlaceOnLayers", {0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- which pairs touch ----

struct PairCase {
  const char* name;
  // std::nullopt makes a collider without a body, which is a different setup from a body of type
  // Static, though the table expects neither to meet another static collider.
  std::optional<RigidbodyType2D> a;
  bool aTrigger;
  std::optional<RigidbodyType2D> b;
  bool bTrigger;
  const char* expected;  // the hook A hears, or "" for none
};

class PairRules : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// The circles are 0.5 apart with radii adding up to 1, so they overlap from the start and only the
// body types decide whether anything is reported. Only A listens.
TEST_P(PairRules, FollowTheBodyTypes) {
  const PairCase& c = GetParam();
  Listen(Circle("A", {0, 0}, 0.5f, c.a, c.aTrigger));
  Circle("B", {0.5f, 0}, 0.5f, c.b, c.bTrigger);
  world.StepFrames(1);
  if (std::string(c.expected).empty()) {
    EXPECT_TRUE(lines.empty());
  } else {
    EXPECT_EQ(Count(std::string("A ") + c.expected + " B"), 1);
  }
}

constexpr auto kStatic = RigidbodyType2D::Static;
constexpr auto kKinematic = RigidbodyType2D::Kinematic;
constexpr auto kDynamic = RigidbodyType2D::Dynamic;

// As in the engine the game was written for: static and kinematic bodies meet only dynamic ones.
INSTANTIATE_TEST_SUITE_P(
    Types, PairRules,
    ::testing::Values(PairCase{"StaticTriggerStaticSolid", std::nullopt, true, std::nullopt, false, ""},
                      PairCase{"StaticBodyTriggerStaticSolid", kStatic, true, std::nullopt, false, ""},
                      PairCase{"KinematicTriggerStaticSolid", kKinematic, true, std::nullopt, false, ""},
                      PairCase{"KinematicTriggerKinematicTrigger", kKinematic, true, kKinematic, true, ""},
                      PairCase{"KinematicSolidStaticSolid", kKinematic, false, std::nullopt, false, ""},
                      PairCase{"KinematicSolidKinematicSolid", kKinematic, false, kKinematic, false, ""},
                      PairCase{"KinematicTriggerDynamicSolid", kKinematic, true, kDynamic, false, "TriggerEnter"},
                      PairCase{"StaticTriggerDynamicSolid", std::nullopt, true, kDynamic, false, "TriggerEnter"},
                      PairCase{"DynamicTriggerDynamicTrigger", kDynamic, true, kDynamic, true, "TriggerEnter"},
                      PairCase{"DynamicTriggerStaticTrigger", kDynamic, true, std::nullopt, true, "TriggerEnter"},
                      PairCase{"DynamicSolidStaticSolid", kDynamic, false, std::nullopt, false, "CollisionEnter"},
                      PairCase{"DynamicSolidKinematicSolid", kDynamic, false, kKinematic, false, "CollisionEnter"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unhindered, the ball would travel from -2 to 3. It should be stopped near -1, where the two
// radii of 0.5 meet, and the bound of -0.9 leaves a little room for overlap.
TEST_F(PhysicsTest, AKinematicBodyIsNotPushedByADynamicOne) {
  GameObject* block = Circle("Block", {0, 0}, 0.5f, RigidbodyType2D::Kinematic);
  GameObject* ball = Circle("Ball", {-2, 0}, 0.5f, RigidbodyType2D::Dynamic);
  ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({5, 0});
  world.StepSeconds(1);
  EXPECT_NEAR(block->transform().position().x, 0, 1e-4f);
  EXPECT_LT(ball->transform().position().x, -0.9f);
}

// The bullet overlaps both others, at 0.6 and 0.5 apart with radii adding up to 1, while those two
// are 1.1 apart and do not meet. Each phase changes one layer setting and takes one step, so the
// frame number in the log tells which change caused the line.
TEST_F(PhysicsTest, TheLayerMatrixFiltersPairs) {
  constexpr int kBullets = 9, kViruses = 8;
  physics.IgnoreLayerCollision(kBullets, kBullets);
  GameObject* bullet = Circle("Bullet", {0, 0}, 0.5f, RigidbodyType2D::Dynamic, true);
  GameObject* other = Circle("OtherBullet", {0.6f, 0}, 0.5f, RigidbodyType2D::Dynamic, true);
  GameObject* virus = Circle("Virus", {-0.5f, 0}, 0.5f, RigidbodyType2D::Dynamic);
  bullet->SetLayer(kBullets);
  other->SetLayer(kBullets);
  virus->SetLayer(kViruses);
  Listen(bullet);
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Bullet TriggerEnter Virus", "1 Bullet TriggerStay Virus"}));

  // Unlike disabling a collider, changing the matrix is noticed by the next step, so the exit
  // carries frame 2.
  physics.IgnoreLayerCollision(kBullets, kViruses);
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"2 Bullet TriggerExit Virus"})) << "an ignored pair stops touching";
  // Asked with the layers swapped, since the setting must hold in both directions.
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(kViruses, kBullets));

  // The last argument set to false lifts the ignore again, and the two bullets, overlapping all
  // along, now begin their contact.
  physics.IgnoreLayerCollision(kBullets, kBullets, false);
  world.StepFrames(1);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"3 Bullet TriggerEnter OtherBullet", "3 Bullet TriggerStay OtherBullet"}));

  other->SetLayer(kViruses);  // a layer changed at run time counts from the next step
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"4 Bullet TriggerExit OtherBullet"}));
}

TEST_F(PhysicsTest, ObjectsDoNotTouchTheirOwnChildrenUnlessAsked) {
  GameObject* teamer = Circle("Teamer", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  GameObject* hand = world.CreateObject("Hand", &teamer->transform());
  // The hand gets a collider but no body of its own.
  auto* grip = hand->AddComponent<engine::CircleCollider2D>();
  grip->SetRadius(0.3f);
  grip->SetIsTrigger(true);
  Listen(teamer);
  world.StepFrames(2);
  EXPECT_TRUE(lines.empty());

  grip->SetContactsWithOwnHierarchy(true);
  world.StepFrames(1);
  EXPECT_EQ(Count("Teamer TriggerEnter Hand"), 1);

  // The flag is cleared and the parent removed before any step runs. The next step sees only the
  // final state, two unrelated objects still overlapping, so the contact goes on with a stay and
  // no exit.
  grip->SetContactsWithOwnHierarchy(false);
  Take();
  hand->transform().SetParent(nullptr);  // no longer its child: they touch as strangers
  world.StepFrames(1);
  EXPECT_EQ(Count("Teamer TriggerExit Hand"), 0);
  EXPECT_EQ(Count("Teamer TriggerStay Hand"), 1);
}

// Whether a collider hangs below a body is looked at again when a body comes or goes above it,
// though the collider itself never moved.
TEST_F(PhysicsTest, AnObjectThatBecomesABodyStopsTouchingItsChildren) {
  GameObject* teamer = world.CreateObject("Teamer");
  GameObject* hand = Circle("Hand", {0, 0}, 0.3f, RigidbodyType2D::Kinematic, true);
  hand->transform().SetParent(&teamer->transform());
  // Overlaps the hand throughout and serves as the control: its contact must go on undisturbed
  // while the teamer above the hand becomes a body.
  GameObject* stranger = Circle("Stranger", {0.5f, 0}, 0.5f, RigidbodyType2D::Dynamic);
  Listen(teamer);
  Listen(stranger);
  world.StepFrames(1);
  EXPECT_EQ(Count("Stranger TriggerEnter Hand"), 1);
  Take();
  auto* body = teamer->AddComponent<engine::CircleCollider2D>();
  body->SetRadius(0.5f);
  body->SetIsTrigger(true);  // pushes nobody away
  teamer->AddComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
  world.StepFrames(2);
  // Enters and stays are added up so that either one fails. The teamer's contact with the stranger
  // may be logged too, and is not counted.
  EXPECT_EQ(Count("Teamer TriggerEnter Hand") + Count("Teamer TriggerStay Hand"), 0) << "its own hand";
  EXPECT_EQ(Count("Stranger TriggerStay Hand"), 2);
}

// ---- order ----

// The same scene built twice: bouncing game-moved viruses, sensors on velocities, walls.
std::vector<std::string> RunScene() {
  // Scene and seed are local, so each call starts from the same state and nothing carries over
  // from one run to the next.
  PhysicsScene scene;
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const struct {
    const char* name;
    Vec2 position, size;
  } walls[] = {{"WallLeft", {-5.9f, 0}, {1, 21}},
               {"WallRight", {5.9f, 0}, {1, 21}},
               {"WallTop", {0, 10.1f}, {13, 1}},
               {"WallButtom", {0, -10.1f}, {13, 1}}};
  for (const auto& wall : walls) scene.Box(wall.name, wall.position, wall.size, std::nullopt)->SetTag(wall.name);
  for (int i = 0; i < 30; ++i) {
    // Starting centres stay within 4.5 and 8.5 of the middle. With the largest radius of 0.6 that
    // reaches 5.1 and 9.1, short of the inner wall faces at 5.4 and 9.6, so no virus begins inside
    // a wall.
    GameObject* virus = scene.Circle("Virus" + std::to_string(i), {next() * 9 - 4.5f, next() * 17 - 8.5f},
                                     0.3f + next() * 0.3f, RigidbodyType2D::Dynamic);
    virus->AddComponent<Mover>(Vec2{next() * 8 - 4, next() * 8 - 4});
    virus->AddComponent<Bouncer>();
    virus->SetLayer(8);
    scene.Listen(virus);
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* bullet =
        scene.Circle("Bullet" + std::to_string(i), {next() * 9 - 4.5f, -9}, 0.1f, RigidbodyType2D::Kinematic, true);
    bullet->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 4 + next() * 4});
    bullet->SetLayer(9);
    scene.Listen(bullet);
  }
  // Viruses pass through each other, which leaves the walls as the only solids they bounce off.
  // Set before the first step, so it holds for the whole run.
  scene.physics.IgnoreLayerCollision(8, 8);
  scene.world.StepSeconds(4);
  return scene.lines;
}

TEST(PhysicsOrder, TwoRunsWithTheSameInputsReportTheSameContactsInTheSameOrder) {
  const std::vector<std::string> first = RunScene();
  const std::vector<std::string> second = RunScene();
  // This and the next check make sure that both kinds of contact happened often. Two empty logs
  // would also be equal.
  EXPECT_GT(std::count_if(first.begin(), first.end(),
                          [](const auto& l) { return l.find("CollisionEnter Wall") != std::string::npos; }),
            10);
  EXPECT_GT(std::count_if(first.begin(), first.end(),
                          [](const auto& l) { return l.find("TriggerEnter") != std::string::npos; }),
            10);
  EXPECT_EQ(first, second);
}

// The order C, A, D, B is neither alphabetical nor left to right, so only creation order can
// produce it. All four lie inside the sensor, the outer ones reaching 1.5 + 0.2 = 1.7 of its
// radius 2. Within the step all enters come before the first stay.
TEST_F(PhysicsTest, ReportsOfAStepFollowTheCollidersCreationOrder) {
  Listen(Circle("Sensor", {0, 0}, 2, RigidbodyType2D::Dynamic, true));
  // Created out of place order; each is touched in the first step.
  const struct {
    const char* name;
    float x;
  } bodies[] = {{"C", 0}, {"A", -1.5f}, {"D", 1.5f}, {"B", -0.7f}};
  for (const auto& body : bodies) Circle(body.name, {body.x, 0}, 0.2f, std::nullopt);
  world.StepFrames(1);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"1 Sensor TriggerEnter C", "1 Sensor TriggerEnter A", "1 Sensor TriggerEnter D",
                                      "1 Sensor TriggerEnter B", "1 Sensor TriggerStay C", "1 Sensor TriggerStay A",
                                      "1 Sensor TriggerStay D", "1 Sensor TriggerStay B"}));
}

// Turns a collider off once, from the stay with `with`.
class SwitchOffOnStay : public engine::Component {
 public:
  SwitchOffOnStay(std::string with, engine::Collider* victim) : with_(std::move(with)), victim_(victim) {}
  void OnTriggerStay(Collider& other) override {
    // The cleared pointer marks that the switch has been used, so later stays with the same object
    // do nothing.
    if (other.gameObject().name() != with_ || !victim_) return;
    victim_->SetEnabled(false);
    victim_ = nullptr;
  }

 private:
  std::string with_;
  // Not owned. It must stay alive until the switch has fired.
  engine::Collider* victim_;
};

// Pairs that end and begin again, in a stay, between steps or for good, leave the stays of the others
// in creation order; a pair ended by an earlier pair's stay hears no stay of its own.
TEST_F(PhysicsTest, PairsEndedAndBegunAgainKeepTheStaysInCreationOrder) {
  GameObject* sensor = Circle("Sensor", {0, 0}, 2, RigidbodyType2D::Dynamic, true);
  Listen(sensor);
  for (const auto& [name, x] : {std::pair{"A", -1.f}, {"B", 0.f}, {"C", 1.f}, {"D", 1.5f}}) {
    Circle(name, {x, 0}, 0.2f, std::nullopt);
  }
  auto collider = [&](const char* name) { return world.Find(name)->GetComponent<engine::CircleCollider2D>(); };
  world.StepFrames(1);
  Take();

  // Added after the listener, so A's stay is logged before the exit of C that it causes. C comes
  // later in the same round of stays and must be skipped, while B and D still get theirs.
  sensor->AddComponent<SwitchOffOnStay>("A", collider("C"));
  world.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"2 Sensor TriggerStay A", "2 Sensor TriggerExit C",
                                              "2 Sensor TriggerStay B", "2 Sensor TriggerStay D"}));

  // C comes back, B ends and will begin again, A ends. The two exits are reported during these
  // calls, in call order and still with frame 2. The enters wait for step 3 and follow creation
  // order, B before C, although C was enabled first.
  collider("C")->SetEnabled(true);
  collider("B")->SetEnabled(false);
  collider("B")->SetEnabled(true);
  collider("A")->SetEnabled(false);
  world.StepFrames(1);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"2 Sensor TriggerExit B", "2 Sensor TriggerExit A", "3 Sensor TriggerEnter B",
                                      "3 Sensor TriggerEnter C", "3 Sensor TriggerStay B", "3 Sensor TriggerStay C",
                                      "3 Sensor TriggerStay D"}));

  // A begins last of all, yet its stay comes first again, because it was created first. The switch
  // was used up on frame 2, so this stay with A leaves C alone.
  collider("A")->SetEnabled(true);
  world.StepFrames(1);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"4 Sensor TriggerEnter A", "4 Sensor TriggerStay A", "4 Sensor TriggerStay B",
                                      "4 Sensor TriggerStay C", "4 Sensor TriggerStay D"}));
}

}  // namespace
}  // namespace physics_test
