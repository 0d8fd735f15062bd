#pragma once

#include "game/core/Singleton.h"

#include <string>

namespace drovelGame {

// The one object through which the screens ask for a rewarded video.
class AdManager : public Singleton<AdManager> {
 public:
  // Whether a video can be shown for the placement; `path` names the asking offer.
  virtual bool IsLoad(const std::string& id, const std::string& path) {
    (void)id;
    (void)path;
    return true;
  }

 protected:
  AdManager() = default;
};

}  // namespace drovelGame
