#pragma once

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

// An action bound to notification names; a new instance runs for every notification and is
// discarded afterwards, so a command keeps no state between sends.
class Command : public Notifier {
 public:
  virtual void Execute(const Notification& notification) = 0;
};

}  // namespace engine::mvc
