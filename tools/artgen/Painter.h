#pragma once

#include "Canvas.h"

#include <nlohmann/json.hpp>

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace artgen {

// Draws the shapes of a sprite description onto a canvas, anti-aliased through signed distances.
// Coordinates are pixels from the sprite's top-left corner.
class Painter {
 public:
  explicit Painter(std::string fontPath) : fontPath_(std::move(fontPath)) {}
  ~Painter();

  // Throws std::runtime_error naming the problem when a shape is malformed.
  void Draw(Canvas& canvas, int originX, int originY, const nlohmann::json& shape);

 private:
  void DrawText(Canvas& canvas, int originX, int originY, const nlohmann::json& shape);
  TTF_Font* Font(int size);

  std::string fontPath_;
  std::vector<std::pair<int, TTF_Font*>> fonts_;
};

Rgba ParseColor(const nlohmann::json& value);

}  // namespace artgen
