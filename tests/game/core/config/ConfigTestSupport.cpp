/*
 * Gives the config tests scratch folders whose names differ by process and by object, and works
 * out the asset and repository paths from one build-time directory.
 */
#include "tests/game/core/config/ConfigTestSupport.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

namespace drovelGame::testing {

TempFolder::TempFolder(const std::string& name) {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::path(::testing::TempDir()) /
          (name + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // A process id can come round again, so a folder left by an earlier run is cleared first.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code overload reports a failed removal without throwing, which would be fatal in a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path AssetFolder() { return std::filesystem::path(QUELLMARK_ASSET_DIR) / "GameJson"; }

std::filesystem::path RepositoryRoot() { return std::filesystem::path(QUELLMARK_ASSET_DIR).parent_path(); }

}  // namespace drovelGame::testing
