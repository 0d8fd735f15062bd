/*
 * Part of a picture is placed on a screen quad that may be turned or mirrored.
 * ScreenQuad::FromCorners reduces four corners to a centre, size, angle and mirror flag; DrawAtlas
 * fetches the one form of the atlas that the renderer needs, and Draw turns the quad into a copy.
 * Both ask preparesSprites(), so a caller of Draw has to supply pixels when it is true and a
 * texture when it is false.
 */
#include "engine/sdl/SpritePainter.h"

#include "engine/sdl/PreparedSprites.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/Tint.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenQuad ScreenQuad::FromCorners(const std::array<SDL_FPoint, 4>& c) {
  // With lower-left (10,50), upper-left (10,20) and lower-right (110,50), across is (100,0) and up
  // is (0,-30): angle 0, and a cross product of -3000, so not mirrored.
  const SDL_FPoint across{c[3].x - c[0].x, c[3].y - c[0].y}, up{c[1].x - c[0].x, c[1].y - c[0].y};
  ScreenQuad quad;
  quad.centre = {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
  quad.width = std::sqrt(across.x * across.x + across.y * across.y);
  quad.height = std::sqrt(up.x * up.x + up.y * up.y);
  quad.angle = quad.width > 0 ? std::atan2(across.y, across.x) * kRadToDeg : 0.f;
  // Upright, "up" points to smaller y (SDL's y grows downward): the cross product is negative.
  quad.mirrored = across.x * up.y - across.y * up.x > 0;
  return quad;
}

void SpritePainter::DrawAtlas(std::string_view atlas, bool grey, const SDL_Rect& source, const ScreenQuad& quad,
                              bool flipX, bool flipY, Color tint) {
  if (context_->preparesSprites()) {
    Draw(nullptr, context_->textures().AtlasPixels(atlas, grey), source, quad, flipX, flipY, tint);
  } else {
    Draw(context_->textures().Atlas(atlas, grey), nullptr, source, quad, flipX, flipY, tint);
  }
}

void SpritePainter::Draw(SDL_Texture* texture, const MipChain* pixels, const SDL_Rect& source, const ScreenQuad& quad,
                         bool flipX, bool flipY, Color tint) {
  if (!(quad.width > 0 && quad.height > 0) || source.w <= 0 || source.h <= 0) return;
  // A mirrored quad's lower edge runs the other way, so its angle holds an extra half turn; a half
  // turn of a picture flipped top to bottom is the picture mirrored left to right.
  if (quad.mirrored) flipY = !flipY;
  const float turn = quad.angle;

  if (context_->preparesSprites()) {
    PreparedSprites::Request request;
    request.pixels = pixels;
    request.source = source;
    request.width = std::max(1, static_cast<int>(std::lround(quad.width)));
    request.height = std::max(1, static_cast<int>(std::lround(quad.height)));
    request.angle = turn;
    request.flipX = flipX;
    request.flipY = flipY;
    request.tint = ToSdlColor(tint);
    // A fully transparent tint stops here, before a picture is requested for it.
    if (request.tint.a == 0) return;
    const PreparedSprites::Picture picture = context_->prepared().Get(request);
    if (!picture.texture) return;
    // Turn, flips and tint are already in the request, so the picture is copied plainly, centred
    // on the quad by its own size.
    const SDL_Rect placed{static_cast<int>(std::lround(quad.centre.x - picture.width * 0.5f)),
                          static_cast<int>(std::lround(quad.centre.y - picture.height * 0.5f)), picture.width,
                          picture.height};
    SDL_RenderCopy(context_->renderer(), picture.texture, nullptr, &placed);
    return;
  }
  if (!texture) return;
  const SDL_FRect target{quad.centre.x - quad.width * 0.5f, quad.centre.y - quad.height * 0.5f, quad.width,
                         quad.height};
  // The pivot is relative to the target's corner; its middle keeps the quad's centre in place
  // while turning.
  const SDL_FPoint pivot{quad.width * 0.5f, quad.height * 0.5f};
  int flip = SDL_FLIP_NONE;
  if (flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (flipY) flip |= SDL_FLIP_VERTICAL;
  // Modulation stays on a texture after a copy and sprites share atlases, so it is set before each
  // one.
  ApplyTint(texture, tint);
  SDL_RenderCopyExF(context_->renderer(), texture, &source, &target, turn, &pivot, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
