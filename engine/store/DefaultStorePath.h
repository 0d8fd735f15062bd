#pragma once

#include <filesystem>

namespace engine {

// "$XDG_DATA_HOME/quellmark/prefs.db", or under "$HOME/.local/share" when XDG_DATA_HOME is unset or
// not absolute (as the XDG rules ask). Creates the folder; a failure is logged and the store that
// opens the path then keeps its values in memory.
std::filesystem::path DefaultStorePath();

}  // namespace engine
