/*
 * Turns the JSON description of a shape into a signed distance function with a bounding box, then
 * walks the pixels of that box and blends each by its distance from the edge. Strokes use the same
 * distance and gradients the same box. Text takes another path: SDL_ttf renders it and its alpha
 * serves as coverage. Fonts are opened on first use and kept per size until the painter is
 * destroyed, which must happen before TTF_Quit.
 */
#include "Painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace artgen {
namespace {

struct P {
  float x, y;
};

float Length(P p) { return std::sqrt(p.x * p.x + p.y * p.y); }

P Point(const nlohmann::json& v) { return {v.at(0).get<float>(), v.at(1).get<float>()}; }

// t is clamped so that points past an end measure to that end: (5, 3) against (0, 0)-(4, 0) gives
// t = 1.25, held at 1, and a distance of about 3.16. A segment of no length counts as a point,
// which avoids dividing by 0.
float SegmentDistance(P p, P a, P b) {
  const P ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.f, 1.f) : 0.f;
  return Length({ap.x - ab.x * t, ap.y - ab.y * t});
}

// Signed distance to a polygon, negative inside (even-odd rule).
float PolygonDistance(P p, const std::vector<P>& points) {
  float d = 1e9f;
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is included.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    d = std::min(d, SegmentDistance(p, points[j], points[i]));
    const P a = points[i], b = points[j];
    // Flips for each edge that a ray to the right crosses. Testing both ends with the same > keeps
    // a corner on the ray from upsetting the count and skips level edges, so b.y - a.y is not 0 in
    // the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -d : d;
}

std::vector<P> StarPoints(P center, float outer, float inner, int points, float rotationDeg) {
  std::vector<P> result;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, 180 / points degrees apart: 5 points give 10 corners at 36
    // degrees. The -90 puts the first tip at the top, since y grows downwards.
    const float angle = (rotationDeg - 90.f + 180.f * i / points) * 3.14159265f / 180.f;
    const float r = i % 2 == 0 ? outer : inner;
    result.push_back({center.x + r * std::cos(angle), center.y + r * std::sin(angle)});
  }
  return result;
}

// distance is negative inside, 0 on the edge and positive outside, in pixels. The box must enclose
// the shape: Draw goes only a small margin beyond it.
struct Shape {
  std::function<float(P)> distance;
  float minX, minY, maxX, maxY;
};

Shape Build(const nlohmann::json& s) {
  if (s.contains("circle")) {
    const P c = Point(s["circle"]);
    const float r = s.at("r").get<float>();
    return {[=](P p) { return Length({p.x - c.x, p.y - c.y}) - r; }, c.x - r, c.y - r, c.x + r, c.y + r};
  }
  if (s.contains("ring")) {
    const P c = Point(s["ring"]);
    const float r = s.at("r").get<float>(), w = s.at("width").get<float>();
    return {[=](P p) {
              // r is the middle of the band: r 10 and width 4 fill 8 to 12.
              return std::fabs(Length({p.x - c.x, p.y - c.y}) - r) - w / 2;
            },
            c.x - r - w, c.y - r - w, c.x + r + w, c.y + r + w};
  }
  if (s.contains("rect")) {
    const auto& r = s["rect"];
    const float x = r.at(0).get<float>(), y = r.at(1).get<float>(), w = r.at(2).get<float>(), h = r.at(3).get<float>();
    // A radius above half the shorter side is cut: 40 x 20 with 15 gets 10, which makes round
    // ends.
    const float radius = std::min(s.value("radius", 0.f), std::min(w, h) / 2);
    const P c{x + w / 2, y + h / 2};
    return {[=](P p) {
              // qx and qy tell how far p lies beyond the rectangle shrunk by the radius. The
              // Length term measures from outside, corners included; the min term gives the depth
              // inside.
              const float qx = std::fabs(p.x - c.x) - (w / 2 - radius), qy = std::fabs(p.y - c.y) - (h / 2 - radius);
              return Length({std::max(qx, 0.f), std::max(qy, 0.f)}) + std::min(std::max(qx, qy), 0.f) - radius;
            },
            x, y, x + w, y + h};
  }
  std::vector<P> points;
  if (s.contains("poly")) {
    for (const auto& v : s["poly"]) points.push_back(Point(v));
  } else if (s.contains("star")) {
    points = StarPoints(Point(s["star"]), s.at("outer").get<float>(), s.at("inner").get<float>(),
                        s.at("points").get<int>(), s.value("rotation", 0.f));
  } else if (s.contains("line")) {
    const P a = Point(s["line"].at(0)), b = Point(s["line"].at(1));
    const float w = s.at("width").get<float>();
    return {[=](P p) { return SegmentDistance(p, a, b) - w / 2; }, std::min(a.x, b.x) - w, std::min(a.y, b.y) - w,
            std::max(a.x, b.x) + w, std::max(a.y, b.y) + w};
  } else {
    throw std::runtime_error("unknown shape: " + s.dump());
  }
  if (points.size() < 3) throw std::runtime_error("a polygon needs three points: " + s.dump());
  Shape shape{[points](P p) { return PolygonDistance(p, points); }, 1e9f, 1e9f, -1e9f, -1e9f};
  for (const P& p : points) {
    shape.minX = std::min(shape.minX, p.x);
    shape.minY = std::min(shape.minY, p.y);
    shape.maxX = std::max(shape.maxX, p.x);
    shape.maxY = std::max(shape.maxY, p.y);
  }
  return shape;
}

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Rgba ParseColor(const nlohmann::json& value) {
  const std::string text = value.get<std::string>();
  // Seven characters mean an opaque colour, nine carry alpha at the end: #FF800080 is 1, 0.5, 0
  // with alpha 0.5.
  if (text.size() != 7 && text.size() != 9) throw std::runtime_error("bad colour " + text);
  auto byte = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.f; };
  return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.f};
}

