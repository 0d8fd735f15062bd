/*
 * Turns property notifications into calls on the proxies. PORPERTY_SHOW runs the home visit's
 * rules, opens the panel and has it initialise itself; the upgrade commands go to MainProxy and
 * end in a refresh of the panel. The row to upgrade travels in the notification body.
 */
#include "game/screens/PropertyCommand.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/Mediators.h"
#include "game/core/Proxys.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/screens/MainProxy.h"
#include "game/screens/MainView.h"
#include "game/screens/PropertyProxy.h"

#include <string>

namespace drovelGame {
namespace {

// The coin-tab effect plays over the home screen's offline collect button.
engine::Vec2 OfflineButtonPosition(engine::Vec2 fallback) {
  const auto* home = UIViewManager::Instance().GetView<MainView>(Views::MAIN_VIEW);
  // Home view and button may both be absent; the caller's position is then returned unchanged.
  const engine::Button* button = home ? home->btnOffline.Get() : nullptr;
  return button ? button->transform().position().xy() : fallback;
}

}  // namespace

void PropertyCommand::Execute(const engine::mvc::Notification& notification) {
  ApplicationFacade& facade = ApplicationFacade::Instance();
  const std::string& name = notification.GetName();
  if (name == Commands::PORPERTY_SHOW) {
    // HomeVisit comes before PROPERTY_INIT, because the panel draws the offer, the trial and the
    // unlocked weapons that these rules decide.
    if (auto* rules = facade.RetrieveProxyAs<PropertyProxy>(Proxys::PROPERTY)) rules->HomeVisit();
    UIViewManager::Instance().ShowView(Views::PROPERTY_VIEW);
    facade.SendNotification(Mediators::PROPERTY_INIT);
    return;
  }
  auto* upgrades = facade.RetrieveProxyAs<MainProxy>(Proxys::MAIN);
  if (!upgrades) return;
  // A notification without a row gives -1, and MainProxy receives that as it is.
  const int row = notification.BodyInt(-1);
  if (name == Commands::MAIN_PORPERTY_UPGRADE) {
    upgrades->MainUpGradeByCoin(row);
  } else if (name == Commands::WEAPON_PORPERTY_UPGRADE) {
    upgrades->WeaponUpGradeByCoin(row);
  } else if (name == Commands::COIN_PORPERTY_UPGRADE) {
    // Set before the upgrade, so that the position is in place when CoinUpGradeByCoin runs; if the
    // button is missing the old position stays.
    upgrades->upgradeCoinEffPos = OfflineButtonPosition(upgrades->upgradeCoinEffPos);
    upgrades->CoinUpGradeByCoin(row);
  } else if (name == Commands::MAIN_PORPERTY_UPGRADE_FREE) {
    upgrades->MainUpGradeByFree(row);
  } else if (name == Commands::WEAPON_PORPERTY_UPGRADE_FREE) {
    upgrades->WeaponUpGradeByFree(row);
  } else if (name == Commands::COIN_PORPERTY_UPGRADE_FREE) {
    upgrades->CoinUpGradeByFree(row);
  } else if (name == Commands::PORPERTY_UPGRADE_FREE_FAIL) {
    upgrades->SetFreeUpGrade();
  } else {
    // An unknown name leaves without a refresh.
    return;
  }
  facade.SendNotification(Mediators::PROPERTY_REFRESH_VIEW);
}

}  // namespace drovelGame
