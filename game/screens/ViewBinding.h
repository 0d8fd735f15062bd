#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string_view>

namespace drovelGame {

// The object at a child path below `root` ("ImgOffline/TxtTime"), or null.
inline engine::GameObject* BindObject(const engine::GameObject* root, std::string_view path) {
  engine::Transform* found = root ? root->transform().Find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

// The component T on the object at `path` below `root`, or null.
template <class T>
T* Bind(const engine::GameObject* root, std::string_view path) {
  engine::GameObject* object = BindObject(root, path);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace drovelGame
