#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The sprites of one atlas texture by name. An atlas is the resource "GameAtlas/<Name>": a JSON
// file "<Name>.json" of sprite rectangles beside the texture "<Name>.png" (only the window
// backend reads the texture). The JSON:
//
//   {
//     "width": 512, "height": 256,   // texture size in pixels; optional, when given rects must fit
//     "pixelsPerUnit": 100,          // optional, 100 by default, for every sprite of the atlas
//     "sprites": [
//       {"name": "bingdu_0", "x": 0, "y": 0, "w": 40, "h": 56, "pivot": [0.5, 0.5]}
//     ]
//   }
//
// x, y: the rect's top-left corner in the texture, pixels, y down (as image files are stored);
// w, h: its size in pixels (above 0); pivot: optional, 0..1 inside the rect from its bottom-left,
// the centre by default. Bad entries and repeated names are logged and skipped (the first wins).
class SpriteAtlas {
 public:
  // An atlas with no sprites (what a missing atlas resource reads as).
  explicit SpriteAtlas(std::string path) : path_(std::move(path)) {}
  // Parses the JSON text of the atlas at `path`; a malformed text gives an empty atlas (logged).
  static std::shared_ptr<const SpriteAtlas> Parse(std::string path, std::string_view json);

  const std::string& path() const { return path_; }
  int textureWidth() const { return textureWidth_; }
  int textureHeight() const { return textureHeight_; }
  // The sprites in the order of the file.
  const std::vector<SpritePtr>& sprites() const { return sprites_; }

  // The sprite, or null (logged) when the atlas has none of that name.
  SpritePtr GetSprite(std::string_view name) const;
  bool HasSprite(std::string_view name) const { return byName_.contains(std::string(name)); }

 private:
  std::string path_;
  int textureWidth_ = 0, textureHeight_ = 0;
  std::vector<SpritePtr> sprites_;
  std::unordered_map<std::string, SpritePtr> byName_;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace engine
