#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// A picture as premultiplied-alpha pixels at its own size and at every half size down to one
// pixel, each level the 2 x 2 average of the one above, so that a sprite drawn far below its
// pixel size is sampled from a level near that size instead of skipping most of its pixels.
class MipChain {
 public:
  struct Level {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, colour premultiplied by alpha
  };

  // From ARGB8888 pixels with straight alpha.
  explicit MipChain(const SDL_Surface& argb);

  int levelCount() const { return static_cast<int>(levels_.size()); }
  // Clamped to the levels there are.
  const Level& level(int index) const;

 private:
  std::vector<Level> levels_;
};

}  // namespace engine
