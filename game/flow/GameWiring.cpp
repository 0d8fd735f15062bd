#include "game/flow/GameWiring.h"

#include "game/battle/BallManger.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ConfigTables.h"
#include "game/core/CoreServices.h"
#include "game/core/PlayerPrefs.h"
#include "game/economy/TimeRefreshTask.h"
#include "game/flow/ApplicationFacadeBindings.h"
#include "game/screens/TutorialManager.h"
#include "game/services/SdkCoreServices.h"

namespace drovelGame {

void WireGame() {
  static SdkCoreServices services;
  ApplicationFacade::UseBindings(&BindApplicationFacade);
  ConfigTables::UseLevelBuilder(
      [](int curLevel, const LevelStruct& row) { BallManger::Instance().Init(curLevel, row); });
  CoreServices::Use(&services);
  // The upgrade guides are due again on a new day; the weapon trial keeps its day flag in the store.
  TimeRefreshTask::UseUpperResets([] {
    TutorialManager::Instance().SetGuideFireSpeed(false);
    TutorialManager::Instance().SetGuideFirePower(false);
    PlayerPrefs::SetInt("MaxOpenToday", 0);
  });
}

}  // namespace drovelGame
