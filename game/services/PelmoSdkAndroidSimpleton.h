#pragma once

#include "game/services/AdBase.h"

namespace drovelGame {

// The backend over the SDK's simplified API, addressed by placement id. Its SDK calls come with
// the Java wrappers; until then it has the base's operations.
class PelmoSdkAndroidSimpleton : public AdBase {};

}  // namespace drovelGame
