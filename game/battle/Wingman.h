#pragma once

#include "game/battle/craft/RoleBase.h"

namespace drovelGame {

// The escort craft of the wingman pickup. Not built yet.
class Wingman : public RoleBase {
 public:
  // Leaves the field.
  virtual void Stop() {}
};

}  // namespace drovelGame
