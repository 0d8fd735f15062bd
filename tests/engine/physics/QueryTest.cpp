/*
 * Tests the queries of Physics2D: line casts, raycasts and overlaps, along with layer names and
 * masks. The small tests place a few shapes by hand and state what must be found, in which order
 * and how a short buffer is filled. The large ones move many shapes about between queries, with
 * and without steps, and compare against PlacedShape geometry or a known layout, so that an index
 * that has gone stale would show up as a wrong list. Queries write into a buffer of the caller and
 * return a count, and only that many entries may be read.
 */
#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/PlacedShape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace physics_test {
namespace {

using engine::Collider;
using engine::Physics2D;
using engine::RaycastHit2D;

// The span must be cut to the count a query returned. Entries past it may be null or left over
// from an earlier query, and each one is dereferenced here.
std::vector<std::string> Names(std::span<Collider* const> found) {
  std::vector<std::string> names;
  for (Collider* collider : found) names.push_back(collider->gameObject().name());
  return names;
}

struct LineCastTest : PhysicsTest {
  void SetUp() override {
    // On the line y = 0, created out of distance order.
    for (float x : {4.f, 1.f, 5.f, 2.f, 3.f})
      Circle("At" + std::to_string(static_cast<int>(x)), {x, 0}, 0.25f, std::nullopt);
    // Two units above the line, so the casts along y = 0 must miss it; the upward raycast meets
    // it.
    Circle("Off", {3, 2}, 0.25f, std::nullopt);
  }
  std::array<RaycastHit2D, 25> hits{};
};

TEST_F(LineCastTest, ReturnsHitsNearestFirst) {
  // At1 has its centre at x 1 and radius 0.25, so it is entered at 0.75, with fraction 0.075 on a
  // line of length 10 and a normal facing back to the start.
  const int count = physics.LineCast({0, 0}, {10, 0}, Physics2D::kAllLayers, hits);
  ASSERT_EQ(count, 5);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hits[i].collider->gameObject().name(), "At" + std::to_string(i + 1));
    EXPECT_NEAR(hits[i].distance, i + 1 - 0.25f, 1e-3f);
    EXPECT_NEAR(hits[i].fraction, (i + 1 - 0.25f) / 10, 1e-4f);
    EXPECT_NEAR(hits[i].point.x, i + 1 - 0.25f, 1e-3f);
    EXPECT_NEAR(hits[i].normal.x, -1, 1e-3f);
  }
}

TEST_F(LineCastTest, WritesNoMoreThanTheBuffer) {
  std::array<RaycastHit2D, 3> small{};
  // The circles were created in the order 4, 1, 5, 2, 3, so a cast that stopped after the first
  // three it came across would fail here. The nearest three have to be chosen from all the hits.
  ASSERT_EQ(physics.LineCast({0, 0}, {10, 0}, Physics2D::kAllLayers, small), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(small[i].collider->gameObject().name(), "At" + std::to_string(i + 1)) << "the nearest ones, in order";
  }
  EXPECT_EQ(physics.LineCast({0, 0}, {10, 0}, Physics2D::kAllLayers, std::span<RaycastHit2D>{}), 0);
}

TEST_F(LineCastTest, SkipsLayersOutsideTheMaskAndObjectsThatAreNotThere) {
  // Each of the first four circles is left out for a different reason: its layer, an inactive
  // object, a disabled collider, a body that is not simulated. At4 has no rigidbody from SetUp, so
  // it gets one first.
  world.Find("At1")->SetLayer(8);
  world.Find("At2")->SetActive(false);
  world.Find("At3")->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
  world.Find("At4")->AddComponent<engine::Rigidbody2D>()->SetSimulated(false);
  // All bits but the one for layer 8. The opposite mask further down shows that At1 is still there
  // and was only filtered out.
  const int count = physics.LineCast({0, 0}, {10, 0}, ~(1 << 8), hits);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "At5");
  ASSERT_EQ(physics.LineCast({0, 0}, {10, 0}, 1 << 8, hits), 1);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "At1");
}

