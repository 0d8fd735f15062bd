/*
 * Builds the whole chain of shrinking pictures in the constructor; afterwards it is only read.
 * Pixels are premultiplied once at full size, so that averaging weighs colour by alpha and
 * transparent pixels add no tint of their own.
 */
#include "engine/sdl/MipChain.h"

#include <algorithm>

namespace engine {
namespace {

uint32_t Premultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 / 255 = 100.
  auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | scale((p >> 16) & 0xff) << 16 | scale((p >> 8) & 0xff) << 8 | scale(p & 0xff);
}

// Odd sides round up and the last row or column is counted twice: width 5 becomes 3, and its last
// pixel reads column 4 for both x0 and x1.
MipChain::Level Halve(const MipChain::Level& from) {
  MipChain::Level to;
  to.width = std::max(1, (from.width + 1) / 2);
  to.height = std::max(1, (from.height + 1) / 2);
  to.pixels.resize(static_cast<size_t>(to.width) * static_cast<size_t>(to.height));
  for (int y = 0; y < to.height; ++y) {
    const int y0 = std::min(2 * y, from.height - 1), y1 = std::min(2 * y + 1, from.height - 1);
    for (int x = 0; x < to.width; ++x) {
      const int x0 = std::min(2 * x, from.width - 1), x1 = std::min(2 * x + 1, from.width - 1);
      const uint32_t quad[4] = {from.pixels[static_cast<size_t>(y0 * from.width + x0)],
                                from.pixels[static_cast<size_t>(y0 * from.width + x1)],
                                from.pixels[static_cast<size_t>(y1 * from.width + x0)],
                                from.pixels[static_cast<size_t>(y1 * from.width + x1)]};
      uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // Starting at 2 rounds the quarter to nearest: 10, 10, 11, 11 gives 44 / 4 = 11.
        uint32_t sum = 2;
        for (uint32_t p : quad) sum += (p >> shift) & 0xff;
        out |= (sum / 4) << shift;
      }
      to.pixels[static_cast<size_t>(y * to.width + x)] = out;
    }
  }
  return to;
}

}  // namespace

MipChain::MipChain(const SDL_Surface& argb) {
  Level base;
  base.width = std::max(1, argb.w);
  base.height = std::max(1, argb.h);
  base.pixels.resize(static_cast<size_t>(base.width) * static_cast<size_t>(base.height));
  const auto* rows = static_cast<const uint8_t*>(argb.pixels);
  for (int y = 0; y < argb.h; ++y) {
    // Rows are stepped by pitch, as a surface may pad them beyond its width.
    const auto* row = reinterpret_cast<const uint32_t*>(rows + static_cast<ptrdiff_t>(y) * argb.pitch);
    for (int x = 0; x < argb.w; ++x) base.pixels[static_cast<size_t>(y * base.width + x)] = Premultiply(row[x]);
  }
  // Since halving rounds up, sides stop at 1 and the loop ends: 5 x 3, 3 x 2, 2 x 1, 1 x 1.
  levels_.push_back(std::move(base));
  while (levels_.back().width > 1 || levels_.back().height > 1) levels_.push_back(Halve(levels_.back()));
}

const MipChain::Level& MipChain::level(int index) const {
  return levels_[static_cast<size_t>(std::clamp(index, 0, levelCount() - 1))];
}

}  // namespace engine
