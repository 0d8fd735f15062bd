#include "engine/sdl/SdlRunner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopAds.h"
#include "engine/sdl/AdsOverlayView.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/SdlMixerAudioBackend.h"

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
    const int bySeconds = covering >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                      : static_cast<int>(covering);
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
  world.SetAudioBackend(SdlMixerAudioBackend::Open());
  return true;
}

void SdlRunner::ApplyPictureSize(World& world) {
  world.screen().width = window_->picture().w;
  world.screen().height = window_->picture().h;
}

int SdlRunner::Run(World& world) {
  if (settings_.headless || !window_) {
    RunHeadless(world);
  } else {
    RunWindowed(world);
  }
  int code = 0;
  if (!settings_.screenshot.empty()) {
    if (FrameRenderer::SaveScreenshot(world, settings_.screenshot, ads_)) {
      log::Info("screenshot written: {}", settings_.screenshot);
    } else {
      code = 1;
    }
  }
  world.SetAudioBackend(nullptr);
  return code;
}

void SdlRunner::RunHeadless(World& world) {
  int limit = FrameLimit(settings_.seconds, settings_.frames);
  if (limit < 0) limit = kDefaultHeadlessFrames;
  for (int frame = 0; frame < limit; ++frame) {
    if (ads_) ads_->Tick(static_cast<float>(kFrameSeconds));
    world.StepFrames(1);
  }
}

void SdlRunner::RunWindowed(World& world) {
  FrameRenderer renderer(*context_);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double elapsed = 0;
  for (int frame = 0;; ++frame) {
    if (settings_.frames >= 0 && frame >= settings_.frames) break;
    if (settings_.seconds >= 0 && elapsed >= settings_.seconds) break;
    if (!PumpEvents(world)) break;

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
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && ads_ && ads_->overlay().visible) {
          const SDL_FPoint at = window_->ToPicture(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
          if (AdsOverlayView::HitsSkip(at, world.screen().width, world.screen().height)) ads_->Skip();
        }
        break;
      default:
        break;
    }
  }
  return open;
}

}  // namespace engine
