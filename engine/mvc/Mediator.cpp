/*
 * Stores the name under which the mediator is registered and found.
 */
#include "engine/mvc/Mediator.h"

#include <utility>

namespace engine::mvc {

Mediator::Mediator(std::string name) : name_(std::move(name)) {}

}  // namespace engine::mvc
