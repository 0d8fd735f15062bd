#pragma once

#include "engine/mvc/Proxy.h"
#include "game/core/Proxys.h"

namespace drovelGame {

// The upgrade rules' data.
class PropertyProxy : public engine::mvc::Proxy {
 public:
  PropertyProxy() : Proxy(Proxys::PROPERTY) {}
};

}  // namespace drovelGame
