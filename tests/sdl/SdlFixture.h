#pragma once

#include "engine/audio/AudioClipLibrary.h"
#include "TestPaths.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/RenderContext.h"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace sdltest {

// An asset folder of this process's own (tests run in parallel processes) holding "GameAtlas/
// Swatches": flat squares of 32 x 32 pixels named by colour, and a 64 x 16 "bar" whose left half
// is red and right half blue (also as "bar_left", pivoted on its left end); and the texture
// "GameAtlas/Stripes", 256 x 16 in four upright stripes: red, green, blue, white. The resources
// point at it while it lives.
class SwatchAssets {
 public:
  SwatchAssets() : previousRoot_(engine::Resources::Root()) {
    std::string pattern = std::string(TEST_BINARY_DIR) + "/sdl-assets-XXXXXX";
    if (mkdtemp(pattern.data())) dir_ = pattern;
    std::filesystem::create_directories(dir_ / "GameAtlas");
    WriteAtlas();
    ClearCaches();
    engine::Resources::SetRoot(dir_.string());
  }
  ~SwatchAssets() {
    ClearCaches();
    engine::Resources::SetRoot(previousRoot_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  SwatchAssets(const SwatchAssets&) = delete;
  SwatchAssets& operator=(const SwatchAssets&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

 private:
  static void ClearCaches() {
    engine::AtlasLibrary::Clear();
    engine::TextureLibrary::Clear();
    engine::AudioClipLibrary::Clear();
  }
  void WriteAtlas() const {
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(png, nullptr, 0);
    auto fill = [&](int x, int y, int w, int h, Uint32 argb) {
      SDL_Rect rect{x, y, w, h};
      SDL_FillRect(png, &rect, argb);
    };
    fill(0, 0, 32, 32, 0xffff0000);
    fill(32, 0, 32, 32, 0xff00ff00);
    fill(64, 0, 32, 32, 0xff0000ff);
    fill(96, 0, 32, 32, 0xffffffff);
    fill(0, 32, 32, 16, 0xffff0000);
    fill(32, 32, 32, 16, 0xff0000ff);
    IMG_SavePNG(png, (dir_ / "GameAtlas/Swatches.png").c_str());
    SDL_FreeSurface(png);
    SDL_Surface* stripes = SDL_CreateRGBSurfaceWithFormat(0, 256, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 colours[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff};
    for (int i = 0; i < 4; ++i) {
      SDL_Rect stripe{64 * i, 0, 64, 16};
      SDL_FillRect(stripes, &stripe, colours[i]);
    }
    IMG_SavePNG(stripes, (dir_ / "GameAtlas/Stripes.png").c_str());
    SDL_FreeSurface(stripes);
    std::ofstream(dir_ / "GameAtlas/Swatches.json") << R"({"width": 256, "height": 64, "sprites": [
      {"name": "red", "x": 0, "y": 0, "w": 32, "h": 32},
      {"name": "green", "x": 32, "y": 0, "w": 32, "h": 32},
      {"name": "blue", "x": 64, "y": 0, "w": 32, "h": 32},
      {"name": "white", "x": 96, "y": 0, "w": 32, "h": 32},
      {"name": "bar", "x": 0, "y": 32, "w": 64, "h": 16},
      {"name": "bar_left", "x": 0, "y": 32, "w": 64, "h": 16, "pivot": [0, 0.5]}]})";
  }

  std::string previousRoot_;
  std::filesystem::path dir_;
};

// A world seen by a main camera at the origin on a 540 x 960 screen (50 pixels a world unit,
// the origin at pixel (270, 480) from the top-left), drawn offscreen.
class OffscreenScene : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  static constexpr float kPixelsPerUnit = 50;

  OffscreenScene() {
    world.screen().width = kWidth;
    world.screen().height = kHeight;
    engine::GameObject* eye = world.CreateObject("MainCamera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color::Black());
  }

  // A sprite of the swatch atlas drawn `size` world units square (or as given) at a world point.
  engine::SpriteRenderer* Swatch(const char* name, engine::Vec2 at, engine::Vec2 size = {2, 2}, int order = 0) {
    auto* object = world.CreateObject(name);
    object->transform().SetPosition({at.x, at.y, 0});
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::AtlasLibrary::LoadSprite("GameAtlas/Swatches", name));
    sprite->SetSize(size);
    sprite->SetSortingOrder(order);
    return sprite;
  }

  // The top-left pixel of a world point.
  static SDL_Point PixelOf(engine::Vec2 world) {
    return {static_cast<int>(kWidth / 2 + world.x * kPixelsPerUnit),
            static_cast<int>(kHeight / 2 - world.y * kPixelsPerUnit)};
  }
  engine::Color At(engine::Vec2 world) const {
    const SDL_Point p = PixelOf(world);
    return target.PixelAt(p.x, p.y);
  }

  SwatchAssets assets;
  engine::World world;
  engine::Camera* camera = nullptr;
  engine::OffscreenTarget target{kWidth, kHeight};
  engine::FontLibrary fonts;
  engine::RenderContext context{target.renderer(), fonts};
};

// Colours compare within a few steps of 255, as filtering and blending round.
MATCHER_P4(IsRgb, r, g, b, tolerance, "") {
  const auto near = [&](float channel, int expected) {
    return std::abs(static_cast<int>(channel * 255.f + 0.5f) - expected) <= tolerance;
  };
  *result_listener << "rgb(" << static_cast<int>(arg.r * 255 + 0.5f) << ", " << static_cast<int>(arg.g * 255 + 0.5f)
                   << ", " << static_cast<int>(arg.b * 255 + 0.5f) << ")";
  return near(arg.r, r) && near(arg.g, g) && near(arg.b, b);
}

}  // namespace sdltest
