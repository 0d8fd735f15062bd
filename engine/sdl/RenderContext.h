#pragma once

#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"

namespace engine {

class FontLibrary;

// What drawing on one SDL renderer needs: the renderer and the textures and text runs made for it.
class RenderContext {
 public:
  RenderContext(SDL_Renderer* renderer, FontLibrary& fonts)
      : renderer_(renderer), fonts_(&fonts), textures_(renderer), texts_(renderer, fonts) {}
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  FontLibrary& fonts() const { return *fonts_; }
  TextureStore& textures() { return textures_; }
  TextCache& texts() { return texts_; }

 private:
  SDL_Renderer* renderer_;
  FontLibrary* fonts_;
  TextureStore textures_;
  TextCache texts_;
};

}  // namespace engine