TEST_F(LineCastTest, RaycastGoesAlongADirectionForADistanceAndDegenerateLinesHitNothing) {
  // The ray goes straight up x = 3 and enters At3 after 4.75 units and Off after 6.75, both within
  // the distance of 10.
  ASSERT_EQ(physics.Raycast({3, -5}, {0, 2}, 10, Physics2D::kAllLayers, hits), 2);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "At3");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Off");
  EXPECT_EQ(physics.LineCast({1, 1}, {1, 1}, Physics2D::kAllLayers, hits), 0);
  EXPECT_EQ(physics.Raycast({0, 0}, {0, 0}, 10, Physics2D::kAllLayers, hits), 0);
  // Has to exist before the cast that logs, or the message would not be captured.
  engine::log::Capture captured;
  EXPECT_EQ(physics.LineCast({0, 0}, {NAN, 0}, Physics2D::kAllLayers, hits), 0);
  EXPECT_TRUE(captured.Contains("non-finite"));
}

TEST_F(PhysicsTest, AnOverlapOfThirtyBodiesIntoABufferOfTwentyFiveReturnsTwentyFive) {
  for (int i = 0; i < 30; ++i) {
    // Six columns by five rows around the origin. The farthest centres are about 3.2 away, so the
    // circle of radius 5 covers all thirty.
    Circle("Venom" + std::to_string(i), {static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) - 2}, 0.3f,
           RigidbodyType2D::Dynamic)
        ->SetLayer(8);
  }
  std::array<Collider*, 25> scanned{};
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 5, 1 << 8, scanned), 25);
  // A full overlap buffer holds the first ones created, not the nearest ones as a line cast does.
  EXPECT_EQ(scanned[24]->gameObject().name(), "Venom24") << "in creation order";
  std::array<Collider*, 40> roomy{};
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 5, 1 << 8, roomy), 30);
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 5, 1 << 9, roomy), 0);
  EXPECT_EQ(physics.OverlapBox({0, 0}, {20, 20}, 0, 1 << 8, scanned), 25);
}

TEST_F(PhysicsTest, OverlapsFindWhatTheShapeTouchesTriggersIncluded) {
  Circle("Centre", {0, 0}, 0.5f, std::nullopt);
  Circle("Edge", {2.4f, 0}, 0.5f, RigidbodyType2D::Kinematic, true);
  Circle("Far", {3.1f, 0}, 0.5f, std::nullopt);
  Box("Diagonal", {2, 2}, {0.2f, 0.2f}, std::nullopt);
  std::array<Collider*, 25> found{};
  // Edge reaches in to x 1.9 and is found although it is a trigger; Far begins at 2.6. The nearest
  // corner of Diagonal is at {1.9, 1.9}, about 2.69 away.
  int count = physics.OverlapCircle({0, 0}, 2, Physics2D::kAllLayers, found);
  EXPECT_EQ(Names({found.data(), static_cast<size_t>(count)}), (std::vector<std::string>{"Centre", "Edge"}));

  // A long thin box turned 45 degrees reaches the diagonal, not the axis.
  count = physics.OverlapBox({0, 0}, {6, 0.2f}, 45, Physics2D::kAllLayers, found);
  EXPECT_EQ(Names({found.data(), static_cast<size_t>(count)}), (std::vector<std::string>{"Centre", "Diagonal"}));

  // The two points are opposite corners of the area. Edge spans x 1.9 to 2.9 and Far starts at
  // 2.6, so both reach into 1.5 to 3, while Centre ends at 0.5.
  count = physics.OverlapArea({1.5f, -0.1f}, {3, 0.1f}, Physics2D::kAllLayers, found);
  EXPECT_EQ(Names({found.data(), static_cast<size_t>(count)}), (std::vector<std::string>{"Edge", "Far"}));

  world.Find("Edge")->SetActive(false);
  count = physics.OverlapCircle({0, 0}, 2, Physics2D::kAllLayers, found);
  EXPECT_EQ(Names({found.data(), static_cast<size_t>(count)}), (std::vector<std::string>{"Centre"}));
}

TEST_F(PhysicsTest, QueriesSeeWhereTheGameJustPutAnObject) {
  GameObject* venom = Circle("Venom", {0, 0}, 0.5f, RigidbodyType2D::Dynamic);
  std::array<Collider*, 4> found{};
  venom->transform().SetPosition({10, 10, 0});
  // No step has run since the move, so the query itself has to notice the changed transform.
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 1, Physics2D::kAllLayers, found), 0);
  EXPECT_EQ(physics.OverlapCircle({10, 10}, 1, Physics2D::kAllLayers, found), 1);
}

