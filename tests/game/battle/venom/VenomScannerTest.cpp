/*
 * Moves bodies in and out of a scanner's circle and checks what its three events report. The
 * fixture's handlers count the events of the current frame, and Step clears those counts, runs one
 * frame and returns them. Bodies are therefore moved first and stepped afterwards, so that each
 * result belongs to one known arrangement.
 */
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/battle/venom/KindsFixture.h"

#include <vector>

namespace drovelGame::testing {
namespace {

constexpr int kScannedLayer = 10;

// A scanner of radius 2 at the origin, counting what it reports in each frame.
class VenomScannerTest : public KindsFixture {
 protected:
  VenomScannerTest() {
    scanner = world.CreateObject("Scanner")->AddComponent<VenomScanner>();
    scanner->Radius = 2;
    // ScanLayers is a bit mask, so the layer number is shifted into its bit: layer 10 gives 1 <<
    // 10, or 1024.
    scanner->ScanLayers = 1 << kScannedLayer;
    scanner->EventOnTargetStay.Add([this](engine::GameObject*) { ++frame.stays; });
    scanner->EventOnRemoveTarget.Add([this](engine::GameObject*) { ++frame.removes; });
    scanner->EventOnProcessTarget.Add([this] { ++frame.processes; });
  }

  // Kinematic, so gravity and contacts do not move it from where a test puts it. With its radius
  // of 0.45 a body centred 1.5 away reaches out to 1.95, still wholly inside the scanner's 2,
  // while one at 5 comes no nearer than 4.55.
  engine::GameObject* Body(engine::Vec3 at, int layer = kScannedLayer) {
    engine::GameObject* object = world.CreateObject("Body");
    object->SetLayer(layer);
    object->transform().SetPosition(at);
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.45f);
    collider->SetIsTrigger(true);
    return object;
  }

  // The field order matters: the tests write expected values as {stays, removes, processes}.
  struct Frame {
    int stays = 0, removes = 0, processes = 0;
    bool operator==(const Frame&) const = default;
  };
  Frame Step() {
    frame = {};
    world.StepFrames(1);
    return frame;
  }

  VenomScanner* scanner = nullptr;
  Frame frame;
};

TEST_F(VenomScannerTest, StayEveryFrameInsideOneRemoveOnLeavingAndProcessEveryFrame) {
  engine::GameObject* craft = Body({5, 0, 0});
  struct Case {
    float x;  // where the craft is during the frame
    Frame expected;
  };
  // The last number is 1 in every row: the process event comes once a frame whether or not
  // anything was found.
  const Case timeline[] = {
      {5, {0, 0, 1}}, {5, {0, 0, 1}},                     // nothing inside yet
      {1, {1, 0, 1}}, {1, {1, 0, 1}}, {1.5f, {1, 0, 1}},  // inside: "stay" at every scan
      {5, {0, 1, 1}},                                     // the frame it leaves: one "remove"
      {5, {0, 0, 1}}, {5, {0, 0, 1}}, {5, {0, 0, 1}},     // an empty field is not processed again
  };
  int index = 0;
  for (const Case& c : timeline) {
    craft->transform().SetPosition({c.x, 0, 0});
    EXPECT_EQ(Step(), c.expected) << "frame " << index;
    ++index;
  }
}

TEST_F(VenomScannerTest, OnlyTheScannedLayersCountAndAtMostTwentyFiveObjects) {
  // Well inside the circle but on layer 11, so only the mask can rule it out.
  Body({0.5f, 0, 0}, kScannedLayer + 1);
  EXPECT_EQ(Step().stays, 0);
  // The bodies run from y = 0 to 1.45, all inside the circle, so only the cap on results can hold
  // the count below 30.
  for (int i = 0; i < 30; ++i) Body({0, 0.05f * static_cast<float>(i), 0});
  EXPECT_EQ(Step().stays, static_cast<int>(VenomScanner::kMaxResults));
}

TEST_F(VenomScannerTest, AnObjectDestroyedWhileInsideIsNotReportedAsLeaving) {
  engine::GameObject* craft = Body({1, 0, 0});
  Body({-1, 0, 0});
  EXPECT_EQ(Step().stays, 2);
  world.DestroyImmediate(craft);
  // The other body still counts as one stay, and the destroyed one gives no remove event, so
  // listeners are not handed an object that no longer exists.
  EXPECT_EQ(Step(), (Frame{1, 0, 1}));
}

// From scan to scan some findings stay, some leave and some come: each finding is reported at
// every scan, and each leaver once, whichever of them the last scan had found.
TEST_F(VenomScannerTest, AFieldThatChangesFromScanToScanReportsWhatIsFoundAndWhatLeft) {
  // These handlers run beside the fixture's counters and record which objects were reported.
  // Comparing whole vectors also fixes the order of the reports.
  std::vector<engine::GameObject*> stayed, left;
  scanner->EventOnTargetStay.Add([&](engine::GameObject* object) { stayed.push_back(object); });
  scanner->EventOnRemoveTarget.Add([&](engine::GameObject* object) { left.push_back(object); });
  engine::GameObject* a = Body({1, 0, 0});
  engine::GameObject* b = Body({-1, 0, 0});
  engine::GameObject* c = Body({5, 0, 0});
  using Objects = std::vector<engine::GameObject*>;
  struct Case {
    engine::Vec3 a, b, c;
    Objects stays, leaves;
  };
  // The second step swaps a for c within one scan, the fourth brings a back as b leaves, and the
  // last empties the circle, so two leavers are reported together.
  const Case timeline[] = {
      {{1, 0, 0}, {-1, 0, 0}, {5, 0, 0}, {a, b}, {}},    {{5, 0, 0}, {-1, 0, 0}, {0.5f, 0, 0}, {b, c}, {a}},
      {{5, 0, 0}, {-1, 0, 0}, {0.5f, 0, 0}, {b, c}, {}}, {{0, 1, 0}, {5, 0, 0}, {0.5f, 0, 0}, {a, c}, {b}},
      {{5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {}, {a, c}},
  };
  int index = 0;
  for (const Case& step : timeline) {
    a->transform().SetPosition(step.a);
    b->transform().SetPosition(step.b);
    c->transform().SetPosition(step.c);
    // The handlers only append, so both lists are emptied to hold the reports of this one scan.
    stayed.clear();
    left.clear();
    Step();
    EXPECT_EQ(stayed, step.stays) << "frame " << index;
    EXPECT_EQ(left, step.leaves) << "frame " << index;
    ++index;
  }
}

}  // namespace
}  // namespace drovelGame::testing
