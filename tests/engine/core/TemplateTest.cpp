/*
 * Checks that objects built from JSON templates get the right fields, children and references, and
 * that bad input is logged rather than fatal. The fixture points the asset root at the test assets
 * and registers a component whose fields the templates fill. Tests build objects from asset files
 * or inline JSON, then read the component back and search a log capture for the expected message.
 * Cloning, number ranges, nesting depth and asset paths are covered too.
 */
#include "engine/core/ComponentRegistry.h"
#include "TestPaths.h"
#include "engine/core/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Templates may give the number instead of a name: 2 is Far.
enum class AimMode { Off, Near, Far };

// Has a field for each kind of value the tests fill from JSON: numbers, text, references, a list,
// a colour and an enum.
class TestAim : public engine::Component {
 public:
  float speed = 0;
  int count = 0;
  std::string label;
  engine::Ref<GameObject> muzzle;
  engine::Ref<TestAim> aim;
  std::vector<float> offsets;
  engine::Color tint;
  AimMode mode = AimMode::Off;
  // Not registered as a field, so it reflects only what Awake found.
  bool sawMuzzleInAwake = false;
  void Awake() override { sawMuzzleInAwake = muzzle.IsAlive(); }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root is shared by the whole program, so the old one is kept and put back in TearDown.
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(TEST_FIXTURE_DIR "/assets");
    engine::ComponentRegistry::Instance()
        .Register<TestAim>("TestAim")
        .Field("speed", &TestAim::speed)
        .Field("count", &TestAim::count)
        .Field("label", &TestAim::label)
        .Field("muzzle", &TestAim::muzzle)
        .Field("aim", &TestAim::aim)
        .Field("offsets", &TestAim::offsets)
        .Field("tint", &TestAim::tint)
        .Field("mode", &TestAim::mode);
  }
  void TearDown() override { engine::Resources::SetRoot(previousRoot_); }

  engine::World world;
  std::string previousRoot_;
};

TEST_F(TemplateTest, NestedChildrenFieldsAndByPathReferences) {
  GameObject* holder = world.CreateObject("Holder");
  GameObject* turret = world.Instantiate("GameObject/Test/Turret", &holder->transform());
  ASSERT_EQ(turret->parent(), holder);
  EXPECT_EQ(turret->name(), "Turret");
  EXPECT_EQ(turret->tag(), "Player");
  EXPECT_EQ(turret->layer(), 8);
  EXPECT_FLOAT_EQ(turret->transform().localRotation(), 45);
  EXPECT_FLOAT_EQ(turret->transform().localScale().z, 1);

  auto* aim = turret->GetComponent<TestAim>();
  ASSERT_NE(aim, nullptr);
  EXPECT_FLOAT_EQ(aim->speed, 3.5f);
  EXPECT_EQ(aim->count, 4);
  EXPECT_EQ(aim->label, "main");
  EXPECT_EQ(aim->offsets, (std::vector<float>{0.5f, 1.5f}));
  EXPECT_NEAR(aim->tint.a, 128 / 255.f, 1e-6f);
  EXPECT_EQ(aim->mode, AimMode::Far);

  // A path search also finds inactive objects, and a reference may point to one.
  engine::Transform* shooterPos = turret->transform().Find("Barrel/ShooterPos");
  ASSERT_NE(shooterPos, nullptr);
  EXPECT_FALSE(shooterPos->gameObject().activeSelf());
  EXPECT_EQ(aim->muzzle.Get(), &shooterPos->gameObject());
  EXPECT_TRUE(aim->sawMuzzleInAwake) << "references are set before Awake";

  auto* barrelAim = turret->transform().Find("Barrel")->gameObject().GetComponent<TestAim>();
  // The root's component refers to the barrel's and the barrel's back to the root's, so neither
  // link can be filled until both components exist.
  EXPECT_EQ(aim->aim.Get(), barrelAim);
  EXPECT_EQ(barrelAim->aim.Get(), aim) << "\".\" names the template root";
}

TEST_F(TemplateTest, ACloneGetsItsOwnCopiesAndInternalReferencesFollow) {
  GameObject* turret = world.Instantiate("GameObject/Test/Turret");
  GameObject* copy = world.Clone(*turret);
  auto* aim = copy->GetComponent<TestAim>();
  ASSERT_NE(aim, nullptr);
  // The clone's reference leads to its own muzzle, not to the one in the original.
  EXPECT_EQ(aim->muzzle.Get(), &copy->transform().Find("Barrel/ShooterPos")->gameObject());
  EXPECT_FLOAT_EQ(aim->speed, 3.5f);
  // With the original gone at once, a reference still pointing into it would now be dead.
  world.DestroyImmediate(turret);
  EXPECT_TRUE(aim->muzzle.IsAlive());
}