// Queries bring in line only what moved since the last one: moves through a parent count, and
// so do moves between two queries of one frame.
TEST_F(PhysicsTest, QueriesSeeObjectsMovedThroughTheirParentsBetweenQueries) {
  GameObject* layer = world.CreateObject("Layer");
  GameObject* sensor = Circle("Sensor", {0, 0}, 0.5f, RigidbodyType2D::Kinematic, true);
  GameObject* solid = Circle("Solid", {0, 1}, 0.5f, std::nullopt);
  GameObject* swept = Circle("Swept", {1, 0}, 0.5f, RigidbodyType2D::Kinematic);
  swept->GetComponent<engine::Rigidbody2D>()->SetUseFullKinematicContacts(true);
  // The layer is still at the origin without any rotation, so taking on the parent leaves the
  // children where they are.
  for (GameObject* object : {sensor, solid, swept}) object->transform().SetParent(&layer->transform());
  std::array<Collider*, 4> found{};
  auto near = [&](Vec2 at) {
    const int count = physics.OverlapCircle(at, 2, Physics2D::kAllLayers, found);
    return Names({found.data(), static_cast<size_t>(count)});
  };
  const std::vector<std::string> all{"Sensor", "Solid", "Swept"};
  EXPECT_EQ(near({0, 0}), all);
  layer->transform().SetLocalPosition({10, 0, 0});
  EXPECT_EQ(near({0, 0}), std::vector<std::string>{});
  EXPECT_EQ(near({10, 0}), all);
  layer->transform().SetLocalRotation(180);  // the children swing round the layer's origin
  // After the half turn Solid is at {10, -1}, Swept at {9, 0} and Sensor still at {10, 0}. A shape
  // is found when its centre is within 2 + 0.5 of the query's, so from {10, -3} only Solid
  // qualifies at distance 2, and from {7, 0} only Swept.
  EXPECT_EQ(near({10, -3}), std::vector<std::string>{"Solid"});
  EXPECT_EQ(near({7, 0}), std::vector<std::string>{"Swept"});
  world.StepFrames(1);
  // Nothing moved in this step, so it must not change the answer either.
  EXPECT_EQ(near({7, 0}), std::vector<std::string>{"Swept"});
}

