#pragma once

#include <functional>
#include <string>

namespace drovelGame {

// The callbacks of one ad kind, through which a backend reports what its SDK did. Any slot may be
// empty; a report into an empty slot is dropped.
struct AdEventListen {
  std::function<void(const std::string& id)> OnLoad;
  std::function<void(const std::string& id)> OnStart;
  std::function<void(const std::string& id)> OnShow;
  std::function<void(const std::string& id)> OnClick;
  std::function<void(const std::string& id, const std::string& type, float amount)> OnReward;
  std::function<void(const std::string& id)> OnClose;
  std::function<void(const std::string& id, const std::string& message)> OnError;
};

}  // namespace drovelGame
