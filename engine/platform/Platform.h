#pragma once

namespace engine {

// The system the game runs on; injectable so that tests can take each platform's branch.
enum class Platform { Android, IOS, Desktop };

}  // namespace engine
