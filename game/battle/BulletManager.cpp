/*
 * Hands out bullets from one list per key and takes them back. Take looks for a dirty bullet first
 * and falls back on Make, which copies the template and checks its kind; either way Init marks the
 * bullet as in use. Clean parks used bullets for another Take, while Destroy removes their
 * objects. The lists hold references that turn null when a bullet is gone, so each walk tests them
 * or purges them first.
 */
#include "game/battle/BulletManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/core/UIViewManager.h"

#include <algorithm>

namespace drovelGame {

BulletManager::BulletManager() { Parent(); }

engine::Transform* BulletManager::Parent() {
  // A layer lost with its scene, or not there yet when the constructor asked, is fetched again
  // here.
  if (!_parent) {
    engine::Transform* layer = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE);
    _parent = layer ? &layer->gameObject() : nullptr;
  }
  return _parent ? &_parent->transform() : nullptr;
}

Bullet* BulletManager::Take(BulletType key, const std::string& resPath, KindCheck isKind) {
  BulletList& pool = _poolDic[key];
  // Bullets that went with their scene leave the pool.
  std::erase_if(pool, [](const engine::Ref<Bullet>& bullet) { return !bullet; });
  for (const engine::Ref<Bullet>& pooled : pool) {
    Bullet* bullet = pooled.Get();
    if (!bullet->isDirty) continue;
    if (!isKind(*bullet)) {
      engine::log::Warn("Bullet pool holds another kind:{}", static_cast<int>(key));
      return nullptr;
    }
    bullet->Init();
    return bullet;
  }
  Bullet* bullet = Make(resPath, isKind);
  if (!bullet) return nullptr;
  bullet->Init();
  // Runs once per bullet, on creation, since SetParent adds to the sorting orders; a reused bullet
  // keeps its parent and its lift.
  bullet->SetParent(Parent());
  pool.emplace_back(bullet);
  return bullet;
}

Bullet* BulletManager::Make(const std::string& resPath, KindCheck isKind) {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::log::Warn("Bullet without a scene:{}", resPath);
    return nullptr;
  }
  engine::GameObject* object = world->Instantiate(resPath);
  Bullet* bullet = object->GetComponent<Bullet>();
  if (!bullet || !isKind(*bullet)) {
    engine::log::Warn("Bullet template is not that bullet:{}", resPath);
    world->Destroy(object);
    return nullptr;
  }
  return bullet;
}

void BulletManager::Clean() {
  // Clean(type) itself only looks the key up, so it adds nothing to the map under this loop.
  for (auto& [type, pool] : _poolDic) Clean(type);
}

void BulletManager::Clean(BulletType type) {
  auto found = _poolDic.find(type);
  if (found == _poolDic.end()) return;
  const BulletList& pool = found->second;
  for (size_t i = 0; i < pool.size(); ++i) {
    // The index and the fresh size keep this walk valid should a bullet's Clean add to the pool.
    if (Bullet* bullet = pool[i].Get(); bullet && !bullet->isDirty) bullet->Clean();
  }
}

void BulletManager::Destroy() {
  for (auto& [type, pool] : _poolDic) {
    for (const engine::Ref<Bullet>& pooled : pool) {
      if (Bullet* bullet = pooled.Get()) bullet->world().Destroy(&bullet->gameObject());
    }
    pool.clear();
  }
}

std::vector<Bullet*> BulletManager::Pool(BulletType type) const {
  std::vector<Bullet*> bullets;
  if (auto found = _poolDic.find(type); found != _poolDic.end()) {
    for (const engine::Ref<Bullet>& pooled : found->second) {
      if (pooled) bullets.push_back(pooled.Get());
    }
  }
  return bullets;
}

}  // namespace drovelGame
