/*
 * Turns a sprite request into a ready texture and keeps it for the next frame. Get reduces the
 * request to a key and looks it up; on a miss Rasterize computes the pixels, which are uploaded
 * and cached. The list holds the textures in order of use and the index points into it, so both
 * must change together, along with the byte count. Rasterize itself touches none of this state.
 */
#include "engine/sdl/PreparedSprites.h"

#include "engine/sdl/MipChain.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr float kDegToRadians = 3.14159265358979323846f / 180.f;

// Premultiplied channels as floats, 0..255.
struct Texel {
  float a = 0, r = 0, g = 0, b = 0;
};

Texel Fetch(const MipChain::Level& level, int x, int y) {
  const uint32_t p = level.pixels[static_cast<size_t>(y) * static_cast<size_t>(level.width) + static_cast<size_t>(x)];
  return {static_cast<float>(p >> 24), static_cast<float>((p >> 16) & 0xff), static_cast<float>((p >> 8) & 0xff),
          static_cast<float>(p & 0xff)};
}

// Bilinear inside the sprite's rectangle of the level (its neighbours in the atlas never bleed in).
Texel Sample(const MipChain::Level& level, float x, float y, int minX, int minY, int maxX, int maxY) {
  // The limits are inclusive texel indices. After the clamp the position is not negative, so the
  // integer casts below round down.
  x = std::clamp(x, static_cast<float>(minX), static_cast<float>(maxX));
  y = std::clamp(y, static_cast<float>(minY), static_cast<float>(maxY));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  // On the last column or row the neighbour is the texel itself.
  const int x1 = std::min(x0 + 1, maxX), y1 = std::min(y0 + 1, maxY);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const Texel a = Fetch(level, x0, y0), b = Fetch(level, x1, y0), c = Fetch(level, x0, y1), d = Fetch(level, x1, y1);
  auto mix = [&](float ta, float tb, float tc, float td) {
    return (ta * (1 - fx) + tb * fx) * (1 - fy) + (tc * (1 - fx) + td * fx) * fy;
  };
  return {mix(a.a, b.a, c.a, d.a), mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b)};
}

}  // namespace

size_t PreparedSprites::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<const void*>{}(key.pixels);
  for (const int value : {key.sx, key.sy, key.sw, key.sh, key.width, key.height, key.angleSteps,
                          static_cast<int>(key.flags), static_cast<int>(key.tint)}) {
    // Multiplying between values makes their order count, so swapped width and height normally
    // hash apart. Equality still compares every field.
    hash = hash * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(value));
  }
  return hash;
}

PreparedSprites::Picture PreparedSprites::Get(const Request& request) {
  if (!request.pixels || request.width <= 0 || request.height <= 0 || request.source.w <= 0 || request.source.h <= 0) {
    return {};
  }
  // Whole steps of the angle, in one turn.
  const float turns = request.angle / 360.f;
  // Subtracting the floor also brings negative angles into one turn: -90 gives -0.25 turns, then
  // 0.75, then 270 degrees.
  const float unit = (turns - std::floor(turns)) * 360.f;
  int steps = static_cast<int>(std::lround(unit / kAngleStep));
  // 359.6 rounds up to step 360, which is the same picture as step 0.
  if (steps >= static_cast<int>(360.f / kAngleStep)) steps = 0;
  // The chain is keyed by its address, not its content, so an entry matches only while that chain
  // lives on unchanged.
  const Key key{request.pixels,
                request.source.x,
                request.source.y,
                request.source.w,
                request.source.h,
                request.width,
                request.height,
                steps,
                static_cast<uint8_t>((request.flipX ? 1 : 0) | (request.flipY ? 2 : 0) | (request.smoothEdges ? 4 : 0)),
                static_cast<uint32_t>(request.tint.r) << 24 | static_cast<uint32_t>(request.tint.g) << 16 |
                    static_cast<uint32_t>(request.tint.b) << 8 | request.tint.a};
  if (auto found = index_.find(key); found != index_.end()) {
    // Splicing moves the node to the front without invalidating iterators, so the index needs no
    // update.
    entries_.splice(entries_.begin(), entries_, found->second);
    return {entries_.front().texture.get(), entries_.front().width, entries_.front().height};
  }

  // Drawn at the rounded angle, so the cached picture does not depend on which request came first:
  // 44.7 and 45.3 both draw 45.
  Request snapped = request;
  snapped.angle = static_cast<float>(steps) * kAngleStep;
  SdlSurfacePtr surface = Rasterize(snapped);
  // Failures are not cached; the next request tries again.
  if (!surface) return {};
  SdlTexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const size_t size = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
  entries_.push_front({key, std::move(texture), surface->w, surface->h});
  index_.emplace(key, entries_.begin());
  bytes_ += size;
  // The newest entry stays even when it alone exceeds the budget, because its texture is about to
  // be returned.
  while (bytes_ > budget_ && entries_.size() > 1) {
    const Entry& last = entries_.back();
    bytes_ -= static_cast<size_t>(last.width) * static_cast<size_t>(last.height) * 4;
    // The key is read from the entry, so the index must let go of it before the entry is
    // destroyed.
    index_.erase(last.key);
    entries_.pop_back();
  }
  return {entries_.front().texture.get(), entries_.front().width, entries_.front().height};
}

