#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/ResPath.h"
#include "tests/game/battle/level/LevelFixture.h"

namespace drovelGame::testing {
namespace {

using LevelSpawnTest = LevelFixture;

TEST_F(LevelSpawnTest, BigRoundsComeInGroupsOfThreeASecondApartAndRoundsAtLeastOneAndAHalfSecondsApart) {
  // Rounds of 7, 11 and 18: the 7 as 3 + 3 + 1 at 0, 1 and 2 s, the 11 as 3 + 3 + 3 + 2 from 1.5 s
  // on. Groups go out in record order: the first group timer of the 11 releases the 7's last one.
  StartLevel(OneHitLevel("35"));
  ASSERT_EQ(level().Rounds(), (std::vector<int>{7, 11, 18}));
  ExpectTimeline({{0.02, 0},
                  {0.05, 3},
                  {0.95, 3},
                  {1.05, 6},
                  {1.45, 6},
                  {1.6, 7},
                  {1.95, 7},
                  {2.1, 10},
                  {2.45, 10},
                  {2.6, 13},
                  {3.45, 16},
                  {3.6, 18}});
}

TEST_F(LevelSpawnTest, RoundsStayOneAndAHalfSecondsOfGameTimeApartWhateverTheTimeScaleDoes) {
  // Rounds of 2, 3 and 5 (the 5 as 3 + 2). The frames step 1/60 s of real time.
  struct Case {
    const char* name;
    float scaleAtStart;  // the finger was lifted just before the release began
    float scaleAfterFirst;
    std::vector<Sample> timeline;
  };
  const std::vector<Case> cases{
      {"slowed at the start, then full speed", 0.1f, 1.0f, {{0.05, 2}, {1.45, 2}, {1.55, 5}}},
      {"full speed at the start, then slowed", 1.0f, 0.1f, {{0.05, 2}, {14.9, 2}, {15.1, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.time().timeScale = c.scaleAtStart;
    world.StepFrames(1);
    StartLevel(OneHitLevel("10"));
    ASSERT_EQ(level().Rounds(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(OnFieldAt(1.0 / 60), 2);
    world.time().timeScale = c.scaleAfterFirst;
    ExpectTimeline(c.timeline);
    balls().Clean();
    world.time().timeScale = 1;
  }
}

TEST_F(LevelSpawnTest, SmallRoundsGoOutAtOnceAndARoundOfSixAsTwoGroups) {
  // Rounds of 2, 3 and 5.
  StartLevel(OneHitLevel("10"));
  ASSERT_EQ(level().Rounds(), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(OnFieldAt(1.0 / 60), 2);
  // Rounds of 4, 6 and 10: the 6 goes out 1.5 s after the 4, as 3 + 3.
  balls().Clean();
  StartLevel(OneHitLevel("20"));
  ASSERT_EQ(level().Rounds(), (std::vector<int>{4, 6, 10}));
  ExpectTimeline({{0.05, 3}, {1.05, 4}, {1.45, 4}, {1.6, 7}, {2.45, 7}, {2.6, 10}});
  EXPECT_EQ(balls().GetProgress(), 10);
  EXPECT_FLOAT_EQ(balls().GetCurProgress(), 0.5f);
}

TEST_F(LevelSpawnTest, NothingIsReleasedAboveTheLoadBoundAndTheWaitedTimeCountsOnceItDrops) {
  StartLevel(OneHitLevel("10", 0, 3));
  GameGlobalData::ShowValue = 4;
  EXPECT_EQ(OnFieldAt(3), 0);
  GameGlobalData::ShowValue = 3;  // at the bound rounds go on, at once: 3 s have been waited
  EXPECT_EQ(OnFieldAt(3 + 1.0 / 60), 2);

  // Held back again for half a second right after a round: the next one still keeps its 1.5 s.
  GameGlobalData::ShowValue = 4;
  EXPECT_EQ(OnFieldAt(3.5), 2);
  GameGlobalData::ShowValue = 0;
  ExpectTimeline({{4.45, 2}, {4.6, 5}});
}

TEST_F(LevelSpawnTest, TheTipComesOnceAfterTheLastRoundOfACommonOrBossLevel) {
  struct Case {
    const char* totalHp;
    int type;
    std::vector<bool> tips;
  };
  const std::vector<Case> cases{
      {"10", 2, {true}},  // rounds 2, 3, 5
      {"10", 0, {false}},
      {"10", 1, {}},  // a Reward level has no tip
      {"4", 2, {}},   // rounds 1, 2, 2: the last round ends the release at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.totalHp << " type " << c.type);
    tips.clear();
    StartLevel(OneHitLevel(c.totalHp, c.type));
    OnFieldAt(6);
    EXPECT_EQ(tips, c.tips);
    EXPECT_EQ(OnField(), static_cast<int>(level().DataList().size()));
    balls().Clean();
  }
}

TEST_F(LevelSpawnTest, TheTipHoldsTheSpawnerUntilItCloses) {
  StartLevel(OneHitLevel("35", 2));  // rounds 7, 11, 18
  OnFieldAt(3.3);                    // the last round went out at 3.0 s
  EXPECT_EQ(tips, (std::vector<bool>{true}));
  EXPECT_TRUE(level().ShowTips());
  balls().Invading();
  EXPECT_FALSE(level().ShowTips());
  OnFieldAt(10);
  EXPECT_EQ(OnField(), 36);
}

TEST_F(LevelSpawnTest, PauseFreezesTheReleaseAndEveryPooledVirusContinueResumesBoth) {
  UseRecordingVenoms();
  StartLevel(OneHitLevel("35"));
  OnFieldAt(1.05);  // two groups of the first round are out
  ASSERT_EQ(OnField(), 6);
  balls().CreateOne({0, 0, 0}, 1, 1, 1)->Dying();  // a pooled object that is free again
  ASSERT_EQ(PooledVenoms().size(), 7u);

  balls().Pause();
  for (RecordingVenom* venom : PooledVenoms()) EXPECT_EQ(venom->pauses, 1);
  EXPECT_EQ(OnFieldAt(5), 6);

  balls().Continue();
  int continued = 0;
  for (RecordingVenom* venom : PooledVenoms()) continued += venom->continues;
  EXPECT_EQ(continued, 6);  // only those on the field
  // The last group of the first round had 1 s left, the next round's dispatch 0.45 s.
  ExpectTimeline({{5.4, 6}, {5.55, 7}, {6.05, 10}});
}

TEST_F(LevelSpawnTest, StopEndsTheReleaseButKeepsTheVirusesMoving) {
  UseRecordingVenoms();
  StartLevel(OneHitLevel("35"));
  OnFieldAt(0.05);
  balls().Pause();
  balls().Stop();
  for (RecordingVenom* venom : PooledVenoms()) EXPECT_TRUE(venom->IsCanHit());
  EXPECT_EQ(OnFieldAt(6), 3);
  balls().Continue();
  EXPECT_EQ(OnFieldAt(9), 3);
}

TEST_F(LevelSpawnTest, CleanTakesTheVirusesOutOfPlayAndEndsTheRelease) {
  UseRecordingVenoms();
  StartLevel(OneHitLevel("35"));
  OnFieldAt(1.05);
  balls().Clean();
  EXPECT_EQ(OnField(), 0);
  for (RecordingVenom* venom : PooledVenoms()) EXPECT_EQ(venom->cleans, 1);
  EXPECT_EQ(OnFieldAt(6), 0);

  // The next level reuses the cleaned objects.
  StartLevel(OneHitLevel("35"));
  EXPECT_EQ(OnFieldAt(1.05), 6);
  EXPECT_EQ(PooledVenoms().size(), 6u);
}

TEST_F(LevelSpawnTest, AFreedVirusObjectIsReusedAndTwoLiveVirusesUseTwo) {
  balls().Init(0, OneHitLevel("10"));
  BarrierBase* first = balls().CreateOne({1, 2, 0}, 1, 4, 0);
  ASSERT_NE(first, nullptr);
  BarrierBase* second = balls().CreateOne({1, 2, 0}, 1, 4, 0);
  EXPECT_NE(first, second);
  first->Dying();
  EXPECT_EQ(balls().CreateOne({0, 0, 0}, 1, 4, 0), first);
  EXPECT_EQ(balls().GetBarrierTran(), &first->transform());
  EXPECT_EQ(first->transform().parent(), UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
}

TEST_F(LevelSpawnTest, EachKindHasItsOwnTemplateAndTheIPhoneUsesThePlainOne) {
  balls().Init(0, OneHitLevel("10"));
  EXPECT_EQ(balls().CreateOne({0, 0, 0}, 6, 1, 0)->gameObject().name(), "VenomHealer");
  EXPECT_EQ(balls().CreateOne({0, 0, 0}, 56, 1, 0)->gameObject().name(), "VenomCopy");
  GamePlatform::Set(engine::Platform::IOS);
  EXPECT_EQ(balls().CreateOne({0, 0, 0}, 6, 1, 0)->gameObject().name(), "Venom0");
}

TEST_F(LevelSpawnTest, AnExtraVirusOfAnUnknownIdIsAPlainOneWithItsHitCount) {
  balls().Init(0, OneHitLevel("10"));
  engine::log::Capture log;
  BarrierBase* extra = balls().CreateOne({2, 3, 0}, 999, 7, 1);
  EXPECT_TRUE(log.Contains("BarrierConfigStruct data is null:999"));
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->gameObject().name(), "Venom0");
  EXPECT_EQ(extra->GetBallVO().HitCount, 7);
  EXPECT_EQ(extra->GetBallVO().InitPos, (engine::Vec3{2, 3, 0}));

  GameGlobalData::NeedHitCount = 0;
  BarrierBase* spawned = balls().CreateOne({0, 0, 0}, 3, 9, 1);
  EXPECT_EQ(spawned->GetBallVO().ChildFlag, 1);
  EXPECT_EQ(spawned->GetBallVO().CoinDatas.size(), 4u);
  EXPECT_EQ(GameGlobalData::NeedHitCount, 4);
}

// NeedHitCount counts the smallest viruses of what is released, and every one of them is counted
// once it is gone, so that a level can always be passed.
TEST_F(LevelSpawnTest, ALevelCountsOnlyWhatIsReleasedSoItCanAlwaysEnd) {
  engine::log::Capture log;
  balls().Init(0, OneHitLevel("10"));
  GameGlobalData::NeedHitCount = 0;
  GameGlobalData::HitCount = 0;
  const float hitPoints = GameGlobalData::HitCountHp;

  // A list that fails part-way counts nothing.
  BarrierCombineStruct combine;
  combine.BallID = {3, 999};
  combine.HitCont = {"5", "5"};
  combine.Dir = {0, 0};
  EXPECT_TRUE(level().CreateBattleData(combine, OneHitLevel("10")).empty());
  EXPECT_EQ(GameGlobalData::NeedHitCount, 0);
  EXPECT_EQ(GameGlobalData::HitCountHp, hitPoints);

  // A split without a child row: the parent's four smallest count as destroyed.
  BallVO parent;
  parent.DivideCount = 3;
  parent.DivideID = 999;
  parent.HitCount = 6;
  balls().Divide({0, 0, 0}, parent);
  EXPECT_EQ(OnField(), 0);
  EXPECT_EQ(GameGlobalData::HitCount, 4);

  // An extra virus of an unknown id is one to destroy, and destroying it counts.
  GameGlobalData::HitCount = 0;
  GameGlobalData::ShowValue = 0;
  BarrierBase* extra = balls().CreateOne({0, 3, 0}, 999, 2, 1);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(GameGlobalData::NeedHitCount, 1);
  EXPECT_EQ(GameGlobalData::ShowValue, 1);
  extra->Hitting(5);
  EXPECT_EQ(GameGlobalData::HitCount, 1);
  EXPECT_EQ(GameGlobalData::ShowValue, 0);
}

TEST_F(LevelSpawnTest, AFreeObjectOfAnotherClassIsLeftFree) {
  balls().Init(0, OneHitLevel("10"));
  BarrierBase* plain = balls().CreateOne({0, 0, 0}, 1, 1, 0);
  ASSERT_NE(plain, nullptr);
  plain->Clean();
  ASSERT_EQ(OnField(), 0);
  EXPECT_EQ(level().GetBall<RecordingVenom>(ResPath::VENOM_0), nullptr);
  EXPECT_EQ(OnField(), 0);
  EXPECT_EQ(level().GetBall<VenomCommon>(ResPath::VENOM_0), plain);
}

TEST_F(LevelSpawnTest, ASplitMakesTwoChildrenOfTheParentsKind) {
  struct Case {
    float parentHits;
    float first, second;
  };
  balls().Init(0, OneHitLevel("10"));
  for (const Case& c : {Case{5, 3, 2}, Case{1, 1, 1}, Case{8, 4, 4}}) {
    SCOPED_TRACE(c.parentHits);
    balls().Clean();
    GameGlobalData::HitCountHp = 0;
    BallVO parent;
    parent.BallID = 8;
    parent.Type = 1;
    parent.DivideID = 7;
    parent.DivideValue = 3;
    parent.HitCount = c.parentHits;
    parent.HasItem = 1;
    balls().Divide({1.5f, -2, 7}, parent);

    std::vector<BallVO> children;
    for (engine::Transform* node : balls().GetBarrierTrans()) {
      children.push_back(node->gameObject().GetComponent<BarrierBase>()->GetBallVO());
      EXPECT_EQ(node->gameObject().name(), "VenomHealer");
    }
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].HitCount, c.first);
    EXPECT_EQ(children[1].HitCount, c.second);
    EXPECT_EQ(GameGlobalData::HitCountHp, c.first + c.second);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(children[i].BallID, 7);
      EXPECT_EQ(children[i].Type, 1);
      EXPECT_EQ(children[i].DivideCount, 2);
      EXPECT_EQ(children[i].DivideID, 6);
      EXPECT_EQ(children[i].DivideValue, 6 + i);
      EXPECT_EQ(children[i].Dir, i == 0 ? 1 : -1);
      EXPECT_EQ(children[i].HasItem, 1);
      EXPECT_EQ(children[i].InitPos, (engine::Vec3{1.5f, -2, 0}));
    }
  }
}

TEST_F(LevelSpawnTest, DestroyWithOutTypeKeepsOnlyTheListedKinds) {
  balls().Init(0, OneHitLevel("10"));
  BarrierBase* plain = balls().CreateOne({0, 0, 0}, 1, 1, 0);
  balls().CreateOne({0, 0, 0}, 6, 1, 0);
  balls().DestroyWithOutType({0});
  world.StepFrames(1);
  ASSERT_EQ(OnField(), 1);
  EXPECT_EQ(balls().GetBarrierTran(), &plain->transform());
  balls().Destroy();
  world.StepFrames(1);
  EXPECT_EQ(OnField(), 0);
  EXPECT_TRUE(PooledVenoms().empty());
}

}  // namespace
}  // namespace drovelGame::testing
