#pragma once

#include "engine/core/Math.h"

#include <functional>

namespace engine {

// The size of the window (or of the headless stand-in) in pixels. Screen positions are pixels
// from the bottom-left corner, y up, as the widgets and the camera use them.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Sizes below one pixel are raised to one, so that layout never divides by zero.
  void SetSize(int width, int height);
  // Runs after every change of size; the world lays its canvases out again from it.
  void SetResizeHandler(std::function<void()> handler) { onResize_ = std::move(handler); }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  std::function<void()> onResize_;
};

}  // namespace engine
