#pragma once

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry;

// Lets the canvas on the same object take touches: raycasts reach the widgets of a canvas only
// while it has an enabled raycaster. Nested canvases need their own.
class GraphicRaycaster : public Component {
 public:
  static void Register(ComponentRegistry& registry);
  void Awake() override;
};

}  // namespace engine
