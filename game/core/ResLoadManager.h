#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class World;
}

namespace drovelGame {

// Loads object templates for the battle, from a pool of preloaded instances where asked. The
// pooled instances wait under an inactive holder object, "PreResContainer", in the current world,
// so that none of them runs until it is copied out.
class ResLoadManager : public Singleton<ResLoadManager> {
 public:
  ~ResLoadManager() override;

  // Instantiates each template under the holder and keeps it under its path. A path already
  // pooled is logged and skipped; a missing or malformed template is logged and not pooled.
  void PreLoad(const std::vector<std::string>& paths);

  // With `isPreLoad` and a pooled path, a copy of the pooled object at the scene root; otherwise a
  // new instance of the template. Null when the path is not an object template or no world runs.
  engine::GameObject* ResLoad(std::string_view path, bool isPreLoad = false);

  // The same, answering the component T of the new object's root. A pooled copy without T is
  // dropped and the template is loaded instead; a new instance without T is dropped and null is
  // answered, so that no stray object stays in the scene.
  template <class T>
  T* ResLoad(std::string_view path, bool isPreLoad = false) {
    if (isPreLoad) {
      if (engine::GameObject* copy = ClonePooled(path)) {
        if (T* component = copy->GetComponent<T>()) return component;
        Discard(*copy);
      }
    }
    engine::GameObject* object = InstantiateTemplate(path);
    if (!object) return nullptr;
    if (T* component = object->GetComponent<T>()) return component;
    engine::log::Warn("ResLoad template lacks the component asked for:{}", path);
    Discard(*object);
    return nullptr;
  }

 protected:
  ResLoadManager() = default;

 private:
  // A copy of the pooled object at `path`; null when none is pooled (or it is gone).
  engine::GameObject* ClonePooled(std::string_view path);
  // A new instance at the scene root; null (logged) when the path is not an object template.
  engine::GameObject* InstantiateTemplate(std::string_view path);
  void Discard(engine::GameObject& object);
  // The holder in `world`, made on first use and again when the world that held it is gone;
  // a new holder starts an empty pool.
  engine::GameObject& Holder(engine::World& world);

  std::unordered_map<std::string, engine::Ref<engine::GameObject>> _pool;
  engine::Ref<engine::GameObject> _preResContainer;
};

}  // namespace drovelGame
