#pragma once

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

#include <string>
#include <vector>

namespace engine::mvc {

// Connects a screen to the notifications: game mediators derive, keep the view they serve and
// switch on the notification's name.
class Mediator : public Notifier {
 public:
  explicit Mediator(std::string name);

  const std::string& GetMediatorName() const { return name_; }

  // Asked once, at registration: the names this mediator observes. The default is none.
  virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
  // Called for each notification of a listed name; the default ignores it.
  virtual void HandleNotification(const Notification& notification) { (void)notification; }
  // Called by the facade once the mediator observes its interests; the default does nothing.
  virtual void OnRegister() {}
  // Called by the facade when the mediator is removed, after it stopped observing, while it can
  // still send; the default does nothing.
  virtual void OnRemove() {}

 private:
  std::string name_;
};

}  // namespace engine::mvc
