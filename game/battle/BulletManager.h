#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/Bullet.h"
#include "game/core/BulletType.h"
#include "game/core/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace drovelGame {

// The bullet pools, one list per kind. Pools only grow: a bullet is made only when no free one of
// its kind exists, and a free bullet stays active, parked off the field. New bullets live under
// the play field's sprite layer.
class BulletManager : public Singleton<BulletManager> {
 public:
  // A free bullet of `key` (made from the template at `resPath` when none is free), in use and
  // ready for its parameters and position; null when the kind is not a T or cannot be made.
  template <class T>
  T* Spawn(BulletType key, const std::string& resPath) {
    return static_cast<T*>(Take(key, resPath, [](const Bullet& bullet) { return IsA<T>(bullet); }));
  }

  // Every bullet in use back to its pool.
  virtual void Clean();
  // The same for one kind.
  void Clean(BulletType type);
  // Destroys every pooled bullet and empties the pools.
  void Destroy();

  // For tests and tools: the pool of one kind, freed bullets included.
  std::vector<Bullet*> Pool(BulletType type) const;

 protected:
  BulletManager();

 private:
  using BulletList = std::vector<engine::Ref<Bullet>>;
  using KindCheck = bool (*)(const Bullet&);

  template <class T>
  static bool IsA(const Bullet& bullet) {
    return dynamic_cast<const T*>(&bullet) != nullptr;
  }
  Bullet* Take(BulletType key, const std::string& resPath, KindCheck isKind);
  Bullet* Make(const std::string& resPath, KindCheck isKind);
  engine::Transform* Parent();

  std::map<BulletType, BulletList> _poolDic;
  engine::Ref<engine::GameObject> _parent;  // sprite layer 40
};

}  // namespace drovelGame
