/*
 * One canvas's tree of objects is drawn depth first, each parent before its children. Draw gathers
 * the alpha and masks inherited from above the canvas, and Visit carries them down in a Scope,
 * multiplying alpha and narrowing the clip on the way. DrawGraphic then sends each enabled graphic
 * to the routine for its type. Positions go through ToPixels, which depends on the canvas_ and
 * screenHeight_ that Draw sets first. appliedClip_ remembers the clip last given to SDL, so
 * nothing else may change the renderer's clip while a canvas is being drawn.
 */
#include "engine/sdl/WidgetRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PreparedSprites.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/SpritePainter.h"
#include "engine/sdl/Tint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Rectangles that do not meet give an explicitly empty one, which Visit takes to mean that nothing
// below can show.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  if (!SDL_IntersectRect(&a, &b, &both)) return {0, 0, 0, 0};
  return both;
}

// An upright quad: drawn with the renderer's fast rectangle and copy paths.
bool IsUpright(const ScreenQuad& quad) { return !quad.mirrored && std::fabs(quad.angle) < 0.01f; }

}  // namespace

void WidgetRenderer::Draw(const Canvas& canvas, float screenHeight) {
  // Set before the masks are measured, because Bounds reaches the canvas through ToPixels. It
  // holds only for the length of this call.
  canvas_ = &canvas;
  screenHeight_ = screenHeight;
  const GameObject& object = canvas.gameObject();
  // What the objects above the canvas decide for it: their groups' alpha and their masks.
  Scope scope;
  // Both this and the loop below start at the parent: the canvas object's own group and mask are
  // applied by Visit and would otherwise count twice.
  if (const GameObject* parent = object.parent()) scope.alpha = CanvasGroup::AlphaFor(*parent);
  for (const GameObject* above = object.parent(); above; above = above->parent()) {
    const RectTransform* rt = RectTransform::Find(*above);
    if (rt && rt->links().mask && rt->links().mask->enabled()) {
      const SDL_Rect bounds = Bounds(rt->transform(), rt->rect());
      scope.clip = scope.clip ? Intersect(*scope.clip, bounds) : bounds;
    }
  }
  Visit(object, scope);
  // Leaves the renderer unclipped for whatever draws next, with appliedClip_ in step.
  ApplyClip(std::nullopt);
  canvas_ = nullptr;
}

// The scope is taken by value, so what an object changes reaches its own subtree and not its
// siblings. An object without a RectTransform draws nothing itself and passes the scope on
// unchanged.
void WidgetRenderer::Visit(const GameObject& object, Scope scope) {
  if (const RectTransform* rt = RectTransform::Find(object)) {
    const RectTransform::Links& links = rt->links();
    // An enabled nested canvas ends the walk here, children included; a disabled one is drawn as
    // an ordinary part of this canvas.
    if (links.canvas && links.canvas != canvas_ && links.canvas->enabled()) return;  // its own draw item
    if (const CanvasGroup* group = links.group; group && group->enabled()) {
      // Groups multiply: 0.5 inside 0.5 gives 0.25, while a group that ignores its parents
      // restarts at its own 0.5.
      scope.alpha = (group->ignoreParentGroups ? 1.f : scope.alpha) * group->alpha();
    }
    if (const RectMask* mask = links.mask; mask && mask->enabled()) {
      // The clip is in place before the graphic is drawn, so a mask cuts its own object's graphic
      // as well as its children. SDL clips to upright rectangles, so a turned mask clips to its
      // bounding box.
      const SDL_Rect bounds = Bounds(rt->transform(), rt->rect());
      scope.clip = scope.clip ? Intersect(*scope.clip, bounds) : bounds;
    }
    // Returning here leaves out the children too, while a disabled graphic below skips just
    // itself.
    if (scope.alpha <= 0 || (scope.clip && SDL_RectEmpty(&*scope.clip))) return;
    if (const Graphic* graphic = links.graphic; graphic && graphic->enabled()) {
      // Applied only when something is about to be drawn, so objects without a graphic cause no
      // change of SDL state.
      ApplyClip(scope.clip);
      DrawGraphic(*graphic, scope.alpha);
    }
  }
  for (const auto& child : object.children()) {
    if (child->activeInHierarchy()) Visit(*child, scope);
  }
}

