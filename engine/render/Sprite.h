#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

// A named rectangle of an atlas texture. Sprites are shared and immutable once loaded.
struct Sprite {
  std::string atlas;          // atlas resource path ("GameAtlas/MainAtlas")
  std::string name;           // sprite name inside the atlas ("bingdu_0")
  int x = 0, y = 0;           // top-left of the rect in the atlas texture, pixels
  int width = 0, height = 0;  // pixels
  Vec2 pivot{0.5f, 0.5f};     // 0..1 inside the rect, from the bottom-left
  float pixelsPerUnit = 100;

  Vec2 sizeInUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