// Deactivates the other object when it touches it.
class Sweeper : public engine::Component {
 public:
  // Runs in the middle of a step, so the other object goes inactive after its shape was placed for
  // that step.
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

// A query just after a step reads the shapes the step placed, less what the step's callbacks took
// away.
TEST_F(PhysicsTest, AQueryAfterAStepLeavesOutWhatItsCallbacksTookAway) {
  GameObject* sensor = Circle("Sensor", {0, 0}, 0.5f, RigidbodyType2D::Kinematic, true);
  sensor->AddComponent<Sweeper>();
  GameObject* venom = Circle("Venom", {0.5f, 0}, 0.5f, RigidbodyType2D::Kinematic);
  venom->GetComponent<engine::Rigidbody2D>()->SetUseFullKinematicContacts(true);
  // Overlaps Sensor as well, but both are triggers, and the expected list shows that Sensor does
  // not sweep it away. It proves that the query still finds what the callbacks left alone.
  Circle("Bystander", {-0.5f, 0}, 0.2f, RigidbodyType2D::Kinematic, true);
  world.StepFrames(1);
  // Makes sure that the callback did run; otherwise the query below would prove nothing.
  ASSERT_FALSE(venom->activeSelf());
  std::array<Collider*, 4> found{};
  const int count = physics.OverlapCircle({0, 0}, 2, Physics2D::kAllLayers, found);
  EXPECT_EQ(Names({found.data(), static_cast<size_t>(count)}), (std::vector<std::string>{"Sensor", "Bystander"}));
}

// Shapes of every size scattered and moved about between queries, most of them at once, some far out
// of the field, some scaled, some carried by a parent the step moves, some coming and going or
// changing layer or kind: every query must find exactly
// what the geometry says, in creation order (nearest first for a line), however the shapes were
// indexed.
struct QueryScatterCase {
  const char* name;
  Vec2 spread;  // the field the objects are placed in
};

class QueryScatter : public PhysicsTest, public ::testing::WithParamInterface<QueryScatterCase> {};

TEST_P(QueryScatter, FindsWhatTheGeometrySaysAfterEveryMove) {
  // Triggers and swept solids; the library's solids.
  constexpr int kOwn = 8, kOther = 9, kLibrary = 10, kOtherLibrary = 11;
  uint32_t seed = 4242;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const Vec2 spread = GetParam().spread;
  auto place = [&] { return Vec2{(next() - 0.5f) * spread.x, (next() - 0.5f) * spread.y}; };
  // Keeps the size a shape was created with, unscaled. Position, scale, rotation, layer and state
  // are read from the live object for each query, so the expected result follows the changes made
  // in between.
  struct Shape {
    GameObject* object;
    Vec2 size;  // a box's; x alone is a circle's radius
    bool circle;
  };
  // Must be filled in exactly the order the objects are created, because the expected lists are
  // read off in this order.
  std::vector<Shape> shapes;  // in creation order
  for (int i = 0; i < 240; ++i) {
    const std::string name = "S" + std::to_string(i);
    const bool circle = i % 3 != 0;
    // The product of two draws favours small values, so most circles are small and a few get near
    // a radius of 1.5.
    const Vec2 size =
        circle ? Vec2{0.02f + next() * next() * 1.5f, 0} : Vec2{0.05f + next() * 3, 0.05f + next() * 0.6f};
    const auto type = i % 5 == 0 ? std::nullopt : std::optional(RigidbodyType2D::Kinematic);
    const bool trigger = i % 2 == 0;
    GameObject* object =
        circle ? Circle(name, place(), size.x, type, trigger) : Box(name, place(), size, type, trigger);
    if (auto* body = object->GetComponent<engine::Rigidbody2D>(); body && !trigger) {
      body->SetUseFullKinematicContacts(true);
    }
    // Solids without a body, which are those with i % 10 == 5, go to the library's layer. The
    // others are split over the two remaining layers.
    object->SetLayer(!type && !trigger ? kLibrary : i % 4 < 2 ? kOwn : kOther);
    shapes.push_back({object, size, circle});
  }
  // Far longer than the other shapes and than most of the field. It is still on layer 0 here and,
  // like the carried pairs, is given kOwn further down.
  shapes.push_back({Box("Wide", {0, 0}, {60, 0.3f}, RigidbodyType2D::Kinematic, true), {60, 0.3f}, false});
  // Carried: children that follow their parents as the step moves them.
  for (int i = 0; i < 12; ++i) {
    GameObject* parent = Circle("P" + std::to_string(i), place(), 0.3f, RigidbodyType2D::Kinematic, true);
    parent->GetComponent<engine::Rigidbody2D>()->SetVelocity({(next() - 0.5f) * 60, (next() - 0.5f) * 60});
    GameObject* child = Circle("C" + std::to_string(i), {}, 0.2f, std::nullopt, true);
    // false drops the child's world position instead of keeping it; the next line sets its place
    // relative to the parent.
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0.7f, 0, 0});
    shapes.push_back({parent, {0.3f, 0}, true});
    shapes.push_back({child, {0.2f, 0}, true});
  }
  for (const Shape& shape : shapes) {
    if (shape.object->layer() == 0) shape.object->SetLayer(kOwn);
  }

  // Not there for queries.
  auto Flat = [](const Shape& shape) {
    const auto* body = shape.object->GetComponent<engine::Rigidbody2D>();
    // Looking at x alone is enough, as a flattened shape has both axes set to 0 together.
    return shape.object->transform().lossyScale().x == 0 || !shape.object->activeInHierarchy() ||
           (body && !body->simulated());
  };
  auto placed = [](const Shape& shape) {
    const engine::Transform& transform = shape.object->transform();
    const Vec2 at = transform.position().xy();
    const Vec2 scale = transform.lossyScale().xy();
    // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at scale
    // {1.2, 0.8} becomes 0.6. A box scales each side by itself, and abs keeps a mirrored scale
    // from giving negative sizes.
    return shape.circle ? engine::PlacedShape::Circle(at, shape.size.x * std::max(std::abs(scale.x), std::abs(scale.y)))
                        : engine::PlacedShape::Box(
                              at, {std::abs(shape.size.x * scale.x) * 0.5f, std::abs(shape.size.y * scale.y) * 0.5f},
                              transform.rotation() * engine::kDegToRad);
  };
  auto overlapping = [&](const engine::PlacedShape& query, int mask, size_t room) {
    std::vector<std::string> names;
    for (const Shape& shape : shapes) {
      // Stopping at `room` while walking in creation order gives the same first entries that a
      // full query buffer must hold.
      if (names.size() < room && !Flat(shape) && engine::PhysicsLayers::InMask(shape.object->layer(), mask) &&
          engine::Overlaps(query, placed(shape))) {
        names.push_back(shape.object->name());
      }
    }
    return names;
  };
  int found = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Odd rounds step the world, which moves the carried pairs. Even rounds rely on the queries
    // alone to notice the moves.
    if (round % 2 == 1) world.StepFrames(1);
    // A shape flattened for a round, which the index cannot follow in place.
    if (round >= 4)
      shapes[static_cast<size_t>(round) * 7].object->transform().SetLocalScale(
          {round % 2 ? 1.f : 0.f, round % 2 ? 1.f : 0.f, 1});
    for (int query = 0; query < 40; ++query) {
      // Most shapes move between two queries: a few far away and back, a few turned or scaled.
      for (size_t i = 0; query % 10 == 0 && i < shapes.size(); ++i) {
        engine::Transform& transform = shapes[i].object->transform();
        // Children and their parents are left to the step, and about one in ten of the rest stays
        // put, so that moved and unmoved shapes are mixed.
        if (transform.parent() || shapes[i].object->name()[0] == 'P' || next() < 0.1f) continue;
        // One draw decides between three kinds of move: 5% go far out, 55% shift by up to half a
        // unit per axis, and 40% get a new place in the field.
        const float pick = next();
        const Vec2 to = pick < 0.05f  ? Vec2{5000, -3000}
                        : pick < 0.6f ? transform.position().xy() + Vec2{next() - 0.5f, next() - 0.5f}
                                      : place();
        transform.SetPosition(engine::Vec3(to));
        if (next() < 0.1f) transform.SetRotation(next() * 360);
        if (next() < 0.05f) transform.SetLocalScale({0.5f + next(), 0.5f + next(), 1});
        // And some come and go, change layer, turn solid or trigger, or stop being simulated.
        GameObject& object = *shapes[i].object;
        if (next() < 0.03f) object.SetActive(!object.activeSelf());
        if (next() < 0.03f) {
          const int layer = object.layer();
          // Layers are swapped within a pair only: kOwn with kOther, kLibrary with kOtherLibrary.
          object.SetLayer(layer == kOwn       ? kOther
                          : layer == kOther   ? kOwn
                          : layer == kLibrary ? kOtherLibrary
                                              : kLibrary);
        }
        if (auto* collider = object.GetComponent<Collider>(); collider && next() < 0.02f) {
          collider->SetIsTrigger(!collider->isTrigger());
        }
        if (auto* body = object.GetComponent<engine::Rigidbody2D>(); body && next() < 0.02f) {
          body->SetSimulated(!body->simulated());
        }
      }
      const Vec2 at = place();
      const bool circle = query % 2 == 0;
      const float degrees = next() * 360;
      // The geometry's side of the comparison, in half sizes and radians. The OverlapBox call
      // below gets the same box as halfSize * 2 and degrees.
      const engine::PlacedShape shape =
          circle ? engine::PlacedShape::Circle(at, 0.1f + next() * 4)
                 : engine::PlacedShape::Box(at, {0.05f + next() * 3, 0.05f + next() * 2}, degrees * engine::kDegToRad);
      // kOtherLibrary starts out empty and is filled only by the layer swaps above, so its queries
      // depend on those changes being noticed.
      const int mask = query % 3 == 0 ? 1 << kOwn : query % 3 == 1 ? 1 << kOtherLibrary : Physics2D::kAllLayers;
      // There are 265 shapes, so 600 entries hold any result whole, while 7 makes the query cut
      // off a longer one.
      for (const size_t room : {size_t{7}, size_t{600}}) {
        std::vector<Collider*> buffer(room);
        const int count = circle ? physics.OverlapCircle(at, shape.radius, mask, buffer)
                                 : physics.OverlapBox(at, shape.halfSize * 2, degrees, mask, buffer);
        EXPECT_EQ(Names({buffer.data(), static_cast<size_t>(count)}), overlapping(shape, mask, room));
        found += count;
      }
      if (query % 4 == 1) {
        // With the OnePlace spread place() always gives the origin, and without the offset the
        // line would have no length and could hit nothing.
        const Vec2 to = place() + Vec2{0.01f, 0};
        const int mask = (1 << kOwn) | (1 << kOther);
        std::vector<std::pair<float, std::string>> expected;  // a shape a line starts in is not crossed
        for (const Shape& target : shapes) {
          if (Flat(target) || !engine::PhysicsLayers::InMask(target.object->layer(), mask)) continue;
          if (const auto hit = engine::Intersect(placed(target), at, to))
            expected.emplace_back(hit->fraction, target.object->name());
        }
        // Stable, so shapes entered at the same fraction stay in creation order, which the cast
        // has to match.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::array<RaycastHit2D, 400> hits{};
        const int count = physics.LineCast(at, to, mask, hits);
        // Asserted because the loop indexes `expected` by the cast's count. The buffer of 400 has
        // room for every shape, so the count is never cut short.
        ASSERT_EQ(static_cast<size_t>(count), expected.size());
        for (int i = 0; i < count; ++i)
          EXPECT_EQ(hits[static_cast<size_t>(i)].collider->gameObject().name(),
                    expected[static_cast<size_t>(i)].second);
      }
    }
  }
  EXPECT_GT(found, 2000) << "the queries must find many shapes to check";
}

