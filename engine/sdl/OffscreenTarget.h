#pragma once

#include "engine/core/Math.h"
#include "engine/sdl/SdlHandles.h"

#include <string>

namespace engine {

// A picture in memory with SDL's software renderer drawing on it: needs no display and gives the
// same pixels on every machine, for screenshots, tests and benchmarks.
class OffscreenTarget {
 public:
  // Sizes below one pixel are raised to one.
  OffscreenTarget(int width, int height);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // Null when the surface or renderer could not be made (logged).
  SDL_Renderer* renderer() const { return renderer_.get(); }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }

  // The colour at a pixel counted from the top-left; transparent black outside the picture.
  Color PixelAt(int x, int y) const;
  // Writes the picture as a PNG; false (logged) when it cannot be written.
  bool SavePng(const std::string& file) const;

 private:
  SdlSurfacePtr surface_;
  SdlRendererPtr renderer_;
};

}  // namespace engine
