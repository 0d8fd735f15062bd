/*
 * Takes the proxy's name by value and moves it in.
 */
#include "engine/mvc/Proxy.h"

#include <utility>

namespace engine::mvc {

Proxy::Proxy(std::string name) : name_(std::move(name)) {}

}  // namespace engine::mvc
