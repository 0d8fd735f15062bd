#pragma once

#include "engine/mvc/Facade.h"
#include "game/core/Singleton.h"

namespace drovelGame {

// The game's one facade: the proxies "GAMING", "MAIN", "PROPERTY" and the command bindings, made
// on its first use (at the latest when the view manager is made at start-up).
class ApplicationFacade : public engine::mvc::Facade, public Singleton<ApplicationFacade> {
 protected:
  ApplicationFacade();
};

}  // namespace drovelGame
