/*
 * Picks the preferences file's base folder from the environment, falling back step by step, and
 * creates the folders before returning the path.
 */
#include "engine/store/DefaultStorePath.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// Unset, empty and relative values (such as "data") all give an empty path, so callers test only
// empty().
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultStorePath() {
  std::filesystem::path dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
  if (dataHome.empty()) {
    const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    // Without a home the working folder is the only place left to keep the file.
    dataHome = home.empty() ? std::filesystem::path(".") : home / ".local" / "share";
  }
  const std::filesystem::path folder = dataHome / "quellmark";
  std::error_code ec;
  // With `ec` a failure is reported here instead of thrown, and an existing folder counts as
  // success.
  std::filesystem::create_directories(folder, ec);
  if (ec) log::Error("Preferences folder {} cannot be created: {}", folder.string(), ec.message());
  return folder / "prefs.db";
}

}  // namespace engine
