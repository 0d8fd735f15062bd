#pragma once

namespace engine {

// The window's drawable size in pixels. Headless runs keep the reference portrait size, so that
// sizes and conversions come out as on the reference phone.
struct Screen {
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  int width = kReferenceWidth;
  int height = kReferenceHeight;
};

}  // namespace engine