// The spreads shape the index very differently: an open field, all shapes starting on one point,
// and a row that is nearly flat.
INSTANTIATE_TEST_SUITE_P(Spreads, QueryScatter,
                         ::testing::Values(QueryScatterCase{"Field", {12, 20}}, QueryScatterCase{"OnePlace", {0, 0}},
                                           QueryScatterCase{"OneRow", {30, 0.01f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The query grid is not laid out again at every move: a field that drifts far from where it was
// laid out, that thins out and fills up again, is still found whole.
TEST_F(PhysicsTest, QueriesFollowAFieldThatDriftsAwayFromWhereItWas) {
  std::vector<GameObject*> field;
  for (int i = 0; i < 200; ++i) {
    field.push_back(Circle("V" + std::to_string(i), {}, 0.2f, RigidbodyType2D::Kinematic, i % 2 == 0));
    if (i % 2 == 1) field.back()->GetComponent<engine::Rigidbody2D>()->SetUseFullKinematicContacts(true);
  }
  // Twenty columns half a unit apart. A probe of radius 0.05 on a centre reaches circles of radius
  // 0.2 up to 0.25 away, so it finds its own circle and never a neighbour.
  auto home = [](size_t i) { return Vec2{static_cast<float>(i % 20) * 0.5f, static_cast<float>(i / 20) * 0.5f}; };
  std::array<Collider*, 4> found{};
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // x grows evenly and y with the square of the round, so the jumps get longer: round 39 is at
    // {1443, -3042}.
    const Vec2 drift{static_cast<float>(round) * 37, static_cast<float>(round * round) * -2};
    for (size_t i = 0; i < field.size(); ++i) {
      // In the last four of every twelve rounds each third circle is inactive. They are moved all
      // the same and have to be found at their new place when they return.
      field[i]->SetActive(round % 12 < 8 || i % 3 != 0);  // a third leaves for a while
      field[i]->transform().SetPosition(engine::Vec3(home(i) + drift));
    }
    for (size_t i = 0; i < field.size(); i += 7) {
      const int count = physics.OverlapCircle(home(i) + drift, 0.05f, Physics2D::kAllLayers, found);
      if (!field[i]->activeSelf()) {
        EXPECT_EQ(count, 0);
        continue;
      }
      ASSERT_EQ(count, 1) << field[i]->name();
      EXPECT_EQ(&found[0]->gameObject(), field[i]);
    }
    // Two rounds out of three pass without a step, so there the queries alone have to keep up with
    // the drift.
    if (round % 3 == 0) world.StepFrames(1);
  }
}

TEST_F(PhysicsTest, LayerNamesAndMasks) {
  engine::PhysicsLayers& layers = physics.layers();
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), 2);
  layers.SetLayerName(8, "Venom");
  layers.SetLayerName(10, "Player");
  EXPECT_EQ(physics.NameToLayer("Venom"), 8);
  EXPECT_EQ(layers.LayerToName(10), "Player");
  EXPECT_EQ(layers.GetMask({"Venom", "Player"}), (1 << 8) | (1 << 10));
  engine::log::Capture captured;
  // An unknown name adds no bit and is logged; the known names still count.
  EXPECT_EQ(layers.GetMask({"Venom", "Nope"}), 1 << 8);
  EXPECT_TRUE(captured.Contains("Nope"));
  EXPECT_EQ(layers.NameToLayer("Nope"), -1);
  EXPECT_EQ(layers.LayerToName(32), "");
  EXPECT_TRUE(engine::PhysicsLayers::InMask(31, Physics2D::kAllLayers));
  // -1 is what NameToLayer gives for an unknown name, so such a result belongs to no mask, not
  // even the one with all layers.
  EXPECT_FALSE(engine::PhysicsLayers::InMask(-1, Physics2D::kAllLayers));
}

}  // namespace
}  // namespace physics_test
