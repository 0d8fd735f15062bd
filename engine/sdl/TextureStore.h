#pragma once

#include "engine/sdl/MipChain.h"
#include "engine/sdl/SdlHandles.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The textures one SDL renderer draws with, loaded on first use and kept while the store lives:
// atlas textures by resource path, whole images by file, each also as a grey copy, and a soft
// dot for particles without a sprite.
//
// SDL's renderer has no shaders, so the greyscale material cannot be a per-pixel program: its
// look comes from a grey copy of the texture made once on the CPU (luma of each pixel, alpha
// kept) and drawn instead of the coloured one.
class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // The texture of the atlas at a resource path ("GameAtlas/MainAtlas"); null (logged once) when
  // its image is missing or unreadable.
  SDL_Texture* Atlas(std::string_view atlasPath, bool greyscale);
  // The image file at a path on disk; null (logged once) when unreadable.
  SDL_Texture* File(const std::string& file, bool greyscale);
  // The pixels of the atlas's texture (or its grey copy) for drawing on the CPU; null as Atlas.
  const MipChain* AtlasPixels(std::string_view atlasPath, bool greyscale);
  // The same for an image file; null as File.
  const MipChain* FilePixels(const std::string& file, bool greyscale);
  // A white disc fading to transparent at its rim.
  SDL_Texture* SoftDot();

  // Pixel luma of ARGB8888 pixels in place (Rec. 601 weights), alpha kept.
  static void Greyscale(SDL_Surface& argb);

 private:
  struct Entry {
    SdlTexturePtr normal;
    SdlTexturePtr grey;
    std::unique_ptr<MipChain> normalPixels;
    std::unique_ptr<MipChain> greyPixels;
    bool failed = false;
  };

  SdlTexturePtr Upload(SDL_Surface& surface) const;
  // The file's pixels as ARGB8888, greyed when asked; null when unreadable.
  static SdlSurfacePtr LoadPixels(const std::string& file, bool greyscale);
  // The atlas's image file, or empty when missing (logged once).
  const std::string& AtlasFile(std::string_view atlasPath);
  Entry& EntryOf(const std::string& file);

  // Lookups by string_view without building a string every sprite of every frame.
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  template <typename V>
  using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

  SDL_Renderer* renderer_;
  StringMap<std::string> atlasFiles_;  // atlas resource path -> file ("" when missing)
  StringMap<Entry> files_;
  SdlTexturePtr softDot_;
};

}  // namespace engine
