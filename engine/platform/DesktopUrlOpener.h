#pragma once

#include <string>

namespace engine {

// Hands an address to the desktop's opener (xdg-open) as its one argument, without a shell, and
// does not wait for it. False, logged, when the opener cannot be started.
bool OpenWithDesktopOpener(const std::string& url);

}  // namespace engine
