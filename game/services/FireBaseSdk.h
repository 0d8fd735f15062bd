#pragma once

#include "engine/platform/JavaObject.h"
#include "game/services/EventMap.h"

#include <string>
#include <utility>
#include <vector>

namespace drovelGame {

// Forwards map events to the game's activity on the Java side, as two parallel arrays of keys and
// values in the map's order.
class FireBaseSdk {
 public:
  explicit FireBaseSdk(bool isDebug);

  void OnEvent(const std::string& eventName, const EventMap& map);
  // The keys and the values of the map, in its order.
  static std::pair<std::vector<std::string>, std::vector<std::string>> ParseArray(const EventMap& map);
  // A Java hash map with the map's entries (for Java methods that take one; OnEvent does not).
  static engine::JavaObject ParseMap(const EventMap& map);

  bool IsDebug = false;
};

}  // namespace drovelGame
