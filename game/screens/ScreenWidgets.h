#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace drovelGame::screens {

// The object at the child path `path` below `root`, or null.
inline engine::GameObject* FindObject(engine::GameObject* root, const std::string& path) {
  engine::Transform* found = root ? root->transform().Find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

// The component T on the object at `path` below `root`, or null.
template <class T>
T* Find(engine::GameObject* root, const std::string& path) {
  engine::GameObject* object = FindObject(root, path);
  return object ? object->GetComponent<T>() : nullptr;
}

// Shows or hides the object when there is one.
inline void SetActive(engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

// `pattern` with every "{0}" replaced by `value`: a translated text with stray braces stays as it is.
inline std::string FormatText(std::string pattern, const std::string& value) {
  for (size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size())) {
    pattern.replace(at, 3, value);
  }
  return pattern;
}

}  // namespace drovelGame::screens
