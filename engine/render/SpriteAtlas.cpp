/*
 * Builds an atlas from JSON text and looks its sprites up by name. Parse checks the root, then the
 * atlas-wide values, then each entry, because the entries need the pixel scale and texture size
 * read before them. An accepted sprite is held by both the ordered list and the name map, which
 * share one object.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Accepts whole numbers from 0 to 1048576 and leaves `out` alone otherwise, so a missing or bad
// value keeps the caller's default. The cap also keeps x + w, at most 2097152, well inside an int.
bool ReadInt(const nlohmann::json& entry, const char* key, int& out) {
  if (!entry.contains(key) || !entry[key].is_number_integer()) return false;
  const auto value = entry[key].get<long long>();
  if (value < 0 || value > 1 << 20) return false;
  out = static_cast<int>(value);
  return true;
}

// A sprite record from one entry, or null when the entry is unusable.
std::shared_ptr<Sprite> ReadSprite(const nlohmann::json& entry, const std::string& atlas, float pixelsPerUnit,
                                   int textureWidth, int textureHeight) {
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->atlas = atlas;
  sprite->name = entry["name"].get<std::string>();
  sprite->pixelsPerUnit = pixelsPerUnit;
  if (sprite->name.empty() || !ReadInt(entry, "x", sprite->x) || !ReadInt(entry, "y", sprite->y) ||
      !ReadInt(entry, "w", sprite->width) || !ReadInt(entry, "h", sprite->height) || sprite->width == 0 ||
      sprite->height == 0) {
    return nullptr;
  }
  // A texture size of 0 means not given, and that side goes unchecked. With a width of 512, x 480
  // and w 32 just fit, while w 33 is refused.
  if (textureWidth > 0 && sprite->x + sprite->width > textureWidth) return nullptr;
  if (textureHeight > 0 && sprite->y + sprite->height > textureHeight) return nullptr;
  if (entry.contains("pivot")) {
    const auto& pivot = entry["pivot"];
    if (!pivot.is_array() || pivot.size() != 2 || !pivot[0].is_number() || !pivot[1].is_number()) return nullptr;
    sprite->pivot = {pivot[0].get<float>(), pivot[1].get<float>()};
  }
  return sprite;
}

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Parse(std::string path, std::string_view json) {
  auto atlas = std::make_shared<SpriteAtlas>(std::move(path));
  // With exceptions off, a syntax error gives a discarded value, which the next check catches.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("sprites") || !root["sprites"].is_array()) {
    log::Error("atlas {} is malformed", atlas->path_);
    return atlas;
  }
  float pixelsPerUnit = 100;
  if (root.contains("pixelsPerUnit")) {
    if (root["pixelsPerUnit"].is_number() && root["pixelsPerUnit"].get<float>() > 0) {
      pixelsPerUnit = root["pixelsPerUnit"].get<float>();
    } else {
      log::Warn("atlas {}: bad pixelsPerUnit, 100 used", atlas->path_);
    }
  }
  // The results are ignored: both sizes are optional and stay 0 when absent or out of range.
  ReadInt(root, "width", atlas->textureWidth_);
  ReadInt(root, "height", atlas->textureHeight_);
  const auto& entries = root["sprites"];
  for (size_t i = 0; i < entries.size(); ++i) {
    auto sprite = ReadSprite(entries[i], atlas->path_, pixelsPerUnit, atlas->textureWidth_, atlas->textureHeight_);
    if (!sprite) {
      log::Warn("atlas {}: sprite entry {} is bad, skipped", atlas->path_, i);
      continue;
    }
    if (atlas->byName_.contains(sprite->name)) {
      log::Warn("atlas {}: sprite '{}' repeated, the first kept", atlas->path_, sprite->name);
      continue;
    }
    // The map takes its copy of the pointer first, since the move below leaves `sprite` null.
    atlas->byName_.emplace(sprite->name, sprite);
    atlas->sprites_.push_back(std::move(sprite));
  }
  return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  auto found = byName_.find(std::string(name));
  if (found == byName_.end()) {
    log::Warn("atlas {} has no sprite '{}'", path_, name);
    return nullptr;
  }
  return found->second;
}

}  // namespace engine
