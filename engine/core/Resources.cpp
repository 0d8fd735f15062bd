#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string& RootStorage() {
  static std::string root = QUELLMARK_ASSET_DIR;
  return root;
}

bool IsInsideAssets(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::filesystem::path p{std::string(path)};
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

void Resources::SetRoot(std::string directory) { RootStorage() = std::move(directory); }

const std::string& Resources::Root() { return RootStorage(); }

std::optional<std::string> Resources::Locate(std::string_view path) {
  if (!IsInsideAssets(path)) {
    log::Warn("resource path refused: {}", path);
    return std::nullopt;
  }
  const std::string base = Root() + "/" + std::string(path);
  for (const char* extension : {".json", ".txt", ""}) {
    std::error_code error;
    const std::string candidate = base + extension;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
