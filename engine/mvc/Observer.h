#pragma once

#include "engine/mvc/Notification.h"

#include <functional>

namespace engine::mvc {

// One listener of one notification name. A send iterates over shared copies of the observers,
// so an observer removed meanwhile is only detached: it stays alive but is no longer called.
class Observer {
 public:
  using Callback = std::function<void(const Notification&)>;

  explicit Observer(Callback callback);

  // Does nothing once detached.
  void Notify(const Notification& notification) const;
  void Detach() { attached_ = false; }

 private:
  Callback callback_;
  bool attached_ = true;
};

}  // namespace engine::mvc
