#pragma once

#include "game/services/AdBase.h"

namespace drovelGame {

// The backend over the Android ad SDK with one Java object per ad kind. Its SDK calls come with
// the Java wrappers; until then it has the base's operations.
class PelmoSdkAndroid : public AdBase {};

}  // namespace drovelGame