void WidgetRenderer::ApplyClip(const std::optional<SDL_Rect>& clip) {
  // The bytes are compared only when both clips are present. SDL_Rect is four ints with no
  // padding, so equal bytes mean equal rectangles.
  const bool same = clip.has_value() == appliedClip_.has_value() &&
                    (!clip || SDL_memcmp(&*clip, &*appliedClip_, sizeof(SDL_Rect)) == 0);
  if (same) return;
  SDL_RenderSetClipRect(context_->renderer(), clip ? &*clip : nullptr);
  appliedClip_ = clip;
}

void WidgetRenderer::DrawGraphic(const Graphic& graphic, float alpha) {
  // The alpha tested below is the product of the graphic's colour, its tint and the inherited
  // alpha. The test covers text as well, although DrawText is given the tint alone, because each
  // text segment brings its own colour.
  Color color = Multiply(graphic.color(), graphic.tint());
  color.a *= alpha;
  if (color.a <= 0) return;
  const bool grey = graphic.material() && graphic.material()->look() == Material::Look::Greyscale;
  if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    DrawText(*text, graphic.tint(), alpha);
  } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    DrawImage(*image, grey ? GreyOf(color) : color, grey);
  } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
    DrawRawImage(*raw, grey ? GreyOf(color) : color, grey);
  }
}

SDL_FPoint WidgetRenderer::ToPixels(const Transform& transform, Vec2 local) const {
  const Vec2 screen = canvas_->WorldToScreen(transform.TransformPoint({local.x, local.y, 0}));
  // The canvas measures y upward and SDL downward: at a screen height of 600, y = 100 becomes 500.
  return {screen.x, screenHeight_ - screen.y};
}

std::array<SDL_FPoint, 4> WidgetRenderer::CornersOf(const Transform& transform, const Rect& rect) const {
  // Lower-left, upper-left, upper-right, lower-right: ScreenQuad::FromCorners and FillCorners rely
  // on this order.
  return {ToPixels(transform, rect.min()), ToPixels(transform, {rect.x, rect.y + rect.height}),
          ToPixels(transform, rect.max()), ToPixels(transform, {rect.x + rect.width, rect.y})};
}

SDL_Rect WidgetRenderer::Bounds(const Transform& transform, const Rect& rect) const {
  const auto corners = CornersOf(transform, rect);
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const SDL_FPoint& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  // The edges are rounded and the size is taken from them, so areas that share an edge also share
  // its pixel. Left 10.4 and right 20.6 give x = 10 and a width of 11.
  const int x = static_cast<int>(std::lround(left)), y = static_cast<int>(std::lround(top));
  return {x, y, std::max(0, static_cast<int>(std::lround(right)) - x),
          std::max(0, static_cast<int>(std::lround(bottom)) - y)};
}

void WidgetRenderer::FillCorners(const std::array<SDL_FPoint, 4>& corners, Color color) {
  const SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawBlendMode(context_->renderer(), SDL_BLENDMODE_BLEND);
  const ScreenQuad quad = ScreenQuad::FromCorners(corners);
  if (IsUpright(quad)) {
    SDL_SetRenderDrawColor(context_->renderer(), c.r, c.g, c.b, c.a);
    // Corner 1 is the upper left and corner 3 the lower right. Rounding the edges rather than the
    // size lets neighbouring rectangles meet without a gap.
    const SDL_FRect rect{std::round(corners[1].x), std::round(corners[1].y),
                         std::round(corners[3].x) - std::round(corners[1].x),
                         std::round(corners[3].y) - std::round(corners[1].y)};
    SDL_RenderFillRectF(context_->renderer(), &rect);
    return;
  }
  const SDL_Vertex vertices[4] = {
      {corners[0], c, {0, 0}}, {corners[1], c, {0, 0}}, {corners[2], c, {0, 0}}, {corners[3], c, {0, 0}}};
  // Two triangles split along the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(context_->renderer(), nullptr, vertices, 4, indices, 6);
}

