/*
 * Finds asset files by relative path in an ordered list of root directories and reads them as
 * text. Locate checks the path and probes the roots; LoadText builds on it, so both refuse the
 * same paths. The list is shared without a lock, so changing it must not overlap a lookup.
 */
#include "engine/core/Resources.h"
#include "BuildPaths.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::vector<std::string>& RootStorage() {
  static std::vector<std::string> roots = {QUELLMARK_ASSET_DIR, QUELLMARK_GENERATED_ASSET_DIR};
  return roots;
}

bool IsInsideAssets(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::filesystem::path p{std::string(path)};
  // Compares whole path parts: "a/../b" is refused, "a..b" is accepted.
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

void Resources::SetRoots(std::vector<std::string> directories) { RootStorage() = std::move(directories); }

void Resources::SetRoot(std::string directory) {
  auto& roots = RootStorage();
  // Replaces the first root alone; later ones remain as fallbacks.
  if (roots.empty()) roots.push_back(std::move(directory));
  else roots.front() = std::move(directory);
}

const std::string& Resources::Root() {
  static const std::string none;
  return RootStorage().empty() ? none : RootStorage().front();
}

const std::vector<std::string>& Resources::Roots() { return RootStorage(); }

std::optional<std::string> Resources::Locate(std::string_view path, std::initializer_list<const char*> extensions) {
  if (!IsInsideAssets(path)) {
    log::Warn("resource path refused: {}", path);
    return std::nullopt;
  }
  // Root order outranks extension order: an earlier root's second extension beats a later root's
  // first.
  for (const std::string& root : RootStorage()) {
    const std::string base = root + "/" + std::string(path);
    for (const char* extension : extensions) {
      // With an error code, a failed probe moves on to the next candidate instead of throwing.
      std::error_code error;
      const std::string candidate = base + extension;
      if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file yields an empty string, not nullopt.
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
