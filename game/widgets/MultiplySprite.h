#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// Sprites by key, set on the template as two lists of the same order.
// Template fields: "Keys", "Sprites".
class MultiplySprite : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  std::unordered_map<std::string, engine::SpritePtr> SpriteDic;
  std::vector<std::string> Keys;
  std::vector<engine::SpritePtr> Sprites;

  // Pairs each key with the sprite at its index; keys without a sprite are left out.
  void Init();
};

}  // namespace drovelGame
