/*
 * Holds one callback and runs it until detached; an empty callback is skipped, since invoking it
 * would throw.
 */
#include "engine/mvc/Observer.h"

#include <utility>

namespace engine::mvc {

Observer::Observer(Callback callback) : callback_(std::move(callback)) {}

void Observer::Notify(const Notification& notification) const {
  if (attached_ && callback_) callback_(notification);
}

}  // namespace engine::mvc
