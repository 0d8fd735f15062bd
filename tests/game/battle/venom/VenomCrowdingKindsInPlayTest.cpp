/*
 * Plays a whole level of mixed virus kinds with a simulated finger until the pass command appears
 * or the frame limit is reached. After each frame it walks the objects on the sprite layer, checks
 * that the counts hold and that no copier is stuck, and notes which kinds and effects have been
 * seen. The final checks demand that the level was passed at exactly the needed count and that
 * each special behaviour really took place.
 */
#include "engine/input/Input.h"
#include "tests/game/battle/venom/KindsFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

namespace drovelGame::testing {
namespace {

// A level of the spawning, splashing, copying, teaming and blasting kinds played by a finger
// through the real frame loop and physics, with the slow motion of a lifted finger between sweeps.
class VenomCrowdingKindsInPlay : public KindsFixture {
 protected:
  static LevelStruct CrowdingKindsLevel() {
    BarrierCombineStruct combine;
    combine.TotalHp = "150";
    combine.CoinNum = 10;
    // Adding 1 or 2 to an id picks split level 2 or 3. The copier is of level 3 because it
    // swallows only smaller viruses, and so can take those of level 2. The equal weights favour no
    // kind.
    combine.VenomIDs = {kSpawnerId + 1, kSplasherId + 1, kCopyId + 2, kTeamerId + 1, kBlasterId + 1, kPlainId};
    combine.VenomWeights = {20, 20, 20, 20, 20, 20};
    GameJson::Instance().BarrierCombineJson.Assign({combine});
    LevelStruct level;
    level.Type = 0;
    level.CombineIDs = {1};
    level.InitPos = {0.5, 1.2};
    level.ShowBound = 100;
    return level;
  }

  // A snapshot of raw pointers, which a later step may destroy, so it is taken anew after each
  // frame.
  std::vector<engine::GameObject*> FieldObjects() const {
    std::vector<engine::GameObject*> all;
    for (const auto& child :
         UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE)->gameObject().children()) {
      all.push_back(child.get());
    }
    return all;
  }
};

TEST_F(VenomCrowdingKindsInPlay, EveryChildSplitAndCopyCountsSoTheLevelIsPassed) {
  Craft({0, -2.5f, 0});
  BallManger::Instance().Init(0, CrowdingKindsLevel());
  BallManger::Instance().Start();

  std::set<std::string> kinds;
  bool childSeen = false, heldSeen = false, blastSeen = false;
  std::map<const VenomCopy*, int> copyingFrames;
  const engine::Vec2 centre{540, 1500};
  auto passed = [this] { return std::ranges::find(sent, std::string(Commands::GAME_PASS)) != sent.end(); };
  int frame = 0;
  // At most 18,000 frames, which is five minutes at 60 frames per second, so a level that never
  // passes ends in a failed check and not in an endless loop.
  for (; frame < 60 * 300 && !passed(); ++frame) {
    // One round is 210 frames: a press at 0, moves up to 179, a release at 180, then no finger
    // until the next press.
    const int phase = frame % 210;
    const float t = static_cast<float>(frame);
    // The finger sweeps x from 160 to 920 and y from 1250 to 1750. The different divisors, 40 and
    // 97, keep the path from soon repeating itself.
    const engine::Vec2 finger = centre + engine::Vec2{380 * std::sin(t / 40), 250 * std::sin(t / 97)};
    if (phase == 0) world.input().PressFinger(finger);
    if (phase > 0 && phase < 180) world.input().MoveFinger(finger);
    if (phase == 180) world.input().ReleaseFinger();
    world.StepFrames(1);

    // More deaths than needed would mean that some child or copy was not added to the need when it
    // was made.
    ASSERT_LE(GameGlobalData::HitCount, GameGlobalData::NeedHitCount) << "frame " << frame;
    for (engine::GameObject* object : FieldObjects()) {
      blastSeen |= object->GetComponent<VenomBlasterExplo>() != nullptr;
      auto* venom = object->GetComponent<VenomCommon>();
      if (!venom) continue;
      // Viruses out of play can stay on the layer as inactive objects, so being listed does not
      // mean being alive.
      const bool inPlay = object->activeInHierarchy();
      // A hold never outlives its virus's life.
      if (!inPlay) {
        EXPECT_EQ(object->GetComponent<VenomTeamerCaptured>(), nullptr) << "frame " << frame;
        continue;
      }
      kinds.insert(typeid(*venom).name());
      childSeen |= venom->GetBallVO().ChildFlag == 1;
      heldSeen |= object->GetComponent<VenomTeamerCaptured>() != nullptr;
      if (auto* copier = dynamic_cast<VenomCopy*>(venom)) {
        // Counts the frames in a row that this copier has been copying. A new entry starts at 0,
        // and a frame in play without copying resets it.
        int& copying = copyingFrames[copier];
        copying = copier->IsCopying() ? copying + 1 : 0;
        // The swallow's flight and the copy take 3 s of game time, which the slow motion stretches.
        EXPECT_LT(copying, 60 * 30) << "a copier stuck in its copy";
      }
    }
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(passed()) << "after " << frame << " frames, " << GameGlobalData::HitCount << " of "
                        << GameGlobalData::NeedHitCount;
  // A pass at any other count would mean that the need and the deaths had drifted apart.
  EXPECT_EQ(GameGlobalData::HitCount, GameGlobalData::NeedHitCount);
  EXPECT_TRUE(kinds.contains(typeid(VenomSpawner).name()));
  EXPECT_TRUE(kinds.contains(typeid(VenomSplasher).name()));
  EXPECT_TRUE(kinds.contains(typeid(VenomCopy).name()));
  EXPECT_TRUE(kinds.contains(typeid(VenomTeamer).name()));
  EXPECT_TRUE(kinds.contains(typeid(VenomBlaster).name()));
  EXPECT_TRUE(childSeen);
  EXPECT_TRUE(heldSeen);
  EXPECT_TRUE(blastSeen);
}

}  // namespace
}  // namespace drovelGame::testing
