#pragma once

// Small pieces the shop's screens (shop, prop shop, conversion, lucky draw) share.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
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

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

// A buy or convert button: usable in its own colours, or greyed and ignoring clicks.
inline void SetUsable(const engine::Ref<engine::Button>& button, bool on) {
  engine::Button* b = button.Get();
  if (!b) return;
  b->SetInteractable(on);
  if (auto* picture = b->gameObject().GetComponent<engine::Image>()) {
    picture->SetMaterial(on ? nullptr : GameUtils::GetGrayMaterial());
  }
}

inline engine::Vec2 WorldXY(const engine::GameObject* object) {
  return object ? object->transform().position().xy() : engine::Vec2{};
}

inline void Send(const char* name, engine::mvc::Body body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

}  // namespace drovelGame::screens
