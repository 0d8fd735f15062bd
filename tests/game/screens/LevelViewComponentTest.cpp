/*
 * Exercises the scrolling node map built straight from its template rather than through the view
 * manager. Start creates the map and runs one frame, Scroll then moves the strip a step per frame,
 * and the tests read back which level indexes the nine recycled nodes carry, where the lines
 * between them start and which nodes wear an unlock badge. The last tests cover the backdrop,
 * whose decorations wrap around and whose texture moves with the strip.
 */
#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/screens/LevelItemComponent.h"
#include "game/screens/LevelView.h"
#include "game/screens/LevelViewComponent.h"
#include "game/screens/backdrop/LevelBackGroundComponent.h"
#include "tests/game/screens/HudFixture.h"

namespace drovelGame::testing {
namespace {

// The older node map, from the map template that carries it.
class LevelViewComponentTest : public HudFixture<LevelView> {
 protected:
  // No notifications are recorded here, hence the empty list.
  LevelViewComponentTest() : HudFixture(Views::LEVEL_VIEW, {}) {}

  // Must come first in each test, since map stays null until then. The stepped frame lets the
  // component run once before anything is read from it.
  LevelViewComponent& Start() {
    engine::GameObject* root =
        world.Instantiate("GameUI/LevelView/ui_levelview", views().GetLayerTran(UIViewManager::LAYER_SHORTEST));
    map = root->GetComponent<LevelViewComponent>();
    world.StepFrames(1);
    return *map;
  }
  engine::RectTransform& Content() { return *map->tranConetent.Get(); }
  // Moves the strip by `step` canvas units a frame (up: towards later levels) for `frames` frames.
  void Scroll(float step, int frames) {
    // The offset is applied one frame at a time, so the map can recycle nodes along the way
    // instead of seeing a single large jump.
    for (int i = 0; i < frames; ++i) {
      const engine::Vec2 at = Content().anchoredPosition();
      Content().SetAnchoredPosition({at.x, at.y + step});
      world.StepFrames(1);
    }
  }
  std::vector<int> Indexes() const {
    std::vector<int> indexes;
    for (const auto& node : map->linkedList()) indexes.push_back(node.Get()->index);
    return indexes;
  }
  // The expected indexes of a full strip: Run(11) is 11 to 19, nine consecutive levels.
  static std::vector<int> Run(int from) {
    std::vector<int> run(LevelViewComponent::kNodeCount);
    for (int i = 0; i < LevelViewComponent::kNodeCount; ++i) run[static_cast<size_t>(i)] = from + i;
    return run;
  }
  // A node without a badge component and a node whose badge is switched off both count as not
  // badged.
  static bool Badged(const LevelItemComponent& node) {
    const LevelUnLockComponent* badge = node._unLockComponent.Get();
    return badge && badge->gameObject().activeSelf();
  }
  // Every pair of neighbouring nodes is joined by a line that starts at the upper one.
  void ExpectJoined() {
    std::vector<engine::Vec2> starts;
    for (const auto& line : map->lineList()) starts.push_back(line.Get()->anchoredPosition());
    // Stops one before the end because the last node has no lower neighbour. The list must not be
    // empty, or std::next would step past its end.
    for (auto node = map->linkedList().begin(); std::next(node) != map->linkedList().end(); ++node) {
      const engine::Vec2 upper = node->Get()->tran.Get()->anchoredPosition();
      EXPECT_NE(std::find(starts.begin(), starts.end(), upper), starts.end())
          << "no line from node " << node->Get()->index;
    }
  }

