#include "game/core/Commands.h"
#include "game/core/GamePlatform.h"
#include "game/core/GameState.h"
#include "game/core/Mediators.h"
#include "game/screens/GradeView.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// The real prompt, reached the way play reaches it: back home after a run.
class RatingPromptFlow : public GameFlowFixture {
 protected:
  // Home after a run at this level (0-based); whether the prompt came.
  bool HomeAfterRunAt(int curLevel) {
    GD::GameState = GameState::Result;
    GD::CurLevel = curLevel;
    trace.Clear();
    Send(Commands::GAME_MAIN);
    return trace.Has("show GRADE_VIEW");
  }
  GradeViewMediator& prompt() {
    return *ApplicationFacade::Instance().RetrieveMediatorAs<GradeViewMediator>(Mediators::GRADE);
  }
};

TEST_F(RatingPromptFlow, ADeclineSkipsOnlyItsLevelAndARatingEndsThePromptsForGood) {
  InstallStandIns(std::vector<LevelType>(40, LevelType::Common));
  GamePlatform::Set(engine::Platform::Android);
  Launch();

  ASSERT_TRUE(HomeAfterRunAt(10));  // level 11
  prompt().Decline();
  EXPECT_FALSE(HomeAfterRunAt(10));
  ASSERT_TRUE(HomeAfterRunAt(20));  // level 21

  prompt().ChooseStars(4);
  prompt().Confirm();
  EXPECT_EQ(store.GetInt("IsEvaluate", 0), 1);
  EXPECT_FALSE(HomeAfterRunAt(30));
}

}  // namespace
}  // namespace drovelGame::testing
