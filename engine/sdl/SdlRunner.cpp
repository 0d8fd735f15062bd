#include "engine/sdl/SdlRunner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopAds.h"
#include "engine/sdl/AdsOverlayView.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/SdlMixerAudioBackend.h"
#include "engine/sdl/TtfTextMeasurer.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A longer pause (a dragged window, a debugger) is taken as one ordinary slow frame.
constexpr double kLongestStep = 0.1;

}  // namespace

SdlRunner::SdlRunner(Settings settings) : settings_(std::move(settings)) {}

SdlRunner::~SdlRunner() {
  context_.reset();
  fonts_.reset();
  if (window_) {
    window_.reset();
    // Closing the video subsystem leaves SDL's session bus connection and helpers open; only a
    // full quit lets them go.
    SDL_Quit();
  }
}

int SdlRunner::FrameLimit(double seconds, int frames) {
  int limit = frames >= 0 ? frames : -1;
  if (std::isfinite(seconds) && seconds >= 0) {
    const double covering = std::ceil(seconds / kFrameSeconds - 1e-6);
    const int bySeconds =
        covering >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(covering);
    limit = limit < 0 ? bySeconds : std::min(limit, bySeconds);
  }
  return limit;
}

bool SdlRunner::Open(World& world) {
  if (settings_.headless) return true;
  std::string error;
  window_ = DesktopWindow::Open(settings_.window, error);
  if (!window_) {
    log::Error("cannot open a window: {}. Run with --headless to play without one.", error);
    return false;
  }
  fonts_ = std::make_unique<FontLibrary>();
  context_ = std::make_unique<RenderContext>(window_->renderer(), *fonts_);
  ApplyPictureSize(world);
  // Lines are laid out with the metrics of the font they are drawn in.
  world.ui().SetTextMeasurer(std::make_shared<TtfTextMeasurer>());
  world.SetAudioBackend(SdlMixerAudioBackend::Open());
  return true;
}

void SdlRunner::ApplyPictureSize(World& world) {
  world.screen().width = window_->picture().w;
  world.screen().height = window_->picture().h;
}

int SdlRunner::Run(World& world) {
  if (settings_.headless || !window_) {
    const int limit = FrameLimit(settings_.seconds, settings_.frames);
    RunHeadless(world, limit < 0 ? kDefaultHeadlessFrames : limit);
  } else {
    RunWindowed(world, settings_.seconds, settings_.frames);
  }
  const int code = settings_.screenshot.empty() || Screenshot(world, settings_.screenshot) ? 0 : 1;
  world.SetAudioBackend(nullptr);
  return code;
}

bool SdlRunner::Advance(World& world, double seconds) {
  if (settings_.headless || !window_) return RunHeadless(world, FrameLimit(seconds, -1));
  return RunWindowed(world, seconds, -1);
}

bool SdlRunner::Screenshot(World& world, const std::string& file) {
  if (!FrameRenderer::SaveScreenshot(world, file, ads_)) return false;
  log::Info("screenshot written: {}", file);
  return true;
}

bool SdlRunner::RunHeadless(World& world, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (StopRequested()) return false;
    if (ads_) ads_->Tick(static_cast<float>(kFrameSeconds));
    world.StepFrames(1);
  }
  return !StopRequested();
}

bool SdlRunner::RunWindowed(World& world, double seconds, int frames) {
  FrameRenderer renderer(*context_);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double elapsed = 0;
  for (int frame = 0;; ++frame) {
    if (frames >= 0 && frame >= frames) break;
    if (seconds >= 0 && elapsed >= seconds) break;
    if (!PumpEvents(world) || StopRequested()) return false;

    const Uint64 now = SDL_GetPerformanceCounter();
    const double real = static_cast<double>(now - last) / frequency;
    last = now;
    elapsed += real;
    // The first frame has no previous one to measure from.
    const float step = static_cast<float>(frame == 0 ? kFrameSeconds : std::min(real, kLongestStep));
    if (ads_) ads_->Tick(step);
    world.Step(step);

    window_->BeginFrame();
    renderer.Draw(world, ads_);
    window_->Present();
    // A display's refresh has already held the frame back; a renderer that claims vsync without
    // waiting (virtual displays do) or has none would otherwise spin.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < kFrameSeconds - 0.001) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
  }
  return true;
}

bool SdlRunner::PumpEvents(World& world) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          window_->UpdatePicture();
          ApplyPictureSize(world);
        }
        // A finger held while the window loses the focus would never be lifted.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseFinger(world);
        break;
      // Touch screens arrive here too: SDL turns touches into mouse events.
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) PressFinger(world, event.button.x, event.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (fingerDown_) world.input().MoveFinger(ScreenPoint(world, event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
          fingerDown_ = false;
          world.input().ReleaseFinger(ScreenPoint(world, event.button.x, event.button.y));
        }
        break;
      case SDL_TEXTINPUT:
        world.input().TypeText(event.text.text);
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) world.input().TypeText("\b");
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) world.input().TypeText("\n");
        break;
      default:
        break;
    }
  }
  return open;
}

Vec2 SdlRunner::ScreenPoint(const World& world, int windowX, int windowY) const {
  // Kept on the picture: a finger dragged onto the bars stays at the picture's edge.
  const Vec2 p = window_->ToScreenPoint(static_cast<float>(windowX), static_cast<float>(windowY));
  return {std::clamp(p.x, 0.f, static_cast<float>(world.screen().width - 1)),
          std::clamp(p.y, 0.f, static_cast<float>(world.screen().height - 1))};
}

void SdlRunner::PressFinger(World& world, int windowX, int windowY) {
  const SDL_FPoint at = window_->ToPicture(static_cast<float>(windowX), static_cast<float>(windowY));
  const int w = world.screen().width, h = world.screen().height;
  if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(w) || at.y >= static_cast<float>(h)) return;  // on a bar
  // The video ad covers the game: its skip control takes the click and nothing else does.
  if (ads_ && ads_->overlay().visible) {
    if (AdsOverlayView::HitsSkip(at, w, h)) ads_->Skip();
    return;
  }
  fingerDown_ = true;
  world.input().PressFinger(ScreenPoint(world, windowX, windowY));
}

void SdlRunner::ReleaseFinger(World& world) {
  if (!fingerDown_) return;
  fingerDown_ = false;
  world.input().ReleaseFinger();
}

}  // namespace engine
