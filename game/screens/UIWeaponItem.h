#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/util/Event.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace drovelGame {

// One side weapon's slot in the upgrade panel's weapon list: locked (greyed, with its unlock level)
// or unlocked and selectable.
// Template fields: "btnClick", "TxtContent", "imgWeapons".
class UIWeaponItem : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  int ID = 0;
  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Text> TxtContent;
  std::vector<engine::Ref<engine::Image>> imgWeapons;

  void OnDestroy() override;

  // The button calls `callback` with ID.
  void SetOnClick(std::function<void(int)> callback);
  void SetParent(engine::Transform* parent);
  void SetIcon(const engine::SpritePtr& sprite);
  void SetLock(const engine::SpritePtr& sprite, int level);
  void SetUnLock(const engine::SpritePtr& sprite);

  bool isLocked() const { return _isLocked; }

 private:
  void SetButtonSprite(const engine::SpritePtr& sprite);

  std::function<void(int)> _callback;
  engine::Event<>::Id _clickId{};
  bool _listening = false;
  bool _isLocked = false;
};

}  // namespace drovelGame
