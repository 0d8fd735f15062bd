/*
 * Passes a send on to the attached facade; with none attached, the notification's name is logged
 * and the send is dropped.
 */
#include "engine/mvc/Notifier.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"

#include <utility>

namespace engine::mvc {

void Notifier::SendNotification(const std::string& name, Body body, const std::string& type) const {
  if (!facade_) {
    log::Warn("SendNotification without facade:{}", name);
    return;
  }
  facade_->SendNotification(name, std::move(body), type);
}

}  // namespace engine::mvc
