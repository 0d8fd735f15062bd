#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

// The configuration request to the maker's server (a scene behaviour, outside the game namespace).
class UrlController : public engine::Component {
 public:
  using Answer = std::function<void(const std::string& text)>;

  virtual void Init() {}
  // Asks whether an update is offered; `action` later gets the answer on the main thread.
  virtual void GetConfig(const std::string& packName, Answer action) {
    (void)packName;
    (void)action;
  }
};