TEST_F(TemplateTest, MalformedOrMissingTemplateLogsAndGivesAnEmptyObject) {
  engine::log::Capture capture;
  GameObject* broken = world.Instantiate("GameObject/Test/Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->components().empty());
  EXPECT_TRUE(capture.Contains("GameObject/Test/Broken"));
  EXPECT_TRUE(capture.Contains("parse error"));
  GameObject* missing = world.Instantiate("GameObject/Test/Nowhere");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->name(), "Nowhere");
  EXPECT_TRUE(capture.Contains("template not found: GameObject/Test/Nowhere"));
}

TEST_F(TemplateTest, UnknownComponentTypeAndFieldAreLoggedAndSkipped) {
  engine::log::Capture capture;
  // Mixes an unknown type, a value of the wrong kind and an unknown field with one good field,
  // which must still be set.
  const auto node = nlohmann::json::parse(R"({"name": "X", "components": [
      {"type": "NoSuchThing"}, {"type": "TestAim", "speed": "fast", "nonsense": 1, "count": 2}]})");
  GameObject* object = world.templates().InstantiateNode(node, nullptr, "inline");
  auto* aim = object->GetComponent<TestAim>();
  ASSERT_NE(aim, nullptr);
  EXPECT_EQ(aim->count, 2);
  EXPECT_FLOAT_EQ(aim->speed, 0);
  EXPECT_TRUE(capture.Contains("unknown component type 'NoSuchThing'"));
  EXPECT_TRUE(capture.Contains("TestAim has no field 'nonsense'"));
  EXPECT_TRUE(capture.Contains("bad value for TestAim.speed"));
}

// A number the field cannot hold keeps the field's default (converting it would be undefined).
TEST_F(TemplateTest, NumbersPastAFieldsRangeAreRefusedAndLogged) {
  // The JSON fields to try, the values expected afterwards and whether a refusal must be logged.
  struct Case {
    const char* fields;
    int count;
    float speed;
    AimMode mode;
    bool refused;
  };
  // An int ends at 2147483647, so 3000000000 is refused. 4294967298 is 2^32 + 2: cut to 32 bits it
  // would pass as 2, which is Far, so the range has to be checked before converting. 5.0 is
  // accepted for an int because it is whole. The lowest int is written as -2147483647 - 1 because
  // 2147483648 by itself does not fit an int.
  const Case cases[] = {
      {R"("count": 2.44e73)", 0, 0, AimMode::Off, true},
      {R"("count": 3000000000)", 0, 0, AimMode::Off, true},
      {R"("count": -3000000000)", 0, 0, AimMode::Off, true},
      {R"("count": 18446744073709551615)", 0, 0, AimMode::Off, true},
      {R"("speed": 1e300)", 0, 0, AimMode::Off, true},
      {R"("mode": 4294967298)", 0, 0, AimMode::Off, true},
      {R"("count": 5.0, "speed": -2.5, "mode": 2)", 5, -2.5f, AimMode::Far, false},
      {R"("count": -2147483648)", -2147483647 - 1, 0, AimMode::Off, false},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that an earlier refusal cannot satisfy a later check.
    engine::log::Capture capture;
    const auto node =
        nlohmann::json::parse(std::string(R"({"name": "X", "components": [{"type": "TestAim", )") + c.fields + "}]}");
    GameObject* object = world.templates().InstantiateNode(node, nullptr, "inline");
    auto* aim = object->GetComponent<TestAim>();
    ASSERT_NE(aim, nullptr) << c.fields;
    EXPECT_EQ(aim->count, c.count) << c.fields;
    EXPECT_FLOAT_EQ(aim->speed, c.speed) << c.fields;
    EXPECT_EQ(aim->mode, c.mode) << c.fields;
    EXPECT_EQ(capture.Contains("bad value for TestAim."), c.refused) << c.fields;
    world.DestroyImmediate(object);
  }
}

TEST_F(TemplateTest, NodesNestedPastTheLimitAreLeftOutAndLogged) {
  // 100,000 levels: a builder that recursed for each would overflow the stack.
  std::string text;
  constexpr int kLevels = 100000;
  for (int i = 0; i < kLevels; ++i) text += R"({"name":"n","children":[)";
  text += "{}";
  for (int i = 0; i < kLevels; ++i) text += "]}";
  const auto node = nlohmann::json::parse(text);
  engine::log::Capture capture;
  GameObject* root = world.templates().InstantiateNode(node, nullptr, "deep");
  int depth = 0;
  // Counts steps down the first children in a loop: 64 steps mean 65 nodes with the root.
  for (engine::Transform* t = &root->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
  EXPECT_EQ(depth, 64);
  EXPECT_TRUE(capture.Contains("template deep: nodes nested deeper than 64 levels are left out"));
  world.DestroyImmediate(root);
}

TEST(Resources, PathsLeavingTheAssetFolderAreRefused) {
  engine::log::Capture capture;
  // One path climbs out of the root with "..", the other is absolute.
  EXPECT_FALSE(engine::Resources::LoadText("../CMakeLists"));
  EXPECT_FALSE(engine::Resources::LoadText("/etc/passwd"));
}

}  // namespace
