/*
 * Composites straight-alpha colours in floating point, so layers build up without rounding to
 * bytes until ToBytes; pixels outside the canvas are ignored, which lets shapes overhang it.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void Canvas::Blend(int x, int y, Rgba color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = std::clamp(color.a * coverage, 0.f, 1.f);
  if (sa <= 0) return;
  Rgba& d = pixels_[static_cast<size_t>(y * width_ + x)];
  const float outA = sa + d.a * (1 - sa);
  if (outA <= 0) return;
  // Weighted by alpha, then divided by outA: half-covered opaque red on an empty pixel keeps r = 1
  // and gets alpha 0.5.
  d.r = (color.r * sa + d.r * d.a * (1 - sa)) / outA;
  d.g = (color.g * sa + d.g * d.a * (1 - sa)) / outA;
  d.b = (color.b * sa + d.b * d.a * (1 - sa)) / outA;
  d.a = outA;
}

std::vector<uint8_t> Canvas::ToBytes() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  for (const Rgba& p : pixels_) {
    bytes.push_back(channel(p.r));
    bytes.push_back(channel(p.g));
    bytes.push_back(channel(p.b));
    bytes.push_back(channel(p.a));
  }
  return bytes;
}

}  // namespace artgen
