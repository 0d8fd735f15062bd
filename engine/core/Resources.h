#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Resources are addressed by path under the asset folder, without extension ("GameJson/Level").
class Resources {
 public:
  static void SetRoot(std::string directory);
  static const std::string& Root();

  // The text of "<root>/<path>.json", "<root>/<path>.txt" or "<root>/<path>", first found.
  // Paths that would leave the asset folder (absolute, or with "..") are refused.
  static std::optional<std::string> LoadText(std::string_view path);
  // The file behind a resource path, or nothing when none exists.
  static std::optional<std::string> Locate(std::string_view path);
};

}  // namespace engine
