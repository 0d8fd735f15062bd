#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// A straight-alpha float image that shapes are composited onto, top-left origin.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Composites `color` over the pixel with the given coverage (0..1), source-over.
  void Blend(int x, int y, Rgba color, float coverage);
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
  // 8-bit RGBA rows, top first.
  std::vector<uint8_t> ToBytes() const;

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

}  // namespace artgen
