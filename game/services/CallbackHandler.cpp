/*
 * Binds three named messages to handlers. The two share results go on as notifications through
 * ApplicationFacade with their text dropped, while Init takes its message and does nothing.
 */
#include "game/services/CallbackHandler.h"

#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"

using drovelGame::ApplicationFacade;
using drovelGame::Mediators;

void CallbackHandler::Awake() {
  // Each lambda captures this, so the handler must outlive its registrations.
  RegisterMessage("ShareSuc", [this](const std::string& text) { ShareSuc(text); });
  RegisterMessage("ShareFail", [this](const std::string& text) { ShareFail(text); });
  RegisterMessage("Init", [this](const std::string& text) { Init(text); });
}

void CallbackHandler::ShareSuc(const std::string& context) {
  (void)context;
  ApplicationFacade::Instance().SendNotification(Mediators::SHARE_SUCCESS);
}

void CallbackHandler::ShareFail(const std::string& context) {
  (void)context;
  ApplicationFacade::Instance().SendNotification(Mediators::SHARE_FAIL);
}

void CallbackHandler::Init(const std::string& context) { (void)context; }
