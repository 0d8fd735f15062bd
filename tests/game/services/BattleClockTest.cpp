/*
 * Plays whole battles through the game flow commands and checks the time that the LevelEnd event
 * reports. World steps move the clock between commands, and a recording sink inside the analytics
 * keeps what was sent. GameAnalysisData::TotalGameTime holds the running sum in fractions of a
 * second, while the event carries whole seconds.
 */
#include "game/services/GameAnalysisData.h"
#include "game/services/RecordingAnalyticsSink.h"
#include "tests/game/flow/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace drovelGame::testing {
namespace {

// The battle clock as the game flow drives it: play stretches add up, the revive offer between
// them does not, whatever the time scale.
class BattleClock : public GameFlowFixture {
 protected:
  void SetUp() override {
    InstallStandIns();
    auto recording = std::make_unique<RecordingAnalyticsSink>();
    sink = recording.get();
    // The analytics takes over the sink here, so the raw pointer is fetched before the move. The
    // sink is in place before Launch, so events sent from the launch on land in it.
    analytics->SetSink(std::move(recording));
    Launch();
  }

  std::string ReportedSeconds() const {
    const EventMap* end = sink->LastMap("LevelEnd");
    return end ? *end->Find("VALUE") : "no LevelEnd";
  }

  RecordingAnalyticsSink* sink = nullptr;
};

TEST_F(BattleClock, ARevivedLevelCountsBothStretchesButNotTheOffer) {
  Send(Commands::GAME_START);
  world.StepSeconds(10);
  Send(Commands::GAME_FAIL);
  EXPECT_NEAR(GameAnalysisData::TotalGameTime, 10, 0.05);

  world.StepSeconds(5);  // the revive offer, taken before its countdown gives the level up
  Send(Commands::GAME_CONTINUE, 0);
  world.StepSeconds(5.5);
  Send(Commands::GAME_PASS);

  // 10 + 5.5 gives 15.5, and the 5 seconds of the offer are missing from it. The event cuts the
  // fraction off and says "15".
  EXPECT_NEAR(GameAnalysisData::TotalGameTime, 15.5, 0.05);
  EXPECT_EQ(ReportedSeconds(), "15");
  EXPECT_EQ(*sink->LastMap("LevelEnd")->Find("UseRetry"), "1");
}

TEST_F(BattleClock, AGivenUpLevelEndsAtTheHitThatLostIt) {
  Send(Commands::GAME_START);
  world.StepSeconds(20);
  Send(Commands::GAME_FAIL);
  world.StepSeconds(40);
  Send(Commands::GAME_RESULT);

  EXPECT_NEAR(GameAnalysisData::TotalGameTime, 20, 0.05);
  EXPECT_EQ(ReportedSeconds(), "20");
  EXPECT_EQ(*sink->LastMap("LevelEnd")->Find("UseRetry"), "0");
}

TEST_F(BattleClock, ANewBattleStartsFromZero) {
  Send(Commands::GAME_START);
  world.StepSeconds(8);
  Send(Commands::GAME_PASS);
  world.StepSeconds(3);
  Send(Commands::GAME_MAIN);
  Send(Commands::GAME_START);
  world.StepSeconds(4);
  Send(Commands::GAME_PASS);

  // LastMap picks the later of the two LevelEnd events; a clock that ran on from the first battle
  // would report 12.
  EXPECT_EQ(ReportedSeconds(), "4");
}

TEST_F(BattleClock, TheSlowMotionOfALiftedFingerStillCountsAsRealTime) {
  Send(Commands::GAME_START);
  world.time().timeScale = GameGlobalData::GAME_TIMESCALE_SLOW;
  world.StepSeconds(6);
  Send(Commands::GAME_PASS);

  EXPECT_EQ(ReportedSeconds(), "6");
}

}  // namespace
}  // namespace drovelGame::testing
