#pragma once

#include "engine/sdl/SdlHandles.h"

#include <cstdint>
#include <list>
#include <unordered_map>

namespace engine {

class MipChain;

// Sprites made ready for SDL's software renderer: scaled, turned, flipped and tinted once on the
// CPU, then copied one to one each frame. The software renderer blends an unscaled, unmodulated
// copy with its fast vector loop but falls back to a slow per-pixel path for every scaled,
// rotated or tinted one, which made a busy frame several times too slow. Pictures are sampled
// from the mip level nearest their drawn size (bilinear, premultiplied), so they also look better
// than SDL's own scaling. Angles are kept to steps of kAngleStep degrees; the least recently
// used pictures go once their pixels pass the byte budget.
class PreparedSprites {
 public:
  static constexpr float kAngleStep = 1.f;

  struct Request {
    const MipChain* pixels = nullptr;  // the atlas
    SDL_Rect source{};                 // in the atlas's full-size pixels
    int width = 0, height = 0;         // drawn size in pixels before turning
    float angle = 0;                   // degrees, clockwise on the screen (SDL's sense)
    bool flipX = false, flipY = false;
    SDL_Color tint{255, 255, 255, 255};
    // Edges softened over a pixel of margin all round; without, the picture is exactly its size
    // (tiles laid edge to edge must not show seams).
    bool smoothEdges = true;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the turned picture's bounding box, centred on the sprite's centre
  };

  explicit PreparedSprites(SDL_Renderer* renderer, size_t byteBudget = 48u << 20)
      : renderer_(renderer), budget_(byteBudget) {}
  PreparedSprites(const PreparedSprites&) = delete;
  PreparedSprites& operator=(const PreparedSprites&) = delete;

  // Valid until the next call; no texture for an empty request.
  Picture Get(const Request& request);

  size_t bytes() const { return bytes_; }
  size_t count() const { return entries_.size(); }

  // The picture's pixels, ARGB8888 with straight alpha (what Get uploads).
  static SdlSurfacePtr Rasterize(const Request& request);

 private:
  struct Key {
    const MipChain* pixels;
    int sx, sy, sw, sh, width, height, angleSteps;
    uint8_t flags;
    uint32_t tint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key key;
    SdlTexturePtr texture;
    int width = 0, height = 0;
  };

  SDL_Renderer* renderer_;
  size_t budget_;
  size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
