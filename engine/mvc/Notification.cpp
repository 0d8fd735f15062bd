/*
 * Builds a notification from a name, body and type taken by value and moved into its fields.
 */
#include "engine/mvc/Notification.h"

#include <utility>

namespace engine::mvc {

Notification::Notification(std::string name, Body body, std::string type)
    : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

}  // namespace engine::mvc
