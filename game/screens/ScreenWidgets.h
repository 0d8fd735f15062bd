#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/mvc/Body.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"

#include <string>
#include <utility>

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

// The object a widget sits on, or null.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& widget) {
  return widget ? &widget->gameObject() : nullptr;
}

// Sets the text when there is one.
inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

// The object's world position in the plane, or the origin without an object.
inline engine::Vec2 WorldXY(const engine::GameObject* object) {
  return object ? object->transform().position().xy() : engine::Vec2{};
}
inline engine::Vec2 WorldXY(const engine::Ref<engine::GameObject>& object) { return WorldXY(object.Get()); }

// The world the screens run in.
inline engine::World* World() { return engine::World::Current(); }

// A notification to whoever listens, through the game's facade.
inline void Send(const char* name, engine::mvc::Body body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

// `pattern` with every "{0}" replaced by `value`: a translated text with stray braces stays as it is.
inline std::string FormatText(std::string pattern, const std::string& value) {
  for (size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size())) {
    pattern.replace(at, 3, value);
  }
  return pattern;
}

}  // namespace drovelGame::screens
