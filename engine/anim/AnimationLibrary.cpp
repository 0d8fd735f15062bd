/*
 * Loads clips and controllers by one route: LoadParsed asks the cache of the type for the path and
 * hands it a loader that reads the text and calls the type's own Parse. Loading a controller comes
 * back through here, as its Parse loads the clips of its states.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

AssetCache<AnimationClip>& Clips() {
  static AssetCache<AnimationClip> cache;
  return cache;
}

AssetCache<AnimatorController>& Controllers() {
  static AssetCache<AnimatorController> cache;
  return cache;
}

template <typename T>
std::shared_ptr<const T> LoadParsed(AssetCache<T>& cache, std::string_view path, const char* kind) {
  // Missing text and failed parsing both end as null, hence the single message below.
  auto loaded = cache.Get(path, [](std::string_view p) -> std::shared_ptr<const T> {
    const auto text = Resources::LoadText(p);
    return text ? T::Parse(p, *text) : nullptr;
  });
  if (!loaded) log::Error("{} not found or malformed: {}", kind, path);
  return loaded;
}

}  // namespace

AnimationClipPtr AnimationLibrary::LoadClip(std::string_view path) {
  return LoadParsed(Clips(), path, "animation clip");
}

AnimatorControllerPtr AnimationLibrary::LoadController(std::string_view path) {
  return LoadParsed(Controllers(), path, "animator controller");
}

// Assets already handed out live on through their shared pointers.
void AnimationLibrary::Clear() {
  Clips().Clear();
  Controllers().Clear();
}

}  // namespace engine
