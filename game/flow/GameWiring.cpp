#include "game/flow/GameWiring.h"

#include "game/battle/BallManger.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ConfigTables.h"
#include "game/core/CoreServices.h"
#include "game/core/PlayerPrefs.h"
#include "game/economy/TimeRefreshTask.h"
#include "game/flow/ApplicationFacadeBindings.h"
#include "game/services/SdkCoreServices.h"

namespace drovelGame {

void WireGame() {
  static SdkCoreServices services;
  ApplicationFacade::UseBindings(&BindApplicationFacade);
  ConfigTables::UseLevelBuilder(
      [](int curLevel, const LevelStruct& row) { BallManger::Instance().Init(curLevel, row); });
  CoreServices::Use(&services);
  // The upgrade hints and the weapon trial keep their day flags in the store alone for now.
  TimeRefreshTask::UseUpperResets([] {
    PlayerPrefs::SetInt("FireSpeedGuide", 0);
    PlayerPrefs::SetInt("FirePowerGuide", 0);
    PlayerPrefs::SetInt("MaxOpenToday", 0);
  });
}

}  // namespace drovelGame
