// Builds the sprite atlases from the descriptions in atlases/*.json: every sprite is drawn from
// vector shapes, packed into one texture per atlas, and written as <Atlas>.png beside <Atlas>.json
// (the sprite rects the engine reads). An atlas may be described in several files, <Atlas>.json
// and <Atlas>.<part>.json, so that each screen keeps its sprites in a file of its own; the first
// file of an atlas sets its width and padding.
//
// Usage: artgen <description folder> <output folder> <font file>
#include "Canvas.h"
#include "Painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Placed {
  std::string name;
  artgen::Canvas image;
  float pivotX = 0.5f, pivotY = 0.5f;
  int x = 0, y = 0;
};

// Replaces "{var}" by its value in every string of a description.
json Substitute(const json& value, const std::string& var, const std::string& with) {
  if (value.is_string()) {
    std::string text = value.get<std::string>();
    const std::string key = "{" + var + "}";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + with.size())) {
      text.replace(at, key.size(), with);
    }
    return text;
  }
  if (value.is_array() || value.is_object()) {
    json copy = value;
    for (auto& item : copy) item = Substitute(item, var, with);
    return copy;
  }
  return value;
}

// Expands {"for": {"c": ["0", "1"]}, ...} into one sprite per value.
std::vector<json> Expand(const json& sprite) {
  if (!sprite.contains("for")) return {sprite};
  std::vector<json> sprites;
  for (const auto& [var, values] : sprite["for"].items()) {
    for (const auto& v : values) {
      json one = sprite;
      one.erase("for");
      sprites.push_back(Substitute(one, var, v.get<std::string>()));
    }
  }
  return sprites;
}

// {"scatter": count, "seed": n, "area": [x, y, w, h], "r": [min, max], "fill": ..., "alpha": [min, max]}:
// circles strewn over an area with a fixed seed, for backdrops.
std::vector<json> Scatter(const json& s) {
  uint32_t state = s.value("seed", 1u) * 2654435761u + 1;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.f;
  };
  const auto& area = s.at("area");
  const float ax = area.at(0), ay = area.at(1), aw = area.at(2), ah = area.at(3);
  const float rMin = s.at("r").at(0), rMax = s.at("r").at(1);
  const float aMin = s.value("alpha", json::array({1, 1})).at(0), aMax = s.value("alpha", json::array({1, 1})).at(1);
  const std::string fill = s.at("fill").get<std::string>().substr(0, 7);
  std::vector<json> circles;
  for (int i = 0; i < s.at("scatter").get<int>(); ++i) {
    const float x = ax + next() * aw, y = ay + next() * ah, r = rMin + next() * (rMax - rMin);
    char alpha[3];
    snprintf(alpha, sizeof alpha, "%02X", static_cast<int>((aMin + next() * (aMax - aMin)) * 255));
    json circle = {{"circle", {x, y}}, {"r", r}, {"fill", fill + alpha}};
    if (s.contains("ringWidth")) {
      circle = {{"ring", {x, y}}, {"r", r}, {"width", s["ringWidth"]}, {"fill", fill + alpha}};
    }
    circles.push_back(circle);
  }
  return circles;
}

Placed Render(const json& sprite, artgen::Painter& painter) {
  const int w = sprite.at("size").at(0), h = sprite.at("size").at(1);
  Placed placed{sprite.at("name").get<std::string>(), artgen::Canvas(w, h)};
  if (sprite.contains("pivot")) {
    placed.pivotX = sprite["pivot"].at(0);
    placed.pivotY = sprite["pivot"].at(1);
  }
  for (const auto& shape : sprite.value("shapes", json::array())) {
    if (shape.contains("scatter")) {
      for (const auto& circle : Scatter(shape)) painter.Draw(placed.image, 0, 0, circle);
    } else {
      painter.Draw(placed.image, 0, 0, shape);
    }
  }
  return placed;
}

// Shelf packing, tallest first, into a texture `width` wide; returns the height it needs.
int Pack(std::vector<Placed>& sprites, int width, int padding) {
  std::vector<Placed*> order;
  for (auto& s : sprites) order.push_back(&s);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->image.height() > b->image.height(); });
  int x = padding, y = padding, shelf = 0;
  for (Placed* s : order) {
    if (s->image.width() + 2 * padding > width) throw std::runtime_error("sprite wider than its atlas: " + s->name);
    if (x + s->image.width() + padding > width) {
      x = padding;
      y += shelf + padding;
      shelf = 0;
    }
    s->x = x;
    s->y = y;
    x += s->image.width() + padding;
    shelf = std::max(shelf, s->image.height());
  }
  return y + shelf + padding;
}

void WriteAtlas(const std::string& name, std::vector<Placed>& sprites, int width, int padding, const fs::path& out) {
  const int height = Pack(sprites, width, padding);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(SDL_GetError());
  SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * height);
  json rects = json::array();
  for (const Placed& s : sprites) {
    const auto bytes = s.image.ToBytes();
    for (int row = 0; row < s.image.height(); ++row) {
      auto* target = static_cast<uint8_t*>(surface->pixels) + (s.y + row) * surface->pitch + s.x * 4;
      std::copy_n(bytes.data() + static_cast<size_t>(row) * s.image.width() * 4, s.image.width() * 4, target);
    }
    rects.push_back({{"name", s.name},
                     {"x", s.x},
                     {"y", s.y},
                     {"w", s.image.width()},
                     {"h", s.image.height()},
                     {"pivot", {s.pivotX, s.pivotY}}});
  }
  fs::create_directories(out);
  const std::string png = (out / (name + ".png")).string();
  if (IMG_SavePNG(surface, png.c_str()) != 0) throw std::runtime_error(std::string("png: ") + IMG_GetError());
  SDL_FreeSurface(surface);
  json atlas = {
      {"texture", name + ".png"}, {"width", width}, {"height", height}, {"pixelsPerUnit", 100}, {"sprites", rects}};
  std::ofstream(out / (name + ".json")) << atlas.dump(1) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: artgen <description folder> <output folder> <font file>\n";
    return 2;
  }
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::cerr << "artgen: SDL could not start: " << SDL_GetError() << "\n";
    return 1;
  }
  int status = 0;
  {
    artgen::Painter painter(argv[3]);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(argv[1])) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    // Atlas name (the file name up to its first dot) -> its description files: <Atlas>.json
    // first, then the parts in name order.
    std::map<std::string, std::vector<fs::path>> atlases;
    for (const auto& file : files) {
      const std::string stem = file.stem().string();
      std::vector<fs::path>& parts = atlases[stem.substr(0, stem.find('.'))];
      parts.insert(stem.find('.') == std::string::npos ? parts.begin() : parts.end(), file);
    }
    for (const auto& [name, parts] : atlases) {
      try {
        std::vector<Placed> sprites;
        int width = 1024, padding = 2;
        for (size_t i = 0; i < parts.size(); ++i) {
          const json description = json::parse(std::ifstream(parts[i]));
          if (i == 0) {
            width = description.value("width", 1024);
            padding = description.value("padding", 2);
          }
          for (const auto& sprite : description.at("sprites")) {
            for (const auto& one : Expand(sprite)) sprites.push_back(Render(one, painter));
          }
        }
        WriteAtlas(name, sprites, width, padding, argv[2]);
      } catch (const std::exception& e) {
        std::cerr << "artgen: atlas " << name << ": " << e.what() << "\n";
        status = 1;
      }
    }
  }
  TTF_Quit();
  SDL_Quit();
  return status;
}
