#pragma once

#include "engine/sdl/PreparedSprites.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"

namespace engine {

class FontLibrary;

// What drawing on one SDL renderer needs: the renderer and the textures and text runs made for it.
class RenderContext {
 public:
  // Sprites are prepared on the CPU for SDL's software renderer (PreparedSprites.h) and copied
  // directly by any other; tests choose to compare the two.
  RenderContext(SDL_Renderer* renderer, FontLibrary& fonts) : RenderContext(renderer, fonts, IsSoftware(renderer)) {}
  RenderContext(SDL_Renderer* renderer, FontLibrary& fonts, bool prepareSprites)
      : renderer_(renderer),
        fonts_(&fonts),
        prepareSprites_(prepareSprites),
        textures_(renderer),
        texts_(renderer, fonts),
        prepared_(renderer) {}
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  FontLibrary& fonts() const { return *fonts_; }
  TextureStore& textures() { return textures_; }
  TextCache& texts() { return texts_; }
  bool preparesSprites() const { return prepareSprites_; }
  PreparedSprites& prepared() { return prepared_; }

 private:
  static bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }

  SDL_Renderer* renderer_;
  FontLibrary* fonts_;
  bool prepareSprites_;
  TextureStore textures_;
  TextCache texts_;
  PreparedSprites prepared_;
};

}  // namespace engine
