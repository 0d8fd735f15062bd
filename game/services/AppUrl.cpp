/*
 * Hands an address to the installed opener, or logs it and reports failure.
 */
#include "game/services/AppUrl.h"

#include "engine/core/Log.h"

namespace drovelGame {

bool AppUrl::Open(const std::string& url) {
  if (!opener_) {
    engine::log::Info("no opener for the address:{}", url);
    return false;
  }
  return opener_(url);
}

}  // namespace drovelGame
