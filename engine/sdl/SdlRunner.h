#pragma once

#include "engine/sdl/DesktopWindow.h"

#include <atomic>
#include <memory>
#include <string>

namespace engine {

class DesktopAds;
class FontLibrary;
class RenderContext;
class World;

// Runs a world's frames on the desktop, in a window or headless.
//
// In a window, each frame takes the events (the close button quits; the mouse, and touch through
// SDL's mouse emulation, is the finger), steps the world by the real time since the previous
// frame and draws it; the display's refresh paces the loop at 60 frames a second, or a timer
// does when the renderer cannot wait for it. Headless, frames are fixed steps of 1/60 s with no
// window and no sound, so that a run is the same on every machine. Either way the run ends after
// `seconds` (real seconds in a window, game seconds headless) or `frames`, whichever comes first,
// and the screenshot, if asked for, is drawn offscreen from the last frame.
class SdlRunner {
 public:
  struct Settings {
    bool headless = false;
    double seconds = -1;     // below 0: no limit
    int frames = -1;         // below 0: no limit
    std::string screenshot;  // a PNG file written at the end; empty: none
    DesktopWindow::Settings window;
  };
  // What a headless run without a limit runs.
  static constexpr int kDefaultHeadlessFrames = 60;

  explicit SdlRunner(Settings settings);
  ~SdlRunner();
  SdlRunner(const SdlRunner&) = delete;
  SdlRunner& operator=(const SdlRunner&) = delete;

  // Opens the window (unless headless) and the sound device, and hands the world its screen size
  // and audio backend; call it before the game starts so that its first sounds are heard. False
  // when no window can be opened: the reason is logged with a hint to run headless.
  bool Open(World& world);
  // The desktop ads whose video is drawn over the game and advanced in real time; null: none.
  void SetAds(DesktopAds* ads) { ads_ = ads; }
  // A flag another thread (a signal handler) may raise to end the run after the current frame,
  // as closing the window does; null: none.
  void SetStopRequest(const std::atomic<bool>* stop) { stop_ = stop; }

  // Runs to the end; the process's exit code (0, or 1 when the screenshot could not be written).
  // The world gets the silent audio backend back at the end, so that it may outlive the runner.
  int Run(World& world);
  // Runs the world for `seconds` more: game seconds headless, real seconds in a window (play
  // scripts wait this way). False once the window was closed or a stop was asked for.
  bool Advance(World& world, double seconds);
  // Writes the current frame, drawn offscreen, as a PNG; false (logged) when it cannot.
  bool Screenshot(World& world, const std::string& file);

  // The window once opened; null headless.
  DesktopWindow* window() const { return window_.get(); }

  // Frames a bounded run takes: the fewer of `frames` and `seconds` at 60 a second; -1 unbounded.
  static int FrameLimit(double seconds, int frames);

 private:
  // False once a stop was asked for.
  bool RunHeadless(World& world, int frames);
  bool StopRequested() const { return stop_ && stop_->load(); }
  // False once the window is closed.
  bool RunWindowed(World& world, double seconds, int frames);
  // Takes the pending window events; false once the window is closed.
  bool PumpEvents(World& world);
  void ApplyPictureSize(World& world);
  // The finger: the left mouse button (or a touch), on the picture only.
  Vec2 ScreenPoint(const World& world, int windowX, int windowY) const;
  void PressFinger(World& world, int windowX, int windowY);
  void ReleaseFinger(World& world);

  Settings settings_;
  DesktopAds* ads_ = nullptr;
  const std::atomic<bool>* stop_ = nullptr;
  bool fingerDown_ = false;
  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<RenderContext> context_;
};

}  // namespace engine
