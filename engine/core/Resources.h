#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Resources are addressed by path without extension ("GameJson/Level") and looked up in the
// asset folders in order: the committed assets, then those generated at build time.
class Resources {
 public:
  static void SetRoots(std::vector<std::string> directories);
  // Replaces the first folder (tests point it at their fixtures), keeping the generated one.
  static void SetRoot(std::string directory);
  static const std::string& Root();
  static const std::vector<std::string>& Roots();

  // The text of "<root>/<path>.json", "<root>/<path>.txt" or "<root>/<path>", first found.
  // Paths that would leave the asset folders (absolute, or with "..") are refused.
  static std::optional<std::string> LoadText(std::string_view path);
  // The file behind a resource path, trying the given extensions in order.
  static std::optional<std::string> Locate(std::string_view path,
                                           std::initializer_list<const char*> extensions = {".json", ".txt", ""});
};

}  // namespace engine
