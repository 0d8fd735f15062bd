#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace engine {

// Textures by resource path, read once: the PNG file "<path>.png" under the asset folder, of
// which only the header is read (for the size).
class TextureLibrary {
 public:
  // Null (logged) when there is no such PNG or it is not a PNG.
  static TexturePtr Load(std::string_view path);
  static void Clear();
};

}  // namespace engine