// Works backwards: for every output pixel it finds the point of the upright sprite that lands
// there, which leaves no holes at any angle.
SdlSurfacePtr PreparedSprites::Rasterize(const Request& request) {
  const float w = static_cast<float>(request.width), h = static_cast<float>(request.height);
  const float radians = request.angle * kDegToRadians;
  const float cs = std::cos(radians), sn = std::sin(radians);
  // The turned rectangle's bounding box, a pixel wider all round for smoothed edges.
  const int margin = request.smoothEdges ? 2 : 0;
  // The small subtraction absorbs float error: 100 x 50 turned by 90 degrees gives about
  // 50.000004, which would otherwise round up to 51.
  const int outW = static_cast<int>(std::ceil(std::fabs(w * cs) + std::fabs(h * sn) - 1e-3f)) + margin;
  const int outH = static_cast<int>(std::ceil(std::fabs(w * sn) + std::fabs(h * cs) - 1e-3f)) + margin;
  SdlSurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;

  // The mip level at which the sprite's pixels are at most two to a drawn pixel.
  const SDL_Rect& src = request.source;
  // The more strongly shrunk axis decides. A 300-pixel source drawn at 100 has ratio 3, so level 1
  // is used, with 1.5 texels to a drawn pixel.
  const float ratio = std::max(static_cast<float>(src.w) / w, static_cast<float>(src.h) / h);
  int levelIndex = ratio > 1 ? static_cast<int>(std::floor(std::log2(ratio))) : 0;
  levelIndex = std::clamp(levelIndex, 0, request.pixels->levelCount() - 1);
  const MipChain::Level& level = request.pixels->level(levelIndex);
  const float shrink = 1.f / static_cast<float>(1 << levelIndex);
  const int minX = std::min(level.width - 1, static_cast<int>(static_cast<float>(src.x) * shrink));
  const int minY = std::min(level.height - 1, static_cast<int>(static_cast<float>(src.y) * shrink));
  // The last texel is inclusive and the end rounds outward. At level 2, x 8 with width 3 ends at
  // 2.75, giving minX and maxX 2; the lower clamp bound keeps at least one texel.
  const int maxX =
      std::clamp(static_cast<int>(std::ceil(static_cast<float>(src.x + src.w) * shrink)) - 1, minX, level.width - 1);
  const int maxY =
      std::clamp(static_cast<int>(std::ceil(static_cast<float>(src.y + src.h) * shrink)) - 1, minY, level.height - 1);
  // Texels of the chosen level per drawn pixel, and the sprite's unrounded corner in that level.
  const float stepX = static_cast<float>(src.w) / w * shrink, stepY = static_cast<float>(src.h) / h * shrink;
  const float originX = static_cast<float>(src.x) * shrink, originY = static_cast<float>(src.y) * shrink;
  const float tr = request.tint.r / 255.f, tg = request.tint.g / 255.f, tb = request.tint.b / 255.f;
  const float ta = request.tint.a / 255.f;

  auto* rows = static_cast<uint8_t*>(out->pixels);
  for (int py = 0; py < outH; ++py) {
    auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(py) * out->pitch);
    // Measured from pixel centre to picture centre, so the sprite turns about its middle.
    const float dy = static_cast<float>(py) + 0.5f - static_cast<float>(outH) * 0.5f;
    for (int px = 0; px < outW; ++px) {
      const float dx = static_cast<float>(px) + 0.5f - static_cast<float>(outW) * 0.5f;
      // Back through the turn to the upright rectangle, from its top-left.
      float u = dx * cs + dy * sn + w * 0.5f;
      // At 90 degrees cs is 0 and sn is 1: the top middle, dy = -w / 2, gives u = 0 and v = h / 2.
      // The sprite's left edge is drawn on top, a clockwise turn.
      float v = -dx * sn + dy * cs + h * 0.5f;
      // Coverage grows with the distance to the nearest edge: 0.5 on the edge, 1 from half a pixel
      // inside. Upright, the outermost sprite pixels have centres at 0.5 and stay full, while the
      // margin's at -0.5 drop to 0.
      const float coverage =
          request.smoothEdges ? std::clamp(std::min(std::min(u, w - u), std::min(v, h - v)) + 0.5f, 0.f, 1.f) : 1.f;
      if (coverage <= 0) {
        row[px] = 0;
        continue;
      }
      if (request.flipX) u = w - u;
      if (request.flipY) v = h - v;
      // Sample places texel centres on whole numbers, hence the half subtracted: unscaled, u 0.5
      // reads texel 0 unblended.
      const Texel t = Sample(level, originX + u * stepX - 0.5f, originY + v * stepY - 0.5f, minX, minY, maxX, maxY);
      const float alpha = t.a * ta * coverage;
      // Such alpha would round to 0 anyway, and leaving here keeps the division below away from
      // zero.
      if (alpha < 0.5f) {
        row[px] = 0;
        continue;
      }
      // Back to straight alpha, as SDL blends.
      const float unmultiply = ta * coverage / alpha;
      // Tint alpha and coverage cancel out of the colour and remain in alpha only. A texel with
      // alpha 128 and red 64 gives 64 / 128 * 255, stored as 128. The clamp catches colour that
      // rounding left above its alpha.
      auto channel = [&](float premultiplied, float tint) {
        return static_cast<uint32_t>(std::clamp(premultiplied * tint * unmultiply * 255.f, 0.f, 255.f) + 0.5f);
      };
      row[px] =
          static_cast<uint32_t>(alpha + 0.5f) << 24 | channel(t.r, tr) << 16 | channel(t.g, tg) << 8 | channel(t.b, tb);
    }
  }
  return out;
}

}  // namespace engine