Painter::~Painter() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* Painter::Font(int size) {
  for (auto& [s, font] : fonts_) {
    if (s == size) return font;
  }
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
  if (!font) throw std::runtime_error(std::string("font: ") + TTF_GetError());
  fonts_.emplace_back(size, font);
  return font;
}

void Painter::Draw(Canvas& canvas, int originX, int originY, const nlohmann::json& s) {
  if (s.contains("text")) return DrawText(canvas, originX, originY, s);
  const Shape shape = Build(s);
  // Without a fill the colour has alpha 0 and Blend leaves the pixel alone, so a stroke can stand
  // by itself.
  const Rgba fill = s.contains("fill") ? ParseColor(s["fill"]) : Rgba{};
  const bool vertical = s.contains("fill2");
  const Rgba fill2 = vertical ? ParseColor(s["fill2"]) : fill;
  const bool radial = s.contains("radial");
  const Rgba inner = radial ? ParseColor(s["radial"]) : fill;
  const float strokeWidth = s.value("strokeWidth", 0.f);
  const Rgba stroke = s.contains("stroke") ? ParseColor(s["stroke"]) : Rgba{};
  const float cx = (shape.minX + shape.maxX) / 2, cy = (shape.minY + shape.maxY) / 2;
  const float radius = std::max(shape.maxX - shape.minX, shape.maxY - shape.minY) / 2;
  const int x0 = static_cast<int>(std::floor(shape.minX - strokeWidth - 2));
  const int y0 = static_cast<int>(std::floor(shape.minY - strokeWidth - 2));
  const int x1 = static_cast<int>(std::ceil(shape.maxX + strokeWidth + 2));
  const int y1 = static_cast<int>(std::ceil(shape.maxY + strokeWidth + 2));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const P p{x + 0.5f, y + 0.5f};
      const float d = shape.distance(p);
      Rgba color = fill;
      if (vertical)
        color = Mix(fill, fill2, std::clamp((p.y - shape.minY) / std::max(1.f, shape.maxY - shape.minY), 0.f, 1.f));
      // Starts from fill again, so radial replaces the vertical gradient when both are given.
      if (radial) color = Mix(inner, fill, std::clamp(Length({p.x - cx, p.y - cy}) / std::max(1.f, radius), 0.f, 1.f));
      // A ramp one pixel wide: d = -0.5 covers fully, 0 half and 0.5 nothing.
      canvas.Blend(originX + x, originY + y, color, std::clamp(0.5f - d, 0.f, 1.f));
      if (strokeWidth > 0) {
        // The stroke lies inside the edge: at width 4 it covers d from -4 to 0. Blended after the
        // fill, it shows on top.
        const float sd = std::fabs(d + strokeWidth / 2) - strokeWidth / 2;
        canvas.Blend(originX + x, originY + y, stroke, std::clamp(0.5f - sd, 0.f, 1.f));
      }
    }
  }
}

void Painter::DrawText(Canvas& canvas, int originX, int originY, const nlohmann::json& s) {
  const std::string text = s["text"].get<std::string>();
  const Rgba color = s.contains("fill") ? ParseColor(s["fill"]) : Rgba{1, 1, 1, 1};
  TTF_Font* font = Font(s.value("size", 32));
  const int outline = s.value("outline", 0);
  const P center = s.contains("at") ? Point(s["at"]) : P{0, 0};
  auto blit = [&](SDL_Surface* glyphs, Rgba tint, int dx, int dy) {
    // RGBA32 fixes the byte order, so the alpha read below is byte 3 of each pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    const int left = static_cast<int>(center.x - rgba->w / 2.f) + dx,
              top = static_cast<int>(center.y - rgba->h / 2.f) + dy;
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x)
        canvas.Blend(originX + left + x, originY + top + y, tint, row[x * 4 + 3] / 255.f);
    }
    SDL_FreeSurface(rgba);
  };
  if (outline > 0) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* outlined = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The plain pass below and later texts of this size share the font, so the outline must go
    // back to 0.
    TTF_SetFontOutline(font, 0);
    if (outlined) {
      blit(outlined, s.contains("outlineColor") ? ParseColor(s["outlineColor"]) : Rgba{0, 0, 0, 1}, 0, 0);
      SDL_FreeSurface(outlined);
    }
  }
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) throw std::runtime_error(std::string("text: ") + TTF_GetError());
  blit(glyphs, color, outline, outline);
  SDL_FreeSurface(glyphs);
}

}  // namespace artgen