  LevelViewComponent* map = nullptr;
};

TEST_F(LevelViewComponentTest, NineNodesAndEightLinesStandOnTheZigzagFromTheTop) {
  Start();
  ASSERT_EQ(map->linkedList().size(), 9u);
  EXPECT_EQ(map->lineList().size(), 8u);
  EXPECT_EQ(Indexes(), Run(0));
  EXPECT_EQ(Content().rect().height, 5400);
  int i = 0;
  for (const auto& item : map->linkedList()) {
    const LevelItemComponent& node = *item.Get();
    EXPECT_EQ(node.data, i);
    EXPECT_EQ(node.txtContent.Get()->text(), std::to_string(i));
    const engine::Vec2 at = node.tran.Get()->anchoredPosition();
    // The content is 5400 high with its origin in the middle, so the top edge is at 2700. Node 0
    // stands 200 below it at 2500, and each later node 300 lower, down to 100 for node 8.
    EXPECT_EQ(at.y, 2700 - 200 - 300 * i);
    EXPECT_GE(at.x, -450);
    EXPECT_LT(at.x, 450);
    // Weapons unlock at levels 5 and 10 of the table.
    EXPECT_EQ(Badged(node), i == 5) << i;
    ++i;
  }
  ExpectJoined();
}

TEST_F(LevelViewComponentTest, ScrollingOnRecyclesNodesUpToLevelNineteenAndBackToTheTopStopsAtZero) {
  Start();
  // 40000 units in all, far more than the 19 levels need at 300 apart, so the strip is pushed
  // against its end. Nine nodes ending at 19 begin at 11.
  Scroll(100, 400);
  EXPECT_EQ(Indexes(), Run(11)) << "the last level is 19 and nothing goes past it";
  EXPECT_EQ(map->linkedList().back().Get()->data, 19);
  EXPECT_EQ(map->lineList().size(), 8u);
  ExpectJoined();
  const auto badged = std::count_if(map->linkedList().begin(), map->linkedList().end(),
                                    [](const auto& node) { return Badged(*node.Get()); });
  EXPECT_EQ(badged, 0) << "a node recycled past level 10 hides the badge it had";

  // Twice as many frames as on the way out, so the strip is also pushed against the top.
  Scroll(-100, 800);
  EXPECT_EQ(Indexes(), Run(0)) << "recycling back stops at the first level";
  EXPECT_TRUE(Badged(*std::next(map->linkedList().begin(), 5)->Get()));
  ExpectJoined();
}

TEST_F(LevelViewComponentTest, AtTheTopNothingRecyclesHoweverLongTheStripStays) {
  Start();
  // A zero step still runs 120 frames of the map's update, which shows that standing at the top
  // does not trigger recycling by itself.
  Scroll(0, 120);
  EXPECT_EQ(Indexes(), Run(0));
  EXPECT_EQ(map->lineIndex(), 0);
}

TEST_F(LevelViewComponentTest, TheMapUsesTheTablesAsTheyStandInMemoryWithoutReloadingThem) {
  // An edit in memory, as the debug presets make: a reload would lose it.
  GameJson::Instance().WeaponJson[0].UnLockLevel = 3;
  // The edit has to precede Start, as the badges of the first nine nodes are checked right after
  // it. The badge then stands on node 3 and no longer on node 5.
  Start();
  EXPECT_TRUE(Badged(*std::next(map->linkedList().begin(), 3)->Get()));
  EXPECT_FALSE(Badged(*std::next(map->linkedList().begin(), 5)->Get()));
  Scroll(100, 60);
  Scroll(-100, 60);
  EXPECT_EQ(GameJson::Instance().WeaponJson[0].UnLockLevel, 3);
}

TEST_F(LevelViewComponentTest, ADecorationLeavingTheBottomComesBackAtTheTopAndDriftsWithFrameTime) {
  Start();
  LevelBackGroundComponent& backdrop = *map->bgComponent.Get();
  engine::RectTransform& unit = *backdrop.tranUnits[0].Get();  // 300 wide, 0.5 units per scroll unit
  EXPECT_FLOAT_EQ(backdrop.bottomBorders()[0], -1110);
  EXPECT_FLOAT_EQ(backdrop.topBorders()[0], 1110);

  for (const float timeScale : {1.f, 0.25f}) {
    SCOPED_TRACE(timeScale);
    world.time().timeScale = timeScale;
    // A frame must pass for deltaTime to take up the new time scale. The unit is placed after it,
    // so the expected position depends on the single OnUpdate call below.
    world.StepFrames(1);
    const float dt = world.time().deltaTime;
    // One unit beyond the bottom border of -1110, so the update puts it at 1110 first and then
    // applies the same drift as for a unit inside.
    unit.SetAnchoredPosition({-300, -1111});
    backdrop.OnUpdate(100);
    EXPECT_FLOAT_EQ(unit.anchoredPosition().y, 1110 - 0.5f * 100 * dt);
    unit.SetAnchoredPosition({-300, -1100});
    backdrop.OnUpdate(100);
    EXPECT_FLOAT_EQ(unit.anchoredPosition().y, -1100 - 0.5f * 100 * dt) << "inside its border it only drifts";
  }
}

TEST_F(LevelViewComponentTest, ScrollingTheStripScrollsTheBackdropsTexture) {
  Start();
  const engine::RawImage& picture = *map->bgComponent.Get()->imgBg.Get();
  const float before = picture.uvRect().y;
  Scroll(50, 5);
  EXPECT_NE(picture.uvRect().y, before);
}

}  // namespace
}  // namespace drovelGame::testing
