/*
 * Runs the binding function during construction, if one has been set.
 */
#include "game/core/ApplicationFacade.h"

namespace drovelGame {

ApplicationFacade::ApplicationFacade() {
  if (bindings_) bindings_(*this);
}

}  // namespace drovelGame
