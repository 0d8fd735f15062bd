/*
 * Serves sprite atlases from one cache shared by the whole process, reading and parsing an atlas
 * when its path is not cached yet.
 */
#include "engine/render/AtlasLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

AssetCache<SpriteAtlas>& Cache() {
  static AssetCache<SpriteAtlas> cache;
  return cache;
}

}  // namespace

SpriteAtlasPtr AtlasLibrary::Load(std::string_view path) {
  SpriteAtlasPtr atlas = Cache().Get(path, [](std::string_view p) -> SpriteAtlasPtr {
    const auto text = Resources::LoadText(p);
    if (!text) return nullptr;
    return SpriteAtlas::Parse(std::string(p), *text);
  });
  if (atlas) return atlas;
  log::Error("atlas not found: {}", path);
  // This empty atlas bypasses the cache, so a later call for the same path tries the load again,
  // and logs again if it still fails.
  return std::make_shared<const SpriteAtlas>(std::string(path));
}

SpritePtr AtlasLibrary::LoadSprite(std::string_view path, std::string_view name) { return Load(path)->GetSprite(name); }

void AtlasLibrary::Clear() { Cache().Clear(); }

}  // namespace engine
