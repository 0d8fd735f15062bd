#pragma once

#include "engine/core/Math.h"
#include "engine/sdl/SdlHandles.h"

#include <memory>
#include <string>

namespace engine {

// The game's window: a resizable window showing a portrait picture of a fixed 9:16 aspect,
// letterboxed in whatever shape the window is given. It draws with an accelerated renderer when
// the system has one (synchronised to the display), else with SDL's software renderer.
class DesktopWindow {
 public:
  struct Settings {
    std::string title = "Quellmark";
    int width = 540;
    int height = 960;
  };
  static constexpr int kAspectWidth = 9;
  static constexpr int kAspectHeight = 16;

  // Null when no window can be opened (no display); `error` then says why.
  static std::unique_ptr<DesktopWindow> Open(const Settings& settings, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Window* window() const { return window_.get(); }
  // Whether presenting waits for the display's refresh (else the caller paces the frames).
  bool vsync() const { return vsync_; }

  // The picture's place in the window's drawable pixels, recomputed from the window's size.
  const SDL_Rect& picture() const { return picture_; }
  void UpdatePicture();
  // The 9:16 rectangle centred in a drawable of this size (never empty).
  static SDL_Rect Letterbox(int drawableWidth, int drawableHeight);

  // A point in window coordinates (as mouse events give them) in the picture's pixels from its
  // top-left (SDL's way) or from its bottom-left (the engine's screen points).
  SDL_FPoint ToPicture(float windowX, float windowY) const;
  Vec2 ToScreenPoint(float windowX, float windowY) const;

  // Clears the bars and sets the renderer's viewport to the picture.
  void BeginFrame();
  void Present();

 private:
  DesktopWindow() = default;

  SdlWindowPtr window_;
  SdlRendererPtr renderer_;
  bool vsync_ = false;
  SDL_Rect picture_{0, 0, 1, 1};
};

}  // namespace engine
