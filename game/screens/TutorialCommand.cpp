/*
 * Runs the tutorial step that GameGlobalData::TutorialState selects; the notification itself
 * carries nothing that is used. States other than 0, 1 and 2 do nothing. The command does not
 * advance the state: TutorialViewMediator does that as the player confirms or presses. Steps 1 and
 * 2 borrow a button from the upgrade panel and send it to the overlay as a TutorialStep.
 */
#include "game/screens/TutorialCommand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/screens/PropertyView.h"
#include "game/screens/TutorialView.h"

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// The upgrade panel's widgets; null (logged) while the panel has no mediator yet.
const PropertyView* Panel() {
  if (!ApplicationFacade::Instance().HasMediator(Mediators::PROPERTY)) {
    engine::log::Warn("Tutorial step without the upgrade panel");
    return nullptr;
  }
  return UIViewManager::Instance().GetView<PropertyView>(Views::PROPERTY_VIEW);
}

}  // namespace

void TutorialCommand::Execute(const engine::mvc::Notification& notification) {
  (void)notification;
  switch (GD::TutorialState) {
    case 0:
      UIViewManager::Instance().ShowView(Views::TUTORIAL_VIEW, Mediators::TUTORIAL_GAMING_TIP);
      break;
    case 1:
      OpenUpGradeView();
      break;
    case 2:
      UpGradePower();
      break;
    default:
      break;
  }
}

void TutorialCommand::OpenUpGradeView() {
  if (GD::ActualLevel() != 2) return;
  const PropertyView* panel = Panel();
  if (!panel) return;
  const float price = GD::GetFireCost(GD::GetFirePowerData());
  // The coins are raised to the price, not by it: with a price of 100 and 30 coins the player ends
  // with 100. A player who can already pay keeps the one top-up unused.
  if (price > GD::CurCoin && PlayerPrefs::GetInt(KEY_COIN_TOP_UP, 0) == 0) {
    PlayerPrefs::Transaction transaction;
    GD::SetCurCoin(price);
    PlayerPrefs::SetInt(KEY_COIN_TOP_UP, 1);
    ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_REFRESH_VIEW);
  }
  // Shown before the notification is sent, because the overlay's mediator is registered while its
  // view initialises and could not hear it earlier.
  UIViewManager::Instance().ShowView(Views::TUTORIAL_VIEW);
  TutorialStep step{panel->btnPropertys[0], panel->mainPropertyPos};
  ApplicationFacade::Instance().SendNotification(Mediators::TUTORIAL_OPEN_UPGAREDVIEW, engine::mvc::Body::Record(step));
}

void TutorialCommand::UpGradePower() {
  const PropertyView* panel = Panel();
  if (!panel) return;
  engine::Button* button = panel->btnMainUpGrades[1].Get();
  // A missing button leaves the position at zero; the overlay's mediator ignores a step without a
  // button.
  const engine::Vec3 at = button ? button->transform().position() : engine::Vec3{};
  ApplicationFacade::Instance().SendNotification(
      Mediators::TUTORIAL_UPGARED_POWER, engine::mvc::Body::Record(TutorialStep{panel->btnMainUpGrades[1], at}));
}

}  // namespace drovelGame
