/*
 * Opens the window and its renderer, keeps a centred 9:16 picture inside it and converts window
 * points to that picture. Drawing and pointer input share picture_, which only UpdatePicture
 * changes, so it has to be called after a resize before either is right again. A frame goes from
 * BeginFrame through the caller's drawing to Present.
 */
#include "engine/sdl/DesktopWindow.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Settings& settings, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that draw nowhere; only take them when asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    error = "no display (DISPLAY and WAYLAND_DISPLAY are unset or unreachable)";
    // No DesktopWindow exists yet whose destructor would undo the init, so it is undone here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // From here on the destructor balances the init, so the failure paths below only drop the
  // object.
  std::unique_ptr<DesktopWindow> opened(new DesktopWindow);
  opened->window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         std::max(1, settings.width), std::max(1, settings.height),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!opened->window_) {
    // The error is copied first, since tearing down makes further SDL calls that could replace it.
    error = SDL_GetError();
    opened.reset();
    return nullptr;
  }
  // 180 x 320, the same 9:16 shape as the picture.
  SDL_SetWindowMinimumSize(opened->window_.get(), kAspectWidth * 20, kAspectHeight * 20);
  opened->renderer_.reset(
      SDL_CreateRenderer(opened->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!opened->renderer_) {
    opened->renderer_.reset(SDL_CreateRenderer(opened->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!opened->renderer_) {
    error = SDL_GetError();
    opened.reset();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(opened->renderer_.get(), &info);
  // Vsync is a request that a renderer may not grant, so the flag is read back from the one
  // obtained.
  opened->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  log::Info("window renderer: {}{}", info.name, opened->vsync_ ? " (vsync)" : "");
  opened->UpdatePicture();
  return opened;
}

// The renderer draws into the window and both need the video subsystem, hence this order.
DesktopWindow::~DesktopWindow() {
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Rect DesktopWindow::Letterbox(int drawableWidth, int drawableHeight) {
  const int w = std::max(1, drawableWidth), h = std::max(1, drawableHeight);
  SDL_Rect picture{0, 0, w, h};
  // Compares the aspects by cross-multiplying, without rounding; the wide type avoids overflow. A
  // 1000 x 1000 drawable is too wide: the picture is 562 x 1000 at x 219. One of 500 x 1000 is too
  // tall: 500 x 888 at y 56.
  if (static_cast<long long>(w) * kAspectHeight > static_cast<long long>(h) * kAspectWidth) {
    picture.w = std::max(1, h * kAspectWidth / kAspectHeight);  // too wide: bars left and right
    picture.x = (w - picture.w) / 2;
  } else {
    picture.h = std::max(1, w * kAspectHeight / kAspectWidth);  // too tall: bars above and below
    picture.y = (h - picture.h) / 2;
  }
  return picture;
}

void DesktopWindow::UpdatePicture() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  picture_ = Letterbox(w, h);
}

// With 540 points across 1080 drawable pixels, sx is 2, so x 100 becomes 200 less the left bar.
// Points on the bars are not clamped: they come out negative or past the picture's size.
SDL_FPoint DesktopWindow::ToPicture(float windowX, float windowY) const {
  // Window coordinates are points; on a high-density display the drawable has more pixels.
  int windowW = 1, windowH = 1, drawableW = 1, drawableH = 1;
  SDL_GetWindowSize(window_.get(), &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer_.get(), &drawableW, &drawableH);
  const float sx = static_cast<float>(drawableW) / static_cast<float>(std::max(1, windowW));
  const float sy = static_cast<float>(drawableH) / static_cast<float>(std::max(1, windowH));
  return {windowX * sx - static_cast<float>(picture_.x), windowY * sy - static_cast<float>(picture_.y)};
}

Vec2 DesktopWindow::ToScreenPoint(float windowX, float windowY) const {
  const SDL_FPoint p = ToPicture(windowX, windowY);
  return {p.x, static_cast<float>(picture_.h) - p.y};
}

void DesktopWindow::BeginFrame() {
  SDL_RenderSetViewport(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  // From here drawing coordinates count from the picture's top-left and are clipped to it.
  SDL_RenderSetViewport(renderer_.get(), &picture_);
}

void DesktopWindow::Present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace engine
