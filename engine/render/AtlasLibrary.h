#pragma once

#include "engine/render/SpriteAtlas.h"

#include <string_view>

namespace engine {

// Sprite atlases by resource path ("GameAtlas/MainAtlas"), each parsed once and shared.
class AtlasLibrary {
 public:
  // Never null: a missing or malformed atlas is logged and reads as an atlas without sprites.
  static SpriteAtlasPtr Load(std::string_view path);
  // The sprite `name` of the atlas at `path`, or null (logged).
  static SpritePtr LoadSprite(std::string_view path, std::string_view name);
  static void Clear();
};

}  // namespace engine
