#pragma once

namespace drovelGame {

// Names of the facade's proxies.
struct Proxys {
  static constexpr const char* MAIN = "MAIN";
  static constexpr const char* GAMING = "GAMING";
  static constexpr const char* PROPERTY = "PROPERTY";
};

}  // namespace drovelGame
