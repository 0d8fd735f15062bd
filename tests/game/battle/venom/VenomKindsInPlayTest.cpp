#include "engine/input/Input.h"
#include "tests/game/battle/venom/KindsFixture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <typeinfo>

namespace drovelGame::testing {
namespace {

// A level of the five kinds played by a finger through the real frame loop and physics: held, the
// craft sweeps the field and fires; lifted, the game runs at a tenth of its speed.
class VenomKindsInPlay : public KindsFixture {
 protected:
  static LevelStruct KindsLevel() {
    BarrierCombineStruct combine;
    combine.TotalHp = "150";
    combine.CoinNum = 10;
    combine.VenomIDs = {kHealerId + 1, kSlowerId + 1, kTrackerId + 1, kRegenerationerId + 1, kSprinterId + 1};
    combine.VenomWeights = {20, 20, 20, 20, 20};
    GameJson::Instance().BarrierCombineJson.Assign({combine});
    LevelStruct level;
    level.Type = 0;
    level.CombineIDs = {1};
    level.InitPos = {0.5, 1.2};
    level.ShowBound = 100;
    return level;
  }

  std::vector<VenomCommon*> Pooled() const {
    std::vector<VenomCommon*> all;
    for (const auto& child :
         UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE)->gameObject().children()) {
      if (auto* venom = child->GetComponent<VenomCommon>()) all.push_back(venom);
    }
    return all;
  }

  // What no frame may show: a link to a virus out of play, or a slower out of play still dragging.
  void ExpectNothingOutlivesItsVirus() {
    for (VenomCommon* venom : Pooled()) {
      const bool inPlay = venom->gameObject().activeInHierarchy();
      if (auto* healer = dynamic_cast<VenomHealer*>(venom)) {
        EXPECT_LE(healer->Links().size(), 3u);
        if (!inPlay) {
          EXPECT_TRUE(healer->Links().empty());
        }
        for (const auto& link : healer->Links()) {
          const VenomCommon* target = link->Target.Get();
          ASSERT_NE(target, nullptr);
          EXPECT_TRUE(target->gameObject().activeInHierarchy() && !target->GetIsDie());
        }
      }
      if (auto* slower = dynamic_cast<VenomSlower*>(venom); slower && !inPlay) {
        EXPECT_FALSE(slower->IsSlowing());
      }
    }
  }
};

TEST_F(VenomKindsInPlay, TheFiveKindsComeFromTheirRowsAndTheLevelPlaysToItsEnd) {
  Player& craft = Craft({0, -2.5f, 0});
  BallManger::Instance().Init(0, KindsLevel());
  BallManger::Instance().Start();

  std::set<std::string> kinds;
  std::set<float> timeScales;
  bool linked = false, dragged = false, tracked = false, sprinted = false;
  const engine::Vec2 centre{540, 1500};
  int frame = 0;
  auto passed = [this] { return std::ranges::find(sent, std::string(Commands::GAME_PASS)) != sent.end(); };
  for (; frame < 60 * 240 && !passed(); ++frame) {
    // Three seconds held, sweeping over the lower field, then half a second lifted.
    const int phase = frame % 210;
    const float t = static_cast<float>(frame);
    const engine::Vec2 finger = centre + engine::Vec2{380 * std::sin(t / 40), 250 * std::sin(t / 97)};
    if (phase == 0) world.input().PressFinger(finger);
    if (phase > 0 && phase < 180) world.input().MoveFinger(finger);
    if (phase == 180) world.input().ReleaseFinger();
    world.StepFrames(1);
    timeScales.insert(world.time().timeScale);
    ExpectNothingOutlivesItsVirus();
    for (VenomCommon* venom : Pooled()) {
      if (!venom->gameObject().activeInHierarchy()) continue;
      kinds.insert(typeid(*venom).name());
      if (auto* healer = dynamic_cast<VenomHealer*>(venom)) linked |= !healer->Links().empty();
      if (auto* slower = dynamic_cast<VenomSlower*>(venom)) dragged |= slower->IsSlowing();
      if (auto* tracker = dynamic_cast<VenomTracker*>(venom)) tracked |= tracker->GetIsTracked();
      if (auto* sprinter = dynamic_cast<VenomSprinter*>(venom)) sprinted |= sprinter->SpeedFactor() > 1;
    }
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(passed()) << "after " << frame << " frames";
  EXPECT_EQ(kinds,
            (std::set<std::string>{typeid(VenomHealer).name(), typeid(VenomSlower).name(), typeid(VenomTracker).name(),
                                   typeid(VenomRegenerationer).name(), typeid(VenomSprinter).name()}));
  EXPECT_EQ(timeScales, (std::set<float>{GameGlobalData::GAME_TIMESCALE_SLOW, GameGlobalData::GAME_TIMESCALE}));
  EXPECT_TRUE(linked);
  EXPECT_TRUE(dragged);
  EXPECT_TRUE(tracked);
  EXPECT_TRUE(sprinted);

  // Leaving the level: the craft steers at full speed again and no line is left on the field.
  world.input().ReleaseFinger();
  BallManger::Instance().Clean();
  world.StepSeconds(3);
  EXPECT_NEAR(craft.approachSpeed(), Player::NORMAL_APPROACH_SPEED, 0.5f);
  for (VenomCommon* venom : Pooled()) EXPECT_EQ(ShownLines(*venom), 0);
}

}  // namespace
}  // namespace drovelGame::testing
