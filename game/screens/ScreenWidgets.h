#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/mvc/Body.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameUtils.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The click listeners a mediator added, removed when it goes so that no click reaches it after.
class ButtonListeners {
 public:
  ButtonListeners() = default;
  ButtonListeners(const ButtonListeners&) = delete;
  ButtonListeners& operator=(const ButtonListeners&) = delete;
  ~ButtonListeners() { Clear(); }

  void Listen(const engine::Ref<engine::Button>& button, std::function<void()> onClick) {
    if (engine::Button* b = button.Get()) listeners_.emplace_back(button, b->onClick.Add(std::move(onClick)));
  }
  void Clear() {
    for (auto& [button, id] : listeners_) {
      if (engine::Button* b = button.Get()) b->onClick.Remove(id);
    }
    listeners_.clear();
  }

 private:
  std::vector<std::pair<engine::Ref<engine::Button>, engine::Event<>::Id>> listeners_;
};

// A buy or convert button: usable in its own colours, or greyed and ignoring clicks.
inline void SetUsable(const engine::Ref<engine::Button>& button, bool on) {
  engine::Button* b = button.Get();
  if (!b) return;
  b->SetInteractable(on);
  if (auto* picture = b->gameObject().GetComponent<engine::Image>()) {
    picture->SetMaterial(on ? nullptr : GameUtils::GetGrayMaterial());
  }
}

}  // namespace drovelGame::screens
