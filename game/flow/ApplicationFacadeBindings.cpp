/*
 * Fills the facade with its three proxies and ties each notification name to the command class
 * that handles it. A family of names shares one command class, and the command tells them apart by
 * the notification's name.
 */
#include "game/flow/ApplicationFacadeBindings.h"

#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/economy/DailyTaskCommand.h"
#include "game/flow/GameCommand.h"
#include "game/flow/GameProxy.h"
#include "game/screens/DialogueCommand.h"
#include "game/screens/MainProxy.h"
#include "game/screens/PropertyCommand.h"
#include "game/screens/PropertyProxy.h"
#include "game/screens/TutorialCommand.h"

#include <memory>

namespace drovelGame {

void BindApplicationFacade(ApplicationFacade& facade) {
  // The facade takes ownership of each proxy. GameCommand looks GameProxy up again through
  // RetrieveProxyAs, so no pointer is kept here.
  facade.RegisterProxy(std::make_unique<GameProxy>());
  facade.RegisterProxy(std::make_unique<MainProxy>());
  facade.RegisterProxy(std::make_unique<PropertyProxy>());

  for (const char* name : {Commands::GAME_MAIN, Commands::GAME_START, Commands::GAME_PASS, Commands::GAME_FAIL,
                           Commands::GAME_CONTINUE, Commands::GAME_RESULT, Commands::GAME_AD_UPGRADE}) {
    facade.RegisterCommand<GameCommand>(name);
  }
  // A new upgrade notification has to be added to this list as well, or PropertyCommand is not
  // bound to it.
  for (const char* name :
       {Commands::MAIN_PORPERTY_UPGRADE, Commands::WEAPON_PORPERTY_UPGRADE, Commands::COIN_PORPERTY_UPGRADE,
        Commands::MAIN_PORPERTY_UPGRADE_FREE, Commands::WEAPON_PORPERTY_UPGRADE_FREE,
        Commands::COIN_PORPERTY_UPGRADE_FREE, Commands::PORPERTY_SHOW, Commands::PORPERTY_UPGRADE_FREE_FAIL}) {
    facade.RegisterCommand<PropertyCommand>(name);
  }
  facade.RegisterCommand<TutorialCommand>(Commands::TUTORIAL_SET_STEP);
  // GameCommand::GameStart sends this name with a callback as its body; the callback calls
  // GameProxy::Start.
  facade.RegisterCommand<DialogueCommand>(Commands::DIALOGUE_CHECK_START);
  facade.RegisterCommand<DialogueCommand>(Commands::DIALOGUE_CHECK_RESULT);
  for (const char* name :
       {Commands::TASK_GETREWARD, Commands::TASK_UPGRADE, Commands::TASK_GETREWARD_FINAL, Commands::TASK_COIN_MULT}) {
    facade.RegisterCommand<DailyTaskCommand>(name);
  }
}

}  // namespace drovelGame