void WidgetRenderer::DrawImage(const Image& image, Color color, bool grey) {
  const RectTransform& rt = image.rectTransform();
  Rect rect = rt.rect();
  const Sprite* sprite = image.activeSprite().get();
  if (sprite && image.preserveAspect && sprite->width > 0 && sprite->height > 0 && rect.width > 0 && rect.height > 0) {
    // The largest rectangle of the sprite's shape that fits, centred.
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    // A 200 by 100 sprite has aspect 2. In a 300 by 100 rectangle (3 > 2) the height is the limit
    // and it stays 200 by 100; in a 100 by 100 one the width is, giving 100 by 50.
    const Vec2 size = rect.width / rect.height > aspect ? Vec2{rect.height * aspect, rect.height}
                                                        : Vec2{rect.width, rect.width / aspect};
    rect = {rect.center().x - size.x * 0.5f, rect.center().y - size.y * 0.5f, size.x, size.y};
  }
  // Tested after the fitting above, so a fill covers part of the fitted rectangle and not of the
  // whole widget.
  if (image.type == Image::Type::Filled) {
    DrawFill(image, rect, color, grey);
    return;
  }
  const auto corners = CornersOf(rt.transform(), rect);
  if (!sprite) {
    FillCorners(corners, color);
    return;
  }
  // No flips are passed: a widget mirrored by its transform shows in the order of its corners,
  // which FromCorners detects.
  SpritePainter(*context_).DrawAtlas(sprite->atlas, grey, {sprite->x, sprite->y, sprite->width, sprite->height},
                                     ScreenQuad::FromCorners(corners), false, false, color);
}

