#include "PhysicsFixture.h"

#include "engine/core/Log.h"

#include <array>

namespace physics_test {
namespace {

using engine::Collider;
using engine::Physics2D;
using engine::RaycastHit2D;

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
    Circle("Off", {3, 2}, 0.25f, std::nullopt);
  }
  std::array<RaycastHit2D, 25> hits{};
};

TEST_F(LineCastTest, ReturnsHitsNearestFirst) {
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
  ASSERT_EQ(physics.LineCast({0, 0}, {10, 0}, Physics2D::kAllLayers, small), 3);
  EXPECT_EQ(small[2].collider->gameObject().name(), "At3") << "the nearest ones are kept";
  EXPECT_EQ(physics.LineCast({0, 0}, {10, 0}, Physics2D::kAllLayers, std::span<RaycastHit2D>{}), 0);
}

TEST_F(LineCastTest, SkipsLayersOutsideTheMaskAndObjectsThatAreNotThere) {
  world.Find("At1")->SetLayer(8);
  world.Find("At2")->SetActive(false);
  world.Find("At3")->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
  world.Find("At4")->AddComponent<engine::Rigidbody2D>()->SetSimulated(false);
  const int count = physics.LineCast({0, 0}, {10, 0}, ~(1 << 8), hits);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "At5");
  ASSERT_EQ(physics.LineCast({0, 0}, {10, 0}, 1 << 8, hits), 1);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "At1");
}

TEST_F(LineCastTest, RaycastGoesAlongADirectionForADistanceAndDegenerateLinesHitNothing) {
  ASSERT_EQ(physics.Raycast({3, -5}, {0, 2}, 10, Physics2D::kAllLayers, hits), 2);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "At3");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Off");
  EXPECT_EQ(physics.LineCast({1, 1}, {1, 1}, Physics2D::kAllLayers, hits), 0);
  EXPECT_EQ(physics.Raycast({0, 0}, {0, 0}, 10, Physics2D::kAllLayers, hits), 0);
  engine::log::Capture captured;
  EXPECT_EQ(physics.LineCast({0, 0}, {NAN, 0}, Physics2D::kAllLayers, hits), 0);
  EXPECT_TRUE(captured.Contains("non-finite"));
}

TEST_F(PhysicsTest, AnOverlapOfThirtyBodiesIntoABufferOfTwentyFiveReturnsTwentyFive) {
  for (int i = 0; i < 30; ++i) {
    Circle("Venom" + std::to_string(i), {static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) - 2}, 0.3f,
           RigidbodyType2D::Dynamic)
        ->SetLayer(8);
  }
  std::array<Collider*, 25> scanned{};
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 5, 1 << 8, scanned), 25);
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
  int count = physics.OverlapCircle({0, 0}, 2, Physics2D::kAllLayers, found);
  EXPECT_EQ(Names({found.data(), static_cast<size_t>(count)}), (std::vector<std::string>{"Centre", "Edge"}));

  // A long thin box turned 45 degrees reaches the diagonal, not the axis.
  count = physics.OverlapBox({0, 0}, {6, 0.2f}, 45, Physics2D::kAllLayers, found);
  EXPECT_EQ(Names({found.data(), static_cast<size_t>(count)}), (std::vector<std::string>{"Centre", "Diagonal"}));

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
  EXPECT_EQ(near({10, -3}), std::vector<std::string>{"Solid"});
  EXPECT_EQ(near({7, 0}), std::vector<std::string>{"Swept"});
  world.StepFrames(1);
  EXPECT_EQ(near({7, 0}), std::vector<std::string>{"Swept"});
}

// Deactivates the other object when it touches it.
class Sweeper : public engine::Component {
 public:
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

// A query just after a step reads the shapes the step placed, less what the step's callbacks took
// away.
TEST_F(PhysicsTest, AQueryAfterAStepLeavesOutWhatItsCallbacksTookAway) {
  GameObject* sensor = Circle("Sensor", {0, 0}, 0.5f, RigidbodyType2D::Kinematic, true);
  sensor->AddComponent<Sweeper>();
  GameObject* venom = Circle("Venom", {0.5f, 0}, 0.5f, RigidbodyType2D::Kinematic);
  venom->GetComponent<engine::Rigidbody2D>()->SetUseFullKinematicContacts(true);
  Circle("Bystander", {-0.5f, 0}, 0.2f, RigidbodyType2D::Kinematic, true);
  world.StepFrames(1);
  ASSERT_FALSE(venom->activeSelf());
  std::array<Collider*, 4> found{};
  const int count = physics.OverlapCircle({0, 0}, 2, Physics2D::kAllLayers, found);
  EXPECT_EQ(Names({found.data(), static_cast<size_t>(count)}), (std::vector<std::string>{"Sensor", "Bystander"}));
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
  EXPECT_EQ(layers.GetMask({"Venom", "Nope"}), 1 << 8);
  EXPECT_TRUE(captured.Contains("Nope"));
  EXPECT_EQ(layers.NameToLayer("Nope"), -1);
  EXPECT_EQ(layers.LayerToName(32), "");
  EXPECT_TRUE(engine::PhysicsLayers::InMask(31, Physics2D::kAllLayers));
  EXPECT_FALSE(engine::PhysicsLayers::InMask(-1, Physics2D::kAllLayers));
}

}  // namespace
}  // namespace physics_test
