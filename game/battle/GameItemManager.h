#pragma once

#include "engine/core/Object.h"
#include "game/battle/items/GameItem.h"
#include "game/core/ResLoadManager.h"
#include "game/core/Singleton.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace drovelGame {

// The pool of pickups and flying icons, one list per key (every caller keys by the template's
// path). Objects are made on demand and never destroyed during play: a free one is parked off
// screen and handed out again. Objects are held weakly, so a scene torn down under the pool
// leaves no dangling entry.
class GameItemManager : public Singleton<GameItemManager> {
 public:
  // A T for `key` under `parent` (sprite layer 40 when not given): the first free object of the
  // key's list, else a new copy of the template at `resPath`; null when the template has no T.
  // The object is not marked in use: the caller calls its SetInit or Init at once.
  template <class T>
  T* Spawn(const std::string& key, const std::string& resPath) {
    return Spawn<T>(key, resPath, DefaultParent());
  }
  template <class T>
  T* Spawn(const std::string& key, const std::string& resPath, engine::Transform* parent) {
    std::vector<engine::Ref<GameItem>>& list = List(key);
    for (const auto& ref : list) {
      GameItem* item = ref.Get();
      if (!IsFree(item)) continue;
      if (T* typed = dynamic_cast<T*>(item)) {
        typed->SetParent(parent);
        return typed;
      }
    }
    T* made = ResLoadManager::Instance().ResLoad<T>(resPath);
    if (!made) return nullptr;
    made->SetParent(parent);
    list.emplace_back(made);
    return made;
  }

  // On every object of the key's list that is in use, in list order.
  void Clean(const std::string& key);
  void Pause(const std::string& key);
  void Continue(const std::string& key);
  // Destroys every object of the key's list, free or not, and empties it.
  void Destroy(const std::string& key);

  // The same over the eight pickup templates; flying currency is left alone.
  virtual void CleanAllItems();
  virtual void PauseAllItems();
  virtual void ContinueAllItems();

  // For tests and tools: the live objects of a key, free or in use.
  std::vector<GameItem*> Items(const std::string& key) const;

 protected:
  GameItemManager() = default;

 private:
  // The key's list, made empty when missing; dead entries are dropped.
  std::vector<engine::Ref<GameItem>>& List(const std::string& key);
  static bool IsFree(const GameItem* item);
  template <typename Action>
  void ForInUse(const std::string& key, Action action);
  // Sprite layer 40, fetched at the first spawn and again when the scene it belonged to is gone.
  engine::Transform* DefaultParent();

  std::unordered_map<std::string, std::vector<engine::Ref<GameItem>>> _poolDic;
  engine::Ref<engine::GameObject> _parent;
};

}  // namespace drovelGame
