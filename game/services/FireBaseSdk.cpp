/*
 * Delivers a map event as one Java call on the current activity, using the bridge that SdkUtils
 * supplies. OnEvent splits the map through ParseArray, while ParseMap is a separate conversion.
 */
#include "game/services/FireBaseSdk.h"

#include "engine/core/Log.h"
#include "game/services/SdkUtils.h"

namespace drovelGame {

FireBaseSdk::FireBaseSdk(bool isDebug) : IsDebug(isDebug) {
  if (IsDebug) engine::log::Info("FireBaseSdk initialised");
}

void FireBaseSdk::OnEvent(const std::string& eventName, const EventMap& map) {
  auto [keys, values] = ParseArray(map);
  engine::AndroidBridge& java = SdkUtils::Instance().bridge();
  java.Call(java.CurrentActivity(), "fireBaseOnEvent", {eventName, std::move(keys), std::move(values)});
  if (IsDebug) engine::log::Info("FireBaseSdk event {}", eventName);
}

std::pair<std::vector<std::string>, std::vector<std::string>> FireBaseSdk::ParseArray(const EventMap& map) {
  std::vector<std::string> keys, values;
  // Both arrays grow together, so index i names one field in each: LEVEL=5, FailCount=2 gives
  // [LEVEL, FailCount] and [5, 2].
  for (const auto& [key, value] : map.Entries()) {
    keys.push_back(key);
    values.push_back(value);
  }
  return {std::move(keys), std::move(values)};
}

engine::JavaObject FireBaseSdk::ParseMap(const EventMap& map) {
  engine::AndroidBridge& java = SdkUtils::Instance().bridge();
  engine::JavaObject hashMap = java.New("java.util.HashMap", {});
  for (const auto& [key, value] : map.Entries()) {
    // Java's put returns the previous value as an Object, hence the named return type; the HashMap
    // does not keep the map's order.
    java.CallObject(hashMap, "put", {key, value}, "java.lang.Object");
  }
  return hashMap;
}

}  // namespace drovelGame
