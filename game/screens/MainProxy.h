#pragma once

#include "engine/mvc/Proxy.h"
#include "game/core/Proxys.h"

namespace drovelGame {

// The home screen's data.
class MainProxy : public engine::mvc::Proxy {
 public:
  MainProxy() : Proxy(Proxys::MAIN) {}
};

}  // namespace drovelGame