void WidgetRenderer::DrawFill(const Image& image, const Rect& rect, Color color, bool grey) {
  if (!(rect.width > 0 && rect.height > 0)) return;
  const std::vector<Vec2> polygon =
      ImageFillPolygon(rect, image.fillMethod, image.fillOrigin, image.fillAmount(), image.fillClockwise);
  // Fewer than three points enclose no area, so there is nothing to show.
  if (polygon.size() < 3) return;
  const Transform& transform = image.transform();
  const Sprite* sprite = image.activeSprite().get();
  // Straight fills stay rectangles and can go through SpritePainter like any other sprite; the
  // rest need a triangle fan.
  const bool linear =
      image.fillMethod == Image::FillMethod::Horizontal || image.fillMethod == Image::FillMethod::Vertical;
  if (linear) {
    // The shown part is an upright piece of the rectangle: the same piece of the sprite over it.
    Vec2 low = polygon[0], high = polygon[0];
    for (const Vec2& p : polygon) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Rect part{low.x, low.y, high.x - low.x, high.y - low.y};
    const auto corners = CornersOf(transform, part);
    if (!sprite) {
      FillCorners(corners, color);
      return;
    }
    // The shown piece as fractions of the rectangle. For the left half, u0 = 0 and u1 = 0.5; a
    // sprite 64 wide at x = 10 then gives x0 = 10 and x1 = 42.
    const float u0 = (part.x - rect.x) / rect.width, u1 = (part.x + part.width - rect.x) / rect.width;
    const float v0 = (part.y - rect.y) / rect.height, v1 = (part.y + part.height - rect.y) / rect.height;
    const int x0 = sprite->x + static_cast<int>(std::lround(u0 * static_cast<float>(sprite->width)));
    const int x1 = sprite->x + static_cast<int>(std::lround(u1 * static_cast<float>(sprite->width)));
    // Atlas rows run downward; the rectangle's v upward.
    const int y0 = sprite->y + static_cast<int>(std::lround((1 - v1) * static_cast<float>(sprite->height)));
    const int y1 = sprite->y + static_cast<int>(std::lround((1 - v0) * static_cast<float>(sprite->height)));
    // A sliver that rounds to no source pixels is left out.
    if (x1 <= x0 || y1 <= y0) return;
    SpritePainter(*context_).DrawAtlas(sprite->atlas, grey, {x0, y0, x1 - x0, y1 - y0},
                                       ScreenQuad::FromCorners(corners), false, false, color);
    return;
  }

  // A radial fill: a fan around its first point, each vertex sampling the sprite where it lies.
  SDL_Texture* texture = sprite ? context_->textures().Atlas(sprite->atlas, grey) : nullptr;
  // A sprite whose image cannot be loaded draws nothing; with no sprite at all, the null texture
  // makes SDL fill the fan with plain colour.
  if (sprite && !texture) return;
  int textureW = 1, textureH = 1;
  if (texture) {
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    // Other draws share this atlas and may have left their modulation on it, which would multiply
    // with the vertex colours.
    ApplyTint(texture, Color::White());  // the vertices carry the colour
  }
  const SDL_Color c = ToSdlColor(color);
  vertices_.clear();
  indices_.clear();
  for (const Vec2& p : polygon) {
    SDL_FPoint uv{0, 0};
    if (sprite) {
      const float u = (p.x - rect.x) / rect.width, v = (p.y - rect.y) / rect.height;
      // SDL_RenderGeometry takes coordinates as fractions of the whole texture. For a sprite at x
      // = 128, 64 wide, in a texture 256 wide, u = 0.5 gives 160 / 256 = 0.625.
      uv = {(static_cast<float>(sprite->x) + u * static_cast<float>(sprite->width)) / static_cast<float>(textureW),
            (static_cast<float>(sprite->y) + (1 - v) * static_cast<float>(sprite->height)) /
                static_cast<float>(textureH)};
    }
    vertices_.push_back({ToPixels(transform, p), c, uv});
  }
  // The fan is right only if straight lines from the first point to the others stay inside the
  // polygon.
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_SetRenderDrawBlendMode(context_->renderer(), SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(context_->renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void WidgetRenderer::DrawRawImage(const RawImage& image, Color color, bool grey) {
  const Texture* texture = image.texture().get();
  const Rect& uv = image.uvRect();
  // Besides skipping an empty rectangle, this protects the divisions by uv.width and uv.height
  // below.
  if (!texture || !(uv.width > 0 && uv.height > 0)) return;
  const RectTransform& rt = image.rectTransform();
  const ScreenQuad quad = ScreenQuad::FromCorners(CornersOf(rt.transform(), rt.rect()));
  if (!(quad.width >= 1 && quad.height >= 1)) return;
  // Raw images lie upright: whole pixels, so that tiles meet without seams.
  const float left = std::round(quad.centre.x - quad.width * 0.5f),
              top = std::round(quad.centre.y - quad.height * 0.5f);
  const float width = std::round(quad.width), height = std::round(quad.height);

  // One repeat of the texture: the texture itself for a straight copy, or (software) the texture
  // prepared at the size one repeat is drawn, so that each frame copies pixels one to one.
  SDL_Texture* tile = nullptr;
  int tileW = texture->width, tileH = texture->height;
  if (context_->preparesSprites()) {
    PreparedSprites::Request request;
    request.pixels = context_->textures().FilePixels(texture->file, grey);
    request.source = {0, 0, texture->width, texture->height};
    // A width of 300 pixels showing 3 repeats asks for a picture 100 pixels wide.
    request.width = std::max(1, static_cast<int>(std::lround(width / uv.width)));
    request.height = std::max(1, static_cast<int>(std::lround(height / uv.height)));
    request.tint = ToSdlColor(color);
    // The repeats are laid edge to edge, so softened borders would show as lines between them.
    request.smoothEdges = false;
    const PreparedSprites::Picture picture = context_->prepared().Get(request);
    tile = picture.texture;
    // Source rectangles are cut from the tile, so they have to follow the prepared picture's size
    // and not the file's.
    tileW = picture.width;
    tileH = picture.height;
  } else {
    tile = context_->textures().File(texture->file, grey);
    // The prepared picture got its colour through the request; the plain texture gets it here.
    if (tile) ApplyTint(tile, color);
  }
  if (!tile) return;

  // Each whole repeat the texture rectangle crosses gives one copy of its part of the texture.
  const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  // With u from 0.5 to 2.5 over 200 pixels, the pieces are 0.5..1, 1..2 and 2..2.5, landing at
  // 0..50, 50..150 and 150..200 from the left edge. Using floor makes negative offsets work too:
  // u0 = -0.25 starts in repeat -1, three quarters of the way through the tile.
  for (float i = std::floor(u0); i < u1; i += 1) {
    const float a = std::max(u0, i), b = std::min(u1, i + 1);
    if (b <= a) continue;
    const int sx0 = static_cast<int>(std::lround((a - i) * static_cast<float>(tileW)));
    const int sx1 = static_cast<int>(std::lround((b - i) * static_cast<float>(tileW)));
    // One piece's right edge and the next one's left edge come from the same u and round to the
    // same pixel, so there is neither gap nor overlap.
    const float dx0 = std::round(left + (a - u0) / uv.width * width),
                dx1 = std::round(left + (b - u0) / uv.width * width);
    for (float j = std::floor(v0); j < v1; j += 1) {
      const float c = std::max(v0, j), d = std::min(v1, j + 1);
      if (d <= c) continue;
      // Texture rows run downward; v runs upward.
      const int sy0 = static_cast<int>(std::lround((1 - (d - j)) * static_cast<float>(tileH)));
      const int sy1 = static_cast<int>(std::lround((1 - (c - j)) * static_cast<float>(tileH)));
      // Screen y is measured down from v1, so the piece that ends at v1 starts exactly at the top.
      const float dy0 = std::round(top + (v1 - d) / uv.height * height);
      const float dy1 = std::round(top + (v1 - c) / uv.height * height);
      // Pieces that round to nothing, in the tile or on the screen, are skipped.
      if (sx1 <= sx0 || sy1 <= sy0 || dx1 <= dx0 || dy1 <= dy0) continue;
      const SDL_Rect source{sx0, sy0, sx1 - sx0, sy1 - sy0};
      const SDL_FRect target{dx0, dy0, dx1 - dx0, dy1 - dy0};
      SDL_RenderCopyF(context_->renderer(), tile, &source, &target);
    }
  }
}

void WidgetRenderer::DrawText(const Text& text, Color tint, float alpha) {
  const Transform& transform = text.transform();
  const SDL_FPoint origin = ToPixels(transform, {0, 0}), above = ToPixels(transform, {0, 1});
  // Screen pixels per unit of the text's own space.
  const float unit = std::hypot(above.x - origin.x, above.y - origin.y);
  if (!(unit > 0)) return;
  const SDL_FPoint across = ToPixels(transform, {1, 0});
  const float angle = std::atan2(across.y - origin.y, across.x - origin.x) * kRadToDeg;
  for (const TextLayout::Line& line : text.Layout()) {
    for (const TextLayout::Segment& segment : line.segments) {
      Color color = Multiply(segment.style.color, tint);
      color.a *= alpha;
      const int pixels = std::clamp(static_cast<int>(std::lround(static_cast<float>(segment.style.size) * unit)), 1,
                                    FontLibrary::kMaxPixelSize);
      // The run is valid only until the next Get, so it is drawn within this pass of the loop.
      const TextCache::Run run =
          context_->texts().Get(segment.text, pixels, ToSdlColor(color), segment.style.bold, segment.style.italic);
      if (!run.texture) continue;
      // The run sits in the middle of its line's height.
      const float drop = (line.height - static_cast<float>(run.height) / unit) * 0.5f;
      const SDL_FPoint at = ToPixels(transform, {line.x + segment.x, line.y - drop});
      if (std::fabs(angle) < 0.01f) {
        // Level text starts on a whole pixel and keeps the run's own size, so its pixels are
        // copied one to one and stay sharp.
        const SDL_Rect target{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), run.width,
                              run.height};
        SDL_RenderCopy(context_->renderer(), run.texture, nullptr, &target);
      } else {
        const SDL_FRect target{at.x, at.y, static_cast<float>(run.width), static_cast<float>(run.height)};
        // The pivot is the run's upper-left corner, the point that `at` gives, so segments of a
        // turned line stay on that line.
        const SDL_FPoint pivot{0, 0};
        SDL_RenderCopyExF(context_->renderer(), run.texture, nullptr, &target, angle, &pivot, SDL_FLIP_NONE);
      }
    }
  }
}

}  // namespace engine
