/*
 * Keeps one instance per template path under an inactive holder and hands out clones of it.
 * PreLoad fills the pool; ResLoad with `isPreLoad` clones from it and falls back to a new instance
 * when the pool has none. New instances go into the current world, while a clone is made in the
 * world of its original.
 */
#include "game/core/ResLoadManager.h"

#include "engine/core/World.h"

namespace drovelGame {
namespace {

engine::World* CurrentWorld(std::string_view caller, std::string_view path) {
  engine::World* world = engine::World::Current();
  if (!world) engine::log::Warn("{} without a running world:{}", caller, path);
  return world;
}

}  // namespace

ResLoadManager::~ResLoadManager() {
  // The holder and the pooled objects belong to this manager; a world already gone freed them.
  if (engine::GameObject* holder = _preResContainer.Get()) holder->world().DestroyImmediate(holder);
}

void ResLoadManager::PreLoad(const std::vector<std::string>& paths) {
  engine::World* world = CurrentWorld("PreLoad", paths.empty() ? "" : paths.front());
  if (!world) return;
  engine::GameObject& holder = Holder(*world);
  for (const std::string& path : paths) {
    // A path whose pooled object is gone has an empty Ref, so it passes this test and is filled
    // again.
    if (auto pooled = _pool.find(path); pooled != _pool.end() && pooled->second) {
      engine::log::Warn("PreLoad Key is exist:{}", path);
      continue;
    }
    // Load logs a missing or malformed template; an empty stand-in is not worth pooling.
    if (!world->templates().Load(path)) continue;
    _pool[path] = world->Instantiate(path, &holder.transform());
  }
}

engine::GameObject* ResLoadManager::ResLoad(std::string_view path, bool isPreLoad) {
  if (isPreLoad) {
    if (engine::GameObject* copy = ClonePooled(path)) return copy;
  }
  return InstantiateTemplate(path);
}

engine::GameObject* ResLoadManager::ClonePooled(std::string_view path) {
  const auto pooled = _pool.find(std::string(path));
  if (pooled == _pool.end()) return nullptr;
  engine::GameObject* original = pooled->second.Get();
  if (!original) return nullptr;
  // The original stays in the pool, so one preload serves any number of copies.
  return original->world().Clone(*original);
}

engine::GameObject* ResLoadManager::InstantiateTemplate(std::string_view path) {
  engine::World* world = CurrentWorld("ResLoad", path);
  if (!world || !world->templates().Load(path)) return nullptr;
  return world->Instantiate(path);
}

void ResLoadManager::Discard(engine::GameObject& object) { object.world().Destroy(&object); }

engine::GameObject& ResLoadManager::Holder(engine::World& world) {
  engine::GameObject* holder = _preResContainer.Get();
  if (holder && &holder->world() == &world) return *holder;
  if (holder) holder->world().DestroyImmediate(holder);
  // The old entries belonged under the previous holder; kept, they would make PreLoad skip paths
  // that the new world has no instance of.
  _pool.clear();
  holder = world.CreateObject("PreResContainer");
  // Done before the holder is returned, so PreLoad never puts an instance under an active parent.
  holder->SetActive(false);
  _preResContainer = holder;
  return *holder;
}

}  // namespace drovelGame
