#include "game/flow/GameWiring.h"

#include "game/battle/BallManger.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ConfigTables.h"
#include "game/core/CoreServices.h"
#include "game/flow/ApplicationFacadeBindings.h"
#include "game/services/SdkCoreServices.h"

namespace drovelGame {

void WireGame() {
  static SdkCoreServices services;
  ApplicationFacade::UseBindings(&BindApplicationFacade);
  ConfigTables::UseLevelBuilder(
      [](int curLevel, const LevelStruct& row) { BallManger::Instance().Init(curLevel, row); });
  CoreServices::Use(&services);
}

}  // namespace drovelGame
